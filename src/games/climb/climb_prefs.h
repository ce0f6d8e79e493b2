#pragma once
/// The climb game's switches in the preference store ("FirstTimeDone", "Vibrate", "Sound", "Buttons", "Tuto", the
/// shirt ids): ints 1 or 0, on only when the stored value is exactly 1; a missing key is off.
///
/// Not the app-wide booleans of `Common` (any value but 0 reads as on there).
///
///     if (!ClimbPrefs::GetBool("FirstTimeDone")) ClimbPrefs::SetBool("Sound", true);

#include <string>

class ClimbPrefs {
public:
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
};
