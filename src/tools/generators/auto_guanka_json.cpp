/*
 * Prepares the level pictures and level files of each listed place when a button is clicked. Start
 * works out the three folder roots, which end in "/", and copies the place ids into listImage, so
 * it has to run before the click. OnClickBtnGuanka then takes the places one at a time through
 * CreateGuankaJsonFile, which calls ConvertImage twice per picture and SaveString twice per place.
 * listGuankaJson is working space for the current place and afterwards holds the levels of the
 * last one processed.
 */
#include "tools/generators/auto_guanka_json.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include <nlohmann/json.hpp>

#include "app/core/common.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/net/whole_file.h"
#include "app/resources/cloud_res.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "app/resources/res_manager.h"
#include "app/resources/texture_util.h"
#include "engine/scene/log.h"
#include "screens/level/level_manager.h"
#include "ui/view/ui_view.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPngExt = "png";
constexpr const char* kJpgExt = "jpg";
/// A fitted side that should be whole (1024 from 500 × 2.048) must not lose a pixel to the float's last digit.
constexpr double kFitEpsilon = 1e-3;

/// The pictures directly in the folder, in name order, so that two runs list the same levels in the same order.
std::vector<std::string> PicturesIn(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(dir, error)) return files;
    // If the folder cannot be opened, the iterator built with an error code equals the end, so the
    // list comes back empty instead of an exception leaving the click.
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string path = entry.path().generic_string();
        std::string ext = FileUtil::GetFileExt(path);
        if (ext == kPngExt || ext == kJpgExt) files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void AutoGuankaJson::Describe(engine::ClassBuilder<AutoGuankaJson>& c) {
    c.Base<ScriptBase>();
    // The handler's name must match the one in the scene's "onClick" text, or the button does not
    // find it.
    c.Handler("OnClickBtnGuanka", &AutoGuankaJson::OnClickBtnGuanka);
}

std::string AutoGuankaJson::GameResRoot() {
    std::string root = CloudRes::rootPathGameRes();
    if (fs::path(root).is_absolute()) return root + "/";
    return ResManager::dirStreamingAssets() + "/" + root + "/";
}

void AutoGuankaJson::Awake() {
    ScriptBase::Awake();
    // A tool scene has no app root to choose the language: it takes the system's, and its labels read again.
    if (ScriptBase::Root()) return;
    // The language is set before the views are told to update, since they read their labels from
    // it.
    Language::main().SetLanguage(SystemLanguageFromLocale(run().locale));
    for (UIView* view : object().GetComponentsInChildren<UIView>()) view->UpdateLanguage();
}

void AutoGuankaJson::Start() {
    ScriptBase::Start();
    // Emptied first, so that a second Start does not list the places twice.
    listImage.clear();
    std::string root = GameResRoot();
    dirRootImage = root + "image/";
    dirRootImageThumb = root + "image_thumb/";
    dirRootGuanka = root + "guanka_new/";
    LevelManager::main().ParsePlaceList();
    for (const auto& place : GameLevelParse::main().listPlace()) {
        // Just the id is copied into a new ItemInfo, so the generator does not share objects with
        // the game's place list.
        auto info = std::make_shared<ItemInfo>();
        info->id = place->id;
        listImage.push_back(std::move(info));
    }
}

void AutoGuankaJson::OnClickBtnGuanka() {
    for (const auto& place : listImage) CreateGuankaJsonFile(*place);
}

// The id becomes part of folder and file names. "../x" is refused for its slash, while "a..b"
// passes because dots are refused only when they are the whole id. A NUL is refused because system
// calls would end the path there.
bool AutoGuankaJson::IsSafePlaceId(const std::string& id) {
    if (Common::isBlankString(id) || id == "." || id == "..") return false;
    return id.find_first_of("/\\") == std::string::npos && id.find('\0') == std::string::npos;
}

std::string AutoGuankaJson::CsvRow(const std::string& id) {
    if (id.find_first_of(",\"\r\n") == std::string::npos) return id + ",,\n";
    std::string quoted = "\"";
    // Inner quotes are doubled, so the id a"b gives the row "a""b",, with the same three columns
    // as CSV_HEADER.
    for (char c : id) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\",,\n";
}

void AutoGuankaJson::CreateGuankaJsonFile(const ItemInfo& place) {
    const std::string& p = place.id;
    if (!IsSafePlaceId(p)) {
        engine::Log::Warn("AutoGuankaJson: the place id \"", p, "\" is not a folder name; the place is skipped");
        return;
    }
    std::string dirImage = dirRootImage + p;
    std::string dirThumb = dirRootImageThumb + p;
    listGuankaJson.clear();
    std::string csv = CSV_HEADER;
    for (const std::string& path : PicturesIn(dirImage)) {
        GuankaJsonItemInfo info{FileUtil::GetFileName(path)};
        std::string ext = FileUtil::GetFileExt(path);
        // The order matters: this call replaces the picture at `path`, and the thumbnail is then
        // made from the fitted file. A 2000 x 1000 picture becomes 1024 x 512, and its thumbnail
        // 256 x 128. A picture that fails either step gets no level and no CSV row, though the
        // first step may already have replaced it.
        if (!ConvertImage(path, dirImage, info, ext, IMAGE_SIZE, IMAGE_SIZE)) continue;
        if (!ConvertImage(path, dirThumb, info, ext, THUMB_SIZE, THUMB_SIZE)) continue;
        listGuankaJson.push_back(info);
        csv += CsvRow(info.id);
    }
    // A place without usable pictures still gets both files: an empty "items" array and a CSV
    // holding just its header.
    FileUtil::CreateDir(dirRootGuanka);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    // The nested braces build one object per level, {"id": "..."}, and ordered_json keeps "type"
    // ahead of "items" in the file.
    for (const auto& item : listGuankaJson) items.push_back({{"id", item.id}});
    nlohmann::ordered_json level = {{"type", p}, {"items", std::move(items)}};
    SaveString(dirRootGuanka + "item_" + p + ".json", level.dump());
    SaveString(dirRootGuanka + p + ".csv", csv);
    engine::Log::Debug("CreateGuankaJsonFile Finished");
}

bool AutoGuankaJson::ConvertImage(const std::string& path, const std::string& savedir, const GuankaJsonItemInfo& info,
                                  const std::string& ext, int w, int h) {
    auto tex = LoadTexture::LoadFromFile(path);
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        engine::Log::Warn("AutoGuankaJson: ", path, " is not a picture that can be read; it is skipped");
        return false;
    }
    float scale = Common::GetBestFitScale(tex->width(), tex->height(), w, h);
    engine::Log::Debug("autoguankajson scale=", scale, " tex.width=", tex->width());
    // Very long pictures would lose their short side: 3000 x 1 fitted into 256 gives a height of
    // about 0.09, which floors to 0 and is raised to 1.
    int wNew = std::max(1, static_cast<int>(std::floor(tex->width() * static_cast<double>(scale) + kFitEpsilon)));
    int hNew = std::max(1, static_cast<int>(std::floor(tex->height() * static_cast<double>(scale) + kFitEpsilon)));
    std::string file = savedir + "/" + info.id + "." + ext;
    // A picture that already has its size is left as it is, so that a JPEG is not encoded again at every run.
    if (wNew == tex->width() && hNew == tex->height() && fs::path(file) == fs::path(path)) return true;
    auto fitted = TextureUtil::ConvertSize(*tex, wNew, hNew);
    if (!fitted) {
        engine::Log::Warn("AutoGuankaJson: ", path, " could not be resized; it is skipped");
        return false;
    }
    FileUtil::CreateDir(savedir);
    return TextureUtil::SaveTextureToFile(*fitted, file);
}

bool AutoGuankaJson::SaveString(const std::string& path, const std::string& content) {
    std::string error;
    // The span points into `content` without copying it, so the text must outlive the write, as it
    // does here.
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size());
    if (WholeFile::Write(path, bytes, &error)) return true;
    engine::Log::Warn("AutoGuankaJson ", error);
    return false;
}
