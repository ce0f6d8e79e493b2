#pragma once
/// The desktop's answers for the web view, the media player and the photo picker. The web view fetches the page
/// (http and https only) and sends its text, or the reason it failed, to the object and methods that it was told
/// with `SetObjectInfo`, on a later frame as a phone would. The media player fetches the URL and plays it as a
/// sound; a second `Open` replaces the first, and `Pause`, `Play` and `Close` act on what plays. The photo picker
/// and the camera have nothing to open here: each call is a debug line.
///
///     AddDesktopMedia(run, answers);   // once, by DesktopSide
///
/// It keeps nothing between runs.

#include "host/desktop_side.h"

namespace host {

void AddDesktopMedia(engine::Run& run, DesktopSide::Answers& answers);

}  // namespace host
