#pragma once
/// The system's words for the last failed call's `errno`, for messages that name a file and its fault. Safe on any
/// thread: the saving and downloading workers call it too.
///
///     if (fd < 0) Log::Warn("cannot create ", path, " (", engine::ErrnoText(), ")");

#include <string>

namespace engine {

std::string ErrnoText();

}  // namespace engine
