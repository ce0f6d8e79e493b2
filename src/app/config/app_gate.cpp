/*
 * Works out both answers afresh on each call from the package name, the platform, the screen and
 * the stored flag. Nothing is cached, so an answer can change while the app runs, for example once
 * the flag is stored.
 */
#include "app/config/app_gate.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

bool AppGate::appForPad() {
    std::string package = Common::GetAppPackage();
    bool pad = package.find(".pad") != std::string::npos || package.find(".ipad") != std::string::npos;
    if (!pad && Common::isWinUWP()) {
        std::string name = Common::GetAppName();
        // Lower case first, so "Ladder HD" matches too; std::tolower needs the unsigned char for
        // bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        pad = name.find("hd") != std::string::npos;
    }
    if (!pad && (Common::isEditor() || Device::main().isScreenShot)) pad = Device::isLandscape();
    return pad;
}

bool AppGate::appCheckHasFinished() {
    if (Common::isEditor()) return true;
    if (Common::isMonoPlayer()) return false;
    if (Common::isAndroid() && Config::main().channel() == "taptap") return true;
    // A flag never stored reads as 0, which means closed.
    bool open = engine::Run::Current().prefs().GetInt(STRING_KEY_APP_CHECK_FINISHED, 0) != 0;
    engine::Log::Debug(open ? "appCheckHasFinished:ret=true" : "appCheckHasFinished:ret=false");
    return open;
}
