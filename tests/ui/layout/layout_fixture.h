#pragma once
/// The app on a bare scene whose canvas is the screen in pixels, with a stretched "Panel" under it, for placing
/// small templates that carry layout rules.
///
///     LayoutFixture f;
///     engine::GameObject& box = f.Add(R"({"name": "Box", "rect": {"size": [1000, 1000]}, "children": [...]})");
///     f.Rule<LayOutRelation>(box, "Obj").LayOut();

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/prefab.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/layout/lay_out_base.h"
#include "ui/layout/lay_out_util.h"

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace ladder::testing {

inline constexpr const char* kLayoutScene = R"({
  "name": "Main",
  "children": [
    {"name": "Main Camera", "Camera": {"orthographic": true, "orthographicSize": 9.6}},
    {"name": "Canvas", "rect": {}, "Canvas": {}, "CanvasScaler": {"uiScaleMode": "ConstantPixelSize"},
     "children": [{"name": "Panel", "rect": {"anchor": "stretch"}}]}
  ]
})";

class LayoutFixture {
public:
    explicit LayoutFixture(int width = 1080, int height = 1920, AppRunOptions options = {}) {
        overlay_.Write("Resources/Scenes/Main.prefab", kLayoutScene);
        options.overlays.push_back(overlay_.path());
        options.width = width;
        options.height = height;
        app_ = std::make_unique<AppRun>(std::move(options));
        app_->Wait(0.05);
    }

    AppRun& app() { return *app_; }
    engine::GameObject& panel() { return *app_->run().scene.FindObject("Panel"); }

    /// Builds a template under the panel; its creation hooks run.
    engine::GameObject& Add(const std::string& json) {
        return engine::Prefab::Parse(app_->run(), json, "test.prefab")->Instantiate(&panel());
    }
    /// The rule of that class on the object at `path` below `root`.
    template <class T>
    T& Rule(engine::GameObject& root, const std::string& path) {
        engine::GameObject* obj = path.empty() ? &root : root.Find(path);
        EXPECT_NE(obj, nullptr) << path;
        T* rule = obj ? obj->GetComponent<T>() : nullptr;
        if (!rule) throw std::runtime_error("no rule on " + path);
        return *rule;
    }
    void SetBanner(float canvas, float world) {
        LayOutUtil::main().adBannerSource = engine::Delegate<AdBannerHeights()>::Unbound([canvas, world] {
            return AdBannerHeights{canvas, world};
        });
    }
    /// Runs every rule below the panel in tree order, as the root's layout pass does.
    void LayOutAll() {
        for (LayOutBase* rule : panel().GetComponentsInChildren<LayOutBase>(true)) rule->LayOut();
    }

private:
    ScratchFolder overlay_;
    std::unique_ptr<AppRun> app_;
};

inline glm::vec2 Pos(engine::GameObject& obj) {
    return obj.rect()->anchoredPosition;
}
inline glm::vec2 SizeOf(engine::GameObject& obj) {
    return obj.localRect().Size();
}

}  // namespace ladder::testing
