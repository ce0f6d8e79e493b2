/*
 * Turns the skin file's text into an ordered list, keeps each hand's choice as a position in that
 * list, and builds materials on demand. Init has to run before a choice is read or stored: indexes
 * are folded against the current length of the list, so with an empty list both setters store 0.
 * Materials are cached by path for the run, so later calls for the same skin share one object.
 */
#include "screens/skin/skin_data.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/util/json_util.h"
#include "engine/render/material.h"
#include "engine/scene/color.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

using engine::Log;

namespace {
constexpr float kDefaultGloss = 0.2f;

/// The skins' materials of this run, by path, so that every new game dresses its hands from the same ones.
struct SkinMaterials {
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> byPath;
};

/// A material file: {"shader": "Lit" or "Unlit", "color": "#RRGGBB", "glossiness": 0..1}; every member optional.
std::shared_ptr<engine::Material> ReadMaterial(const std::string& path) {
    std::optional<std::string> text = FileUtil::ReadStringAuto(path);
    if (!text) {
        Log::Warn("hand skin material ", path, ": missing");
        return nullptr;
    }
    std::string error;
    auto root = JsonUtil::TryParse(*text, &error);
    // Valid JSON may still be an array or a bare number, so this check has to come before the
    // member lookups below.
    if (!root || !root->is_object()) {
        Log::Warn("hand skin material ", path, ": ", root ? "not an object" : error);
        return nullptr;
    }
    bool unlit = JsonUtil::GetString(*root, "shader", "Lit") == "Unlit";
    auto material = std::make_shared<engine::Material>(unlit ? engine::ShaderKind::Unlit : engine::ShaderKind::Lit);
    material->SetColor("_Color", engine::Color::Hex(JsonUtil::GetString(*root, "color", "#FFFFFF")).vec());
    const auto gloss = root->find("glossiness");
    // A missing or non-numeric glossiness becomes 0.2. A number is passed on unclamped.
    material->SetFloat("_Glossiness", gloss != root->end() && gloss->is_number() ? gloss->get<float>() : kDefaultGloss);
    return material;
}
}  // namespace

SkinInfo SkinInfo::FromId(const std::string& id) {
    SkinInfo info;
    info.id = id;
    info.keyPic = id;
    // Only the picture key loses its spaces: "Red Fox" gives the key "RedFox" but the path
    // "AppCommon/Material/Red Fox".
    std::erase(info.keyPic, ' ');
    info.matFilePath = SkinData::kMaterialDir + id;
    return info;
}

void SkinData::Init() {
    // Cleared before the read, so a failed read leaves no skins from an earlier one.
    listItem.clear();
    type = Type::Both;
    std::string path = ResManager::dirCloudRes() + kFileName;
    std::optional<std::string> text = FileUtil::ReadStringAsset(path);
    if (!text) {
        Log::Warn("hand skins ", path, ": missing; no skins to choose");
        return;
    }
    ParseSkins(*text, path);
}

void SkinData::ParseSkins(std::string_view text, const std::string& source) {
    listItem.clear();
    std::string error;
    auto root = JsonUtil::TryParse(text, &error);
    if (!root) {
        Log::Warn("hand skins ", source, ": ", error);
        return;
    }
    const JsonUtil::Json& items = JsonUtil::GetJsonData(*root, "items");
    if (!items.is_array()) {
        Log::Warn("hand skins ", source, ": no \"items\" array");
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        std::string id = JsonUtil::GetString(items[i], "id", "");
        // The position is the skin index, so an entry without an id still holds its place, as the first skin.
        if (id.empty()) {
            Log::Warn("hand skins ", source, ": item ", i, " has no \"id\"; it shows as the first skin");
        }
        listItem.push_back(SkinInfo::FromId(id));
    }
}

int SkinData::ValidIndex(int idx) const {
    // With three skins, 2 stays 2, while 3 and -1 become 0. An empty list also gives 0, so a
    // caller must check for that before indexing.
    return idx >= 0 && idx < static_cast<int>(listItem.size()) ? idx : 0;
}

int SkinData::StoredIndex(const char* key) const {
    // The stored number is not rewritten: a stored 5 reads as 0 with three skins, and as 5 again
    // with six.
    return ValidIndex(engine::Run::Current().prefs().GetInt(key, 0));
}

int SkinData::handLeft() const {
    return StoredIndex(KEY_SKIN_HAND_LEFT);
}

void SkinData::SetHandLeft(int idx) {
    engine::Run::Current().prefs().SetInt(KEY_SKIN_HAND_LEFT, ValidIndex(idx));
}

int SkinData::handRight() const {
    return StoredIndex(KEY_SKIN_HAND_RIGHT);
}

void SkinData::SetHandRight(int idx) {
    engine::Run::Current().prefs().SetInt(KEY_SKIN_HAND_RIGHT, ValidIndex(idx));
}

const SkinInfo* SkinData::SkinAt(int idx) const {
    if (listItem.empty()) return nullptr;
    return &listItem[static_cast<size_t>(ValidIndex(idx))];
}

std::shared_ptr<engine::Material> SkinData::MaterialAt(int idx) {
    const SkinInfo* skin = SkinAt(idx);
    // An entry without an id borrows the first skin; if that has no id either, the result is null.
    if (!skin || skin->id.empty()) skin = listItem.empty() ? nullptr : &listItem.front();
    if (!skin || skin->id.empty()) return nullptr;
    auto& cache = engine::Run::Current().Main<SkinMaterials>().byPath;
    if (auto it = cache.find(skin->matFilePath); it != cache.end()) return it->second;
    std::shared_ptr<engine::Material> material = ReadMaterial(skin->matFilePath);
    // Only a loaded material is cached, so a missing or broken file is read and logged again on
    // the next call.
    if (material) cache.emplace(skin->matFilePath, material);
    return material;
}
