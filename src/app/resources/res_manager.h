#pragma once
/// The folders the app reads from. On a device: the game-resource folder (inside the temporary-cache folder while the
/// downloadable pack is enabled, else the packaged "GameRes"), its cloud-resource folder, and the game-data folder of
/// the streaming assets. In the editor and the desktop tools: the project tree around the Assets folder. Every
/// property is computed when read.
///
///     std::string table = ResManager::dirCloudRes() + "/ImageResCloudRes.json";
///     std::string levels = ResManager::dirGameData() + "/guanka/";
///
/// `Resource` repeats the tool folders under a second name; `AppsConfig::ROOT_DIR_PC` is the tools' root folder.

#include <string>

class ResManager {
public:
    static constexpr const char* CLOUD_RES_DIR_NAME = "CloudRes";
    static constexpr const char* CLOUD_RES_DIR = "GameRes/CloudRes";

    static std::string dirGameRes();
    static std::string dirCloudRes() { return dirGameRes() + "/" + CLOUD_RES_DIR_NAME; }
    static std::string dirGameData();
    /// True in the editor and the screenshot tool, otherwise while the game-resource pack is enabled.
    static bool isCloudRes();
    /// The game-resource pack is enabled: the Google Play channel with a pack address configured, never in the editor
    /// or the screenshot tool.
    static bool cloudResEnable();
    /// The engine's streaming-assets folder (the base one, under any overlays).
    static std::string dirStreamingAssets();

    // Tool folders.
    /// The Assets folder of the running project.
    static std::string dirData();
    static std::string dirResource() { return dirData() + "/Resources"; }
    static std::string dirPlugins() { return dirData() + "/Plugins"; }
    static std::string dirScript() { return dirData() + "/Script"; }
    static std::string dirProject();
    static std::string dirProduct();
    static std::string dirKorrun();
    static std::string dirProductCommon() { return dirProduct() + "/Common"; }
    static std::string dirGameResCommon() { return dirProductCommon() + "/GameResCommon"; }
    static std::string dirResourceData();
    static std::string dirResourceDataApp();
    static std::string dirResourceDataGameRes();
    static std::string dirConfigData();
    static std::string dirProjectOutPut();
    static std::string dirProjectOutPutApp();
    static std::string dirProjectAndroid() { return dirKorrun() + "/project_android"; }
    static std::string dirProjectOutPutKorrunApp() { return dirProjectAndroid() + "/Android"; }
    static std::string dirProjectIos() { return dirKorrun() + "/project_ios"; }
    static std::string dirProjectXcode();
};

class Resource {
public:
    static std::string dirResource() { return ResManager::dirResource(); }
    static std::string dirPlugins() { return ResManager::dirPlugins(); }
    static std::string dirScript() { return ResManager::dirScript(); }
    static std::string dirProject() { return ResManager::dirProject(); }
    static std::string dirProduct() { return ResManager::dirProduct(); }
    static std::string dirKorrun() { return ResManager::dirKorrun(); }
    static std::string dirProductCommon() { return ResManager::dirProductCommon(); }
    static std::string dirGameResCommon() { return ResManager::dirGameResCommon(); }
    static std::string dirResourceData() { return ResManager::dirResourceData(); }
    static std::string dirResourceDataApp() { return ResManager::dirResourceDataApp(); }
    static std::string dirResourceDataGameRes() { return ResManager::dirResourceDataGameRes(); }
    static std::string dirConfigData() { return ResManager::dirConfigData(); }
    static std::string dirProjectOutPut() { return ResManager::dirProjectOutPut(); }
    static std::string dirProjectOutPutApp() { return ResManager::dirProjectOutPutApp(); }
    static std::string dirProjectAndroid() { return ResManager::dirProjectAndroid(); }
    static std::string dirProjectOutPutKorrunApp() { return ResManager::dirProjectOutPutKorrunApp(); }
    static std::string dirProjectIos() { return ResManager::dirProjectIos(); }
    static std::string dirProjectXcode() { return ResManager::dirProjectXcode(); }
};

class AppsConfig {
public:
    /// The tools' root folder: two folders above the Assets folder.
    static std::string ROOT_DIR_PC();
};
