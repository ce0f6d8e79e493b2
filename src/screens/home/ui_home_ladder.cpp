/*
 * Builds the home view in two stages. Awake loads the bars and the backdrop and turns the scene
 * light; Start links the logo to the centre bar, lays everything out and reports that the view is
 * ready. The camera, the light and the main world belong to the root scene and outlive this view,
 * so the light's old rotation is kept and given back in OnDestroy, and the backdrop is added only
 * where it is missing.
 */
#include "screens/home/ui_home_ladder.h"

#include "app/core/common.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "engine/render/world.h"
#include "engine/scene/log.h"
#include "screens/home/ui_home_center_bar.h"
#include "ui/layout/lay_out_between.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
constexpr glm::vec3 kCameraPosition{0, -2.5f, -2.5f};
constexpr glm::vec3 kCameraEuler{-60, 0, 0};

// Looks at direct children only and skips dead ones: an object that is destroyed but still listed
// must not stop a new backdrop from being made.
bool WorldHas(engine::GameObject& world, const char* name) {
    for (const auto& child : world.children()) {
        if (child->IsAlive() && child->name == name) return true;
    }
    return false;
}
}  // namespace

void UIHomeLadder::Describe(engine::ClassBuilder<UIHomeLadder>& c) {
    c.Base<UIHomeBase>();
    c.Field("objLogo", &UIHomeLadder::objLogo);
    c.Field("lightEuler", &UIHomeLadder::lightEuler);
    c.Field("logoLettering", &UIHomeLadder::logoLettering);
}

void UIHomeLadder::Awake() {
    UIHomeBase::Awake();
    UpdateLanguage();
    LoadSideBar();
    LoadCenterBar();
    LoadBackdrop();
    auto* touch = object().GetComponent<UITouchEvent>();
    if (!touch) touch = object().AddComponent<UITouchEvent>();
    touch->callBackTouch = OnUITouchEventDelegate(this, &UIHomeLadder::OnUITouchEvent);
}

void UIHomeLadder::OnUITouchEvent(UITouchEvent*, engine::PointerEventData&, int status) {
    Log::Debug("UIHomeLadder OnUITouchEvent status=", status);
}

void UIHomeLadder::LoadBackdrop() {
    AppSceneBase* root = AppSceneBase::main();
    if (!root) return;
    if (engine::Camera* camera = root->mainCamera.Get()) {
        camera->object().SetPosition(kCameraPosition);
        camera->object().SetLocalEulerAngles(kCameraEuler);
    }
    // The flag makes sure the rotation is saved once. A second call would otherwise save the
    // turned light as the original, and OnDestroy would restore the wrong one.
    if (engine::Light* light = root->lightMain.Get(); light && !lightTurned_) {
        lightRotation_ = light->object().localRotation();
        light->object().SetLocalEulerAngles(lightEuler);
        lightTurned_ = true;
    }
    engine::GameObject* world = root->objMainWorld.Get();
    if (!world) return;
    // A return to the home screen over a world that nobody cleared keeps the meadow it already has.
    for (const char* key : {kKeyTrees, kKeyCloud}) {
        // Each key is checked by itself: with Trees present and Cloud gone, only Cloud is made.
        if (WorldHas(*world, key)) continue;
        auto prefab = PrefabCache::main().LoadByKey(key);
        if (!prefab) continue;
        engine::GameObject& instance = prefab->Instantiate(world);
        // WorldHas finds the backdrop by this name; without it, each return to the home screen
        // would add another copy.
        instance.name = key;
        root->AddObjToMainWorld(&instance);
    }
}

void UIHomeLadder::OnDestroy() {
    AppSceneBase* root = AppSceneBase::main();
    // The root or its light can be gone before this view, so both are checked before the rotation
    // is put back.
    if (lightTurned_ && root && root->lightMain) root->lightMain->object().SetLocalRotation(lightRotation_);
    UIHomeBase::OnDestroy();
}

void UIHomeLadder::Start() {
    UIHomeBase::Start();
    if (objLogo && uiHomeCenterBar) {
        // A logo may carry one rule for each orientation; each places it above the centre bar.
        for (auto& component : objLogo->components()) {
            // The target has to be set before LayOut below, which applies the rules. The centre
            // bar exists by now because Awake loaded it.
            if (auto* between = dynamic_cast<LayOutBetween*>(component.get()))
                between->targetMain = &uiHomeCenterBar->object();
        }
    }
    LayOut();
    OnUIDidFinish(kFinishDelay);
}

void UIHomeLadder::LayOut() {
    UIHomeBase::LayOut();
    UIHomeBase::LayOut();
}

void UIHomeLadder::UpdateLanguage() {
    UIHomeBase::UpdateLanguage();
    if (!TextName) return;
    std::string name = Common::GetAppNameDisplay();
    // The text is set even when it ends up hidden; only an empty logoLettering lets it show.
    TextName->SetText(name);
    // The logo's lettering is the game's name in every language: a second name under it would say it twice.
    TextName->SetVisible(logoLettering.empty());
}
