#pragma once
/// The one error that ends the start: a configuration file, the colour file or a key table that ships with the app is
/// missing or malformed. Its text is one line that names the file and the fault; the program prints it and exits 1.
/// Faults that the app can live with (a broken row of a language table, a bad table in the downloaded pack) are
/// logged instead and never raise this.
///
///     throw FatalConfigError("ConfigData/config/config_common.json: \"SHARE_APP_URL\" is missing");

#include <stdexcept>
#include <string>

class FatalConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
