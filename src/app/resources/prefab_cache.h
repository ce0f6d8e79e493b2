#pragma once
/// View and object templates from the packaged resources, by path or by template-table key, kept for the run.
/// The cached template is never shown: callers instantiate it themselves.
///
///     auto alert = PrefabCache::main().Load("Common/Prefab/UIKit/UIViewAlert/UIViewAlert");
///     auto privacy = PrefabCache::main().LoadByKey("UIPrivacy");
///     if (privacy) privacy->Instantiate(canvas);
///
/// A template that does not exist gives nothing and is looked for again next time; one that exists but does not
/// load (an unknown class, a bad reference) is logged as an error with the template's own message.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/singleton.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

class PrefabCache : public Singleton<PrefabCache> {
public:
    /// Template path (without ".prefab") → the loaded template.
    std::map<std::string, std::shared_ptr<const engine::Prefab>, std::less<>> dicItem;

    void Init() {}
    std::shared_ptr<const engine::Prefab> Load(std::string_view filepath);
    std::shared_ptr<const engine::Prefab> LoadByKey(std::string_view key);
    /// The template only when its root object carries a T (or a class derived from it).
    template <class T>
    std::shared_ptr<const engine::Prefab> Load(std::string_view filepath) {
        return RootIs(Load(filepath), typeid(T));
    }
    template <class T>
    std::shared_ptr<const engine::Prefab> LoadByKey(std::string_view key) {
        return RootIs(LoadByKey(key), typeid(T));
    }
    void DestoryAllItem();
    void DeleteItem(std::string_view key);

private:
    /// The template when its root, or the template that its root stands on, carries the class.
    std::shared_ptr<const engine::Prefab> RootIs(std::shared_ptr<const engine::Prefab> prefab,
                                                 const std::type_info& type);
};
