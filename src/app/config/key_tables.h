#pragma once
/// The layered key tables: templates, images and sounds are named by key, and each key table is a list of JSON files
/// searched in a fixed order (the app's own, the app-common one, the framework's, and for images and sounds one inside
/// the downloaded game-resource pack); the first file with a non-blank value wins.
///
///     std::string path = ConfigPrefab::main().GetPrefab("UIPrivacy");      // "Common/Prefab/Privacy/UIPrivacy.prefab"
///     glm::vec4 border = ImageRes::main().GetImageBoard("button_main");    // left, bottom, right, top
///     std::string sound = ConfigAudio::main().GetAudio("BtnClick");
///
/// A table that ships with the app and is not valid JSON, or whose entries are not of its format, ends the start with
/// a FatalConfigError naming the file and the fault; a bad table in the downloaded pack is logged and passed over.
/// A missing file leaves its table empty. Files are read once, when the table is first used.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "app/core/singleton.h"

/// One JSON table of a layered key table.
class ConfigInternalBase {
public:
    using Json = nlohmann::ordered_json;

    ConfigInternalBase();
    virtual ~ConfigInternalBase();

    std::unique_ptr<Json> rootJson;
    std::string fileJson;
    /// The table comes from the downloaded pack: a bad file there is passed over, not fatal.
    bool isCloud = false;

    /// Reads the file when it exists; false (table unloaded) when it does not, or when a pack table is malformed.
    bool Load(const std::string& filePath);
    bool IsHasKey(std::string_view key) const;
    /// The member, or a JSON null.
    const Json& Entry(std::string_view key) const;

protected:
    /// What is wrong with an entry, or "" when it is of the table's format.
    virtual std::string CheckEntry(const Json& value) const = 0;
};

class ConfigPrefabInternal : public ConfigInternalBase {
public:
    /// The template path, "" when missing or not a text.
    std::string GetPrefab(std::string_view key) const;

protected:
    std::string CheckEntry(const Json& value) const override;
};

class ImageResInternal : public ConfigInternalBase {
public:
    static constexpr const char* KEY_BOARD = "board";
    static constexpr const char* KEY_PATH = "path";
    /// The older flat format: key → path, the border under key + "_BOARD".
    bool isOldVersion = false;

    std::string GetImage(std::string_view key) const;
    std::string GetImageBoardString(std::string_view key) const;
    bool IsHasBoard(std::string_view key) const;
    /// Left, bottom, right, top; zero without a border.
    glm::vec4 GetImageBoard(std::string_view key) const;
    /// The first key whose picture path is `path`; "" when none.
    std::string FindKeyByPath(std::string_view path) const;

protected:
    std::string CheckEntry(const Json& value) const override;
};

class ConfigAudioInternal : public ConfigInternalBase {
public:
    std::string GetAudio(std::string_view key) const;

protected:
    std::string CheckEntry(const Json& value) const override;
};

/// A list of tables searched in order.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;
    std::vector<std::shared_ptr<ConfigInternalBase>> listItem;
    int countLoad = 0;

    void Load();
    virtual void OnFinish(bool isLoadAll);
};

class ConfigPrefab : public ConfigBase, public Singleton<ConfigPrefab> {
public:
    static constexpr const char* FILE_APP = "ConfigData/Prefab/ConfigPrefabApp.json";
    static constexpr const char* FILE_APP_COMMON = "ConfigData/Prefab/ConfigPrefabAppCommon.json";
    static constexpr const char* FILE_COMMON = "Common/Prefab/ConfigPrefab.json";

    std::shared_ptr<ConfigPrefabInternal> prefabApp, prefabAppCommon, prefabCommon;

    void Init();
    /// The template path of the key; "" for a blank or unknown key.
    std::string GetPrefab(std::string_view key) const;
};

class ImageRes : public ConfigBase, public Singleton<ImageRes> {
public:
    static constexpr const char* FILE_APP = "ConfigData/Image/ImageResApp.json";
    static constexpr const char* FILE_APP_COMMON = "ConfigData/Image/ImageResAppCommon.json";
    static constexpr const char* FILE_COMMON = "ConfigDataCommon/Image/ImageRes.json";
    static constexpr const char* FILE_DEFAULT = "Common/UI/ImageResDefault.json";
    static constexpr const char* FILE_CLOUD = "/ImageResCloudRes.json";

    std::shared_ptr<ImageResInternal> imageResApp, imageResAppCommon, imageResCloudRes, imageResCommon, imageResDefault;

    /// Builds the list; the pack's table joins only when it exists now.
    void Init();
    /// The picture path of the key (the pack's paths under its folder); "" for a blank or unknown key.
    std::string GetImage(std::string_view key) const;
    std::string GetImageBoardString(std::string_view key) const;
    bool IsHasBoard(std::string_view key) const;
    bool IsContainsKey(std::string_view key) const;
    /// The app's or app-common border of the key, else the framework's or the pack's.
    glm::vec4 GetImageBoard(std::string_view key) const;

private:
    std::vector<const ImageResInternal*> Tables() const;
};

class ConfigAudio : public ConfigBase, public Singleton<ConfigAudio> {
public:
    static constexpr const char* FILE_APP = "ConfigData/Audio/ConfigAudioApp.json";
    static constexpr const char* FILE_APP_COMMON = "ConfigData/Audio/ConfigAudioAppCommon.json";
    static constexpr const char* FILE_CLOUD = "/AudioCloudRes.json";

    std::shared_ptr<ConfigAudioInternal> configAudioApp, configAudioAppCommon, configAudioCloudRes;

    void Init();
    /// The sound path of the key (the pack's paths under its folder); "" for a blank or unknown key.
    std::string GetAudio(std::string_view key) const;
};
