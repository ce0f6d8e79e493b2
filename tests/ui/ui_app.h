#pragma once
/// A small app for the framework's tests: the root scene component's base, which runs no screen of the app (it adds
/// the pop-up manager, the sound player and the flip animator to its object), with a main camera, a main world and a
/// main canvas; test templates are written into a scratch folder laid over the assets. Played by AppRun on a stepped
/// clock, in English.
///
///     UiApp ui({{"Resources/Test/Screen.prefab", R"({"name": "Screen", "rect": {"anchor": "stretch"}, "UIView":
///     {}})"}}); auto* view = ui.Instantiate<UIView>("Test/Screen"); ui.app->Wait(0.5);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/view/ui_root.h"

namespace ladder::testing {

inline constexpr const char* kUiTestScene = R"({
  "name": "AppScene",
  "AppSceneBase": {"canvasMain": "@Canvas", "objMainWorld": "@MainWorld"},
  "children": [
    {"name": "Main Camera", "pos": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}},
    {"name": "MainWorld", "rect": {"size": [10, 10]}},
    {"name": "Canvas", "rect": {}, "Canvas": {},
     "CanvasScaler": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}
  ]
})";

class UiApp {
public:
    static constexpr double kRootStarted = 0.2;

    /// Files by their path in the overlay ("Resources/..."); the scene is the framework's test scene unless given.
    explicit UiApp(std::map<std::string, std::string> files = {}, AppRunOptions options = {},
                   std::function<void(engine::Registry&)> registerMore = {}) {
        files.try_emplace("Resources/Scenes/Main.prefab", kUiTestScene);
        for (auto& [path, content] : files) folder.Write(path, content);
        options.overlays.push_back(folder.path());
        options.registerMore = registerMore;
        errorsAtStart = engine::Log::ErrorCount();
        app = std::make_unique<AppRun>(std::move(options));
        // The root measures the canvas on its first frame, 0.1 s after the start in portrait.
        app->Wait(kRootStarted);
    }

    engine::Run& run() { return app->run(); }
    engine::GameObject& Canvas() { return *UIRoot::MainCanvas(); }

    /// Instantiates a template under the main canvas.
    engine::GameObject& Place(const std::string& path) {
        auto prefab = PrefabCache::main().Load(path);
        if (!prefab) throw std::runtime_error("no template " + path);
        return prefab->Instantiate(&Canvas());
    }
    /// The same, returning the root's T.
    template <class T>
    T* Instantiate(const std::string& path) {
        return Place(path).template GetComponent<T>();
    }

    /// The live components of a class, in tree order.
    template <class T>
    std::vector<T*> All(bool includeInactive = false) {
        std::vector<T*> found;
        run().scene.Walk(
            [&](engine::GameObject& object) {
                for (auto& component : object.components()) {
                    if (auto* wanted = dynamic_cast<T*>(component.get()); wanted && wanted->IsAlive()) {
                        found.push_back(wanted);
                    }
                }
            },
            includeInactive);
        return found;
    }
    /// Objects of that name, active or not.
    int CountNamed(const std::string& name) {
        int count = 0;
        run().scene.Walk([&](engine::GameObject& object) { count += object.name == name ? 1 : 0; });
        return count;
    }
    int64_t Errors() const { return engine::Log::ErrorCount() - errorsAtStart; }

    ScratchFolder folder;
    std::unique_ptr<AppRun> app;
    int64_t errorsAtStart = 0;
};

}  // namespace ladder::testing
