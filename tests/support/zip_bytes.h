#pragma once
/// Zip archives made on the spot for tests, with any entry names (`../` ones included) and Unix links.
///
///     std::string bytes = ZipBytes({{"GameRes/version.json", "{}"}, {"evil", "/etc/passwd", true}});

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "support/scratch_folder.h"

namespace ladder::testing {

struct ZipEntry {
    std::string name;
    std::string content;
    /// A symbolic link to `content`, as zip tools on Unix store one.
    bool link = false;
};

/// The archive's bytes.
inline std::string ZipBytes(const std::vector<ZipEntry>& entries) {
    ScratchFolder folder;
    std::string file = (folder.path() / "made.zip").string();
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot make a test archive");
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) throw std::runtime_error("cannot add " + entry.name);
        if (entry.link) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a test archive");
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace ladder::testing
