/*
 * Loads templates by path and keeps each success in dicItem, so that later calls share one object.
 * LoadByKey turns a table key into a path and goes through Load, and the typed calls in the header
 * pass the result on to RootIs. Removal clears both dicItem and the engine's own cache.
 */
#include "app/resources/prefab_cache.h"

#include <nlohmann/json.hpp>

#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "engine/scene/log.h"

namespace {
constexpr std::string_view kTemplateEnding = ".prefab";
constexpr const char* kRootReference = "prefab";
constexpr int kMostRootReferences = 8;
}  // namespace

std::shared_ptr<const engine::Prefab> PrefabCache::Load(std::string_view filepath) {
    // With the ending removed, "A/B.prefab" and "A/B" share one entry.
    std::string path = ReplaceAll(std::string(filepath), kTemplateEnding, "");
    if (Common::isBlankString(path)) return nullptr;
    if (auto it = dicItem.find(path); it != dicItem.end()) return it->second;
    engine::Run& run = engine::Run::Current();
    // Looking first keeps a missing template a quiet null; only one that exists and fails to load
    // reaches the error log.
    if (!run.assets.FindResource(path, {kTemplateEnding})) return nullptr;
    try {
        auto prefab = engine::Prefab::Load(run, path);
        dicItem.emplace(path, prefab);
        return prefab;
    } catch (const engine::TemplateError& error) {
        engine::Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<const engine::Prefab> PrefabCache::LoadByKey(std::string_view key) {
    return Load(ConfigPrefab::main().GetPrefab(key));
}

std::shared_ptr<const engine::Prefab> PrefabCache::RootIs(std::shared_ptr<const engine::Prefab> prefab,
                                                          const std::type_info& type) {
    if (!prefab) return nullptr;
    const engine::Registry& registry = engine::Run::Current().registry();
    const engine::ClassInfo* wanted = registry.Find(std::type_index(type));
    if (!wanted) return nullptr;
    // A template whose root is another template under a new name ({"prefab": ..., "name": ...}) carries that
    // template's classes; a chain of them is followed a few steps, so that a loop ends.
    std::shared_ptr<const engine::Prefab> root = prefab;
    // The result is the template asked for, not the one carrying the class: if A stands on B and
    // B's root has the class, A is returned at the second step. Templates loaded on the way stay
    // in dicItem.
    for (int step = 0; root && step < kMostRootReferences; ++step) {
        for (const std::string& name : root->RootClasses()) {
            const engine::ClassInfo* info = registry.Find(name);
            if (info && info->IsA(*wanted)) return prefab;
        }
        auto reference = root->json().find(kRootReference);
        if (reference == root->json().end() || !reference->is_string()) break;
        root = Load(reference->get<std::string>());
    }
    return nullptr;
}

void PrefabCache::DestoryAllItem() {
    auto& engineCache = engine::Run::Current().assets.Cache<const engine::Prefab>();
    // The paths come from dicItem, so it is cleared last. Templates that callers still hold live
    // on through their shared pointers.
    for (const auto& [path, prefab] : dicItem) engineCache.erase(path);
    dicItem.clear();
}

void PrefabCache::DeleteItem(std::string_view key) {
    // The key here is the stored path without ".prefab", not a table key as in LoadByKey.
    auto it = dicItem.find(key);
    if (it == dicItem.end()) return;
    auto& engineCache = engine::Run::Current().assets.Cache<const engine::Prefab>();
    if (auto cached = engineCache.find(key); cached != engineCache.end()) engineCache.erase(cached);
    dicItem.erase(it);
}
