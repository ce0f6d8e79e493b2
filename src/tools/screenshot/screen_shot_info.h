#pragma once
/// One capture target of the store-screenshot tool: a device or page kind at one size and language. The tool hands
/// it to the page it shows, so that the icon, feature-graphic and certificate pages know whether they are drawn for
/// the HD (pad) edition.

#include <string>

#include "app/language/system_language.h"

struct ScreenShotInfo {
    std::string name;
    int width = 0;
    int height = 0;
    int lan = SystemLanguage::Chinese;
    /// Captured from the screen; false: made later by resizing a main capture.
    bool isMain = true;
    int index = 0;
    bool isHd = false;
};
