#pragma once
/// A small app for the framework's tests: a scene with a main camera, a root that measures the canvas and speaks
/// English, the pop-up manager, the sound player and the flip animator on the root object, and a main canvas; test
/// templates are written into a scratch folder laid over the assets. Played by AppRun on a stepped clock.
///
///     UiApp ui({{"Resources/Test/Screen.prefab", R"({"name": "Screen", "rect": {"anchor": "stretch"}, "UIView":
///     {}})"}}); auto* view = ui.Instantiate<UIView>("Test/Screen"); ui.app->Wait(0.5);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/common.h"
#include "app/core/script_base.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/view/ui_root.h"

namespace ladder::testing {

/// The root of the test scene: what the app's root does for the framework, and no more.
class UiTestRoot : public ScriptBase {
public:
    void Awake() override {
        SetRoot(this);
        mainCamera = Common::GetMainCamera();
        InitScalerMatch();
        InitUiScaler();
        Language::main().SetLanguage(SystemLanguage::English);
    }
    void Update() override { InitUiScaler(); }
};

inline constexpr const char* kUiTestScene = R"({
  "name": "Main",
  "children": [
    {"name": "Main Camera", "pos": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}},
    {"name": "AppScene", "UiTestRoot": {}, "PopUpManager": {}, "AudioPlay": {}, "AnimateCommon": {}},
    {"name": "Canvas", "rect": {}, "Canvas": {},
     "CanvasScaler": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}
  ]
})";

class UiApp {
public:
    /// Files by their path in the overlay ("Resources/..."); the scene is the framework's test scene unless given.
    explicit UiApp(std::map<std::string, std::string> files = {}, AppRunOptions options = {},
                   std::function<void(engine::Registry&)> registerMore = {}) {
        files.try_emplace("Resources/Scenes/Main.prefab", kUiTestScene);
        for (auto& [path, content] : files) folder.Write(path, content);
        options.overlays.push_back(folder.path());
        options.registerMore = [registerMore](engine::Registry& registry) {
            registry.Add<UiTestRoot>("UiTestRoot");
            if (registerMore) registerMore(registry);
        };
        errorsAtStart = engine::Log::ErrorCount();
        app = std::make_unique<AppRun>(std::move(options));
        app->Frame();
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
