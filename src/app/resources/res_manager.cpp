/*
 * Builds folder paths as strings, one from another: the project folders come from cutting parts
 * off the engine's streaming-assets root, and the data and output folders are hung below them with
 * names from Config. The game-resource folder depends on where the app runs: editor, screenshot
 * tool, or device with or without the downloadable pack. No path is kept between calls, so a
 * change in Config or in the engine's roots shows at the next call.
 */
#include "app/resources/res_manager.h"

#include <filesystem>

#include "app/config/config.h"
#include "app/core/app_info.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/resources/file_util.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

constexpr const char* kGameResName = "GameRes";

/// The text before the last "/".
std::string Parent(const std::string& path) {
    return FileUtil::GetFileDir(path);
}

bool SellMyAppInEditor() {
    return Common::isEditor() && ConfigSellMyApp::main().isSellMyApp;
}

std::string AppFolder() {
    return Config::main().appKeyType() + "/" + Config::main().appKeyName();
}

}  // namespace

std::string ResManager::dirStreamingAssets() {
    const auto& streaming = engine::Run::Current().assets.roots().streaming;
    return streaming.empty() ? std::string("StreamingAssets") : streaming.back().generic_string();
}

// In the editor and the screenshot tool this is false while isCloudRes is true, so the two can't
// stand in for each other there.
bool ResManager::cloudResEnable() {
    if (Common::isEditor() || Device::main().isScreenShot) return false;
    if (Common::isBlankString(Config::main().urlGameRes())) return false;
    return Config::main().channel() == "gp";
}

bool ResManager::isCloudRes() {
    if (Common::isEditor() || Device::main().isScreenShot) return true;
    return cloudResEnable();
}

std::string ResManager::dirGameRes() {
    // Must come before the plain editor test, which is true here as well and would send the
    // sell-my-app project to the resource-data tree.
    if (SellMyAppInEditor()) return dirStreamingAssets() + "/" + kGameResName;
    if (Common::isEditor() || Device::main().isScreenShot) return dirResourceDataGameRes();
    if (cloudResEnable()) return AppInfo::TemporaryCachePath().generic_string() + "/" + kGameResName;
    return kGameResName;
}

std::string ResManager::dirGameData() {
    if (SellMyAppInEditor()) return dirStreamingAssets() + "/" + Common::GAME_DATA_DIR;
    return Common::GAME_DATA_DIR;
}

std::string ResManager::dirData() {
    return Parent(dirStreamingAssets());
}

std::string ResManager::dirProject() {
    std::string data = dirData();
    const std::string suffix = "/Assets";
    std::string project = data.ends_with(suffix) ? data.substr(0, data.size() - suffix.size()) : data;
    engine::Log::Debug("Resource dirProject=", project);
    return project;
}

// Goes one folder above the project for a sell-my-app project, two for the others, then cuts a
// deeper path back to its "product" folder. Project "/w/product/a/b/c" gives "/w/product/a", where
// the marker is found at 2 and the first 2 + 9 - 1 = 10 characters, "/w/product", are kept.
std::string ResManager::dirProduct() {
    std::string p = Parent(dirProject());
    std::string product = p;
    if (!ConfigSellMyApp::main().isSellMyApp) {
        product = Parent(p);
        const std::string marker = "/product/";
        if (size_t at = product.find(marker); at != std::string::npos)
            product = product.substr(0, at + marker.size() - 1);
    }
    engine::Log::Debug("Resource dirProduct=", product);
    return product;
}

std::string ResManager::dirKorrun() {
    return Parent(dirProduct());
}

std::string ResManager::dirResourceData() {
    std::string folder = dirProduct() + "/" + Config::main().appProjectName() + "/ResourceData";
    engine::Log::Debug("Resource dirResourceData=", folder);
    return folder;
}

std::string ResManager::dirResourceDataApp() {
    return dirResourceData() + "/" + AppFolder();
}

// The app's own folder wins if it is on disk; otherwise the app gets its folder under the shared
// GameResCommon, which is returned without a check. The disk is asked at each call.
std::string ResManager::dirResourceDataGameRes() {
    std::string own = dirResourceDataApp() + "/" + kGameResName;
    if (FileUtil::DirIsExist(own)) return own;
    return dirGameResCommon() + "/" + Config::main().appKeyName();
}

std::string ResManager::dirConfigData() {
    return dirResourceData() + "/" + AppFolder() + "/ConfigData";
}

std::string ResManager::dirProjectOutPut() {
    std::string folder = dirKorrun() + "/ProjectOutPut/" + Config::main().appProjectName();
    engine::Log::Debug("Resource dirProjectOutPut=", folder);
    return folder;
}

std::string ResManager::dirProjectOutPutApp() {
    return dirProjectOutPut() + "/" + AppFolder();
}

std::string ResManager::dirProjectXcode() {
    return dirKorrun() + "/project_ios/game_device_" + Config::main().appKeyType() + "_" + Config::main().appKeyName();
}

std::string AppsConfig::ROOT_DIR_PC() {
    return Parent(Parent(ResManager::dirData()));
}
