#include "engine/storage/errno_text.h"

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
constexpr size_t kMessageRoom = 256;
}  // namespace

std::string ErrnoText() {
    int code = errno;
    char room[kMessageRoom] = {};
    // The GNU form: it gives back either its own constant text or the filled room.
    return strerror_r(code, room, sizeof room);
}

}  // namespace engine
