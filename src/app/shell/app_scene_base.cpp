/*
 * Drives the app from the root scene component: Awake prepares settings and services, Start raises
 * a flag, and Update turns that flag into the version check that leads to RunApp. AppScene
 * overrides RunApp to pick a root controller, at once for the desktop tools or after the resource
 * check for the app itself. SetRootViewController swaps controllers and ends in OnResize, which
 * sets sizes and then calls LayOut, the shared pass over backgrounds, root view, pop-ups and
 * world. Views ask for a layout or a language refresh through two flags that Update polls, while
 * platform messages and the privacy hook call in directly.
 */
#include "app/shell/app_scene_base.h"

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/core/root_hooks.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/net/ip_info.h"
#include "app/resources/cloud_res.h"
#include "app/resources/load_texture.h"
#include "app/resources/texture_cache.h"
#include "app/sound/audio_play.h"
#include "engine/render/texture_loader.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_manager.h"
#include "platform/ads/ad_bridges.h"
#include "platform/ads/ad_config.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/media/media_bridges.h"
#include "platform/share/share.h"
#include "platform/speech/tts.h"
#include "platform/version/app_version.h"
#include "platform/version/app_version_huawei.h"
#include "screens/cloud_res/cloud_res_view_controller.h"
#include "screens/home/home_view_controller.h"
#include "screens/home/main_view_controller.h"
#include "tools/command/cmd_tool_data.h"
#include "tools/command/cmd_tool_view_controller.h"
#include "tools/generators/make_res_config.h"
#include "tools/screenshot/screen_shot_view_controller.h"
#include "ui/actions/animate_common.h"
#include "ui/layout/lay_out_base.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/popup/ui_view_pop.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_view.h"
#include "ui/view/ui_view_controller.h"
#include "ui/view/view_fit.h"

using engine::GameObject;
using engine::Log;

namespace {
// Reached through the current run by State(). The accessors below hand out references, so a view
// raises a request by assigning true and Update lowers it again.
struct ShellState {
    bool isNeedLayout = false;
    bool isNeedUpdateLanguage = false;
    int runCount = 0;
};
ShellState& State() {
    return engine::Run::Current().Main<ShellState>();
}

constexpr float kStartDelayPortrait = 0.1f;
constexpr float kLayOutAgainDelay = 0.2f;
constexpr float kPixelsPerUnit = 100;
constexpr glm::vec3 kCameraPosition3D{0, 0, -10};
constexpr int kFirstRunGold = 10;
/// The rewarded-video sources warmed up once the ads are set up, in this order.
constexpr const char* kKeyTongjiId = "APPTONGJI_ID";
constexpr const char* kDefaultTongjiId = "0";
constexpr const char* kPreloadedVideoSources[] = {"korrun", "mobvista", "vungle", "admob"};
}  // namespace

bool& AppSceneUtil::isNeedLayout() {
    return State().isNeedLayout;
}
bool& AppSceneUtil::isNeedUpdateLanguage() {
    return State().isNeedUpdateLanguage;
}
int& AppSceneBase::runCount() {
    return State().runCount;
}

// The strings are the names under which the scene's references and the incoming messages find
// these members, so renaming a member must leave its string as it is.
void AppSceneBase::Describe(engine::ClassBuilder<AppSceneBase>& c) {
    c.Base<ScriptBase>();
    c.Field("imageBg", &AppSceneBase::imageBg);
    c.Field("canvasMain", &AppSceneBase::canvasMain);
    c.Field("lightMain", &AppSceneBase::lightMain);
    c.Field("canvasCamera", &AppSceneBase::canvasCamera);
    c.Field("objMainWorld", &AppSceneBase::objMainWorld);
    c.Field("objSpriteBg", &AppSceneBase::objSpriteBg);
    c.Field("objuAudio", &AppSceneBase::objuAudio);
    c.Message("OnAndroidGlobalLayout", &AppSceneBase::OnAndroidGlobalLayout);
    c.Message("OnWebViewDidFinish", &AppSceneBase::OnWebViewDidFinish);
    c.Message("OnWebViewDidFail", &AppSceneBase::OnWebViewDidFail);
}

// Prefers the canvas set in the scene and falls back to the base class when there is none.
GameObject* AppSceneBase::MainCanvasObject() const {
    return canvasMain ? &canvasMain->object() : ScriptBase::MainCanvasObject();
}

// Start-up.

void AppSceneBase::Awake() {
    Log::Debug("AppSceneBase Awake");
    // The first instance becomes both the main one and the root. A later one leaves that
    // registration alone but still goes through the rest of this method.
    if (!main()) {
        SetMain(this);
        ScriptBase::SetRoot(this);
    } else {
        Log::Debug("AppSceneBase main is not null");
    }
    // iOS asks for the advertising-identifier permission at start-up, before any ad is set up.
    if (Common::isiOS()) Quorvat::AdKit::AdConfig::main().RequestIDFA();
    // In the editor the key tables are written afresh from the folders, so a new template or picture is found by
    // its file name without anyone editing a table.
    if (Common::isEditor()) MainEditor::main().Init();
    isReLayout_ = false;
    IPInfo::main().StartParserInfo();
    RootHooks::main().OnPrivacyFinish = engine::Delegate<void()>(this, &AppSceneBase::OnPrivacyFinish);
    RootHooks::main().UpdateLanguage = engine::Delegate<void()>(this, &AppSceneBase::UpdateLanguage);
    InitScalerMatch();
    if (canvasCamera) SetCanvasScalerMatch(&canvasCamera->object());
    Common::CleanCache();
    // Comes before the services are attached, so the first-run defaults, the language and the
    // camera are already in place when their components are added.
    InitValue();
    AttachServices();
    // The main-thread queue that workers and the Android side post to is the run's own, there from its start.
}

void AppSceneBase::AttachServices() {
    // In the order the services expect to find each other: the ad kit, animation, sharing, speech, the
    // sound-effect player, the pop-up manager.
    object().AddComponent<AdKitCommon>();
    object().AddComponent<AnimateCommon>();
    object().AddComponent<ShareCommon>();
    object().AddComponent<TTSCommon>();
    object().AddComponent<AudioPlay>();
    object().AddComponent<PopUpManager>();
}

void AppSceneBase::InitValue() {
    auto& prefs = run().prefs();
    bool isNotFirstRun = Common::GetBool(AppString::STR_KEY_NOT_FIRST_RUN);
    // Looked up before SetMode3D at the end of this method, which changes the camera only when it
    // has one.
    mainCamera = Common::GetMainCamera();
    Device::main().isScreenShot = false;
    Device::InitOrientation();
    int language = 0;
    // On the first run the language comes from the device's locale and is stored. Later runs read
    // the stored value, so a change of the device's locale no longer alters it.
    if (!isNotFirstRun) {
        Common::gold(kFirstRunGold);
        Common::SetBool(AppString::STR_KEY_NOT_FIRST_RUN, true);
        Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, true);
        Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, true);
        language = SystemLanguageFromLocale(run().locale);
        prefs.SetInt(AppString::STR_KEY_LANGUAGE, language);
    } else {
        language = prefs.GetInt(AppString::STR_KEY_LANGUAGE, 0);
    }
    Language::main().SetLanguage(language, false);
    SetMode3D(Config::main().Is3D());
}

// The light follows the argument both ways, but the camera is changed only for 3D: false leaves
// its projection and position as they are.
void AppSceneBase::SetMode3D(bool is3D) {
    if (lightMain) lightMain->object().SetActive(is3D);
    if (is3D && mainCamera) {
        mainCamera->orthographic = false;
        mainCamera->object().SetPosition(kCameraPosition3D);
    }
}

void AppSceneBase::Start() {
    if (Device::isLandscape()) {
        isHasStarted = true;
    } else {
        // In portrait the flag is raised 0.1 seconds later, so Update runs without starting the
        // app until then.
        Invoke(&AppSceneBase::OnStart, kStartDelayPortrait);
    }
}

void AppSceneBase::OnStart() {
    isHasStarted = true;
}

void AppSceneBase::Update() {
    if (isHasStarted) {
        // Lowered before the work, so the start-up block runs once for each time the flag is
        // raised.
        isHasStarted = false;
        InitUiScaler();
        UpdateMainWorldRect(0);
        RunCheckApp();
        OnResize();
    }
    if (Device::isScreenDidChange()) {
        InitScalerMatch();
        if (canvasCamera) SetCanvasScalerMatch(&canvasCamera->object());
        // The flag is tested just below, so a changed screen is resized in this same frame, after
        // the scalers have been matched to it.
        isReLayout_ = true;
    }
    if (isReLayout_) {
        isReLayout_ = false;
        OnResize();
    }
    if (AppSceneUtil::isNeedLayout()) {
        LayOut();
        // Lowered after the pass, so several requests raised before or during it cost a single
        // layout.
        AppSceneUtil::isNeedLayout() = false;
    }
    // Comes after the layout test, so a layout request raised by the language refresh is answered
    // in the next frame.
    if (AppSceneUtil::isNeedUpdateLanguage()) {
        UpdateLanguage();
        AppSceneUtil::isNeedUpdateLanguage() = false;
    }
}

void AppSceneBase::OnApplicationPause(bool paused) {
    if (paused) return;
    // The engine reports one resume right after start-up; the interstitials come from the second one on.
    if (runCount() > 0) HomeViewController::main().ShowAd();
    // Counted after the test above: the first resume finds 0, shows nothing and leaves 1, and the
    // second finds 1 and shows the ad. Pause reports have already returned and are not counted.
    ++runCount();
}

// Running the app.

void AppSceneBase::RunCheckApp() {
    appVersion_ = &AppVersion::main();
    if (AppVersion::appCheckHasFinished()) {
        // The app is run right here, so the callback is cleared; otherwise the parse started below
        // could run it a second time.
        appVersion_->callbackFinished = nullptr;
        RunApp();
    } else {
        // A closed gate never holds the app back for good: every check ends, whatever its result.
        appVersion_->callbackFinished =
            AppVersion::OnAppVersionFinishedDelegate(this, &AppSceneBase::OnAppVersionFinished);
    }
    // Started in both cases, and only after the callback is settled, so that a check which ends at
    // once still finds it.
    appVersion_->StartParseVersion();
}

void AppSceneBase::OnAppVersionFinished(AppVersion& /*app*/) {
    Log::Debug("StartScene OnAppVersionFinished");
    RunApp();
}

// The base only logs. Both paths of RunCheckApp arrive here through the virtual call, which is how
// a derived scene gets its turn.
void AppSceneBase::RunApp() {
    Log::Debug("base RunApp");
}

void AppSceneBase::SetRootViewController(UIViewController* controller) {
    // The old controller goes before the new one is recorded, and a null argument therefore just
    // removes the current one.
    if (rootViewController) rootViewController->DestroyObjController();
    rootViewController = controller;
    if (!controller) return;
    if (canvasMain) controller->SetViewParent(&canvasMain->object());
    if (GameObject* object = controller->objController.Get()) {
        // Screen insets are converted to canvas units before they are used as offsets. The minimum
        // offset moves inward with positive values and the maximum with negative ones: insets of
        // 20 at the bottom and 40 at the top give a lower offset of 20 and an upper one of -40.
        float left = Common::ScreenToCanvasWidth(sizeCanvas, Device::offsetLeft());
        float right = Common::ScreenToCanvasWidth(sizeCanvas, Device::offsetRight());
        float top = Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetTop());
        float bottom = Common::ScreenToCanvasHeigt(sizeCanvas, Device::offsetBottom());
        object->SetOffsetMin({left, bottom});
        object->SetOffsetMax({-right, -top});
    }
    // Gives the new controller the canvas size and lays it out, even though the screen itself has
    // not changed.
    OnResize();
}

std::vector<engine::Ref<UIViewPop>>& AppSceneBase::listPopup() {
    return UIRoot::ListPopup();
}

void AppSceneBase::OnCloseAllPopView() {
    for (auto& pop : listPopup()) {
        // An entry can be empty when its pop-up is already gone, hence the test.
        if (pop) Destroy(&pop->object());
    }
    if (PopUpManager* manager = PopUpManager::main()) manager->OnCloseAll();
    // The list belongs to UIRoot and is reached by reference, so this empties it for every reader.
    listPopup().clear();
}

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    // The desktop player is the store-artwork tools: given a job file, the command-job tool, which draws the job's
    // picture and ends; otherwise the store-screenshot tool, with the screens staging themselves for it. A game run
    // in the editor stays the game.
    if (run().profile.IsDesktopPlayer()) {
        if (CmdToolData::IsCmdMode()) {
            CmdToolData::main();
            SetRootViewController(&CmdToolViewController::main());
            return;
        }
        // Both flags are set before the controller is installed, so the screens it brings up
        // already see them.
        GameManager::main().isLoadGameScreenShot = true;
        Device::main().isScreenShot = true;
        SetRootViewController(&ScreenShotViewController::main());
        return;
    }
    // InitApp is a coroutine that may pause for the resource check, so the root controller can
    // appear some frames after RunApp has returned.
    StartSequence(InitApp());
}

engine::Sequence AppScene::InitApp() {
    CloudRes& cloud = CloudRes::main();
    // The fields read below are meant to be looked at only after this wait. Until it ends no root
    // controller is installed, which the layout and language code allow for by testing the
    // pointer.
    co_await cloud.CheckNeedShow();
    if (cloud.isNeedShow) {
        Log::Debug("CheckVersion AppScene CloudRes resVersionWeb=", cloud.resVersionWeb,
                   " resVersionLocal=", cloud.resVersionLocal);
        SetRootViewController(&CloudResViewController::main());
    } else {
        SetRootViewController(&MainViewController::main());
    }
}

// Layout.

void AppSceneBase::OnResize() {
    // The order matters: scaler and world first, then a layout, then the canvas size for the root
    // controller, then another layout that uses it. The delayed call repeats the pass 0.2 seconds
    // later to pick up sizes that have changed in between.
    InitUiScaler();
    UpdateMainWorldRect(adBannerHeightCanvas_);
    LayOut();
    if (rootViewController) rootViewController->UpdateCanvasSize(sizeCanvas);
    LayOut();
    Invoke(&AppSceneBase::LayOutDelayed, kLayOutAgainDelay);
}

void AppSceneBase::LayOutDelayed() {
    LayOut();
}

void AppSceneBase::UpdateMainWorldRect(float adBannerHeightCanvas) {
    // Remembered so that OnResize can pass the same height again when the screen changes.
    adBannerHeightCanvas_ = adBannerHeightCanvas;
    if (objMainWorld && mainCamera) {
        GameObject& world = *objMainWorld;
        // The object needs a rectangle before it can take a size and an anchored position.
        world.MakeRect();
        world.SetSizeDelta(Common::GetWorldSize(*mainCamera));
        world.SetAnchoredPosition({0, 0});
    }
    LayOut();
}

// Can be called at any time and repeatedly: each part is skipped when its object is missing, and
// positions are set outright rather than added to.
void AppSceneBase::LayOut() {
    if (imageBg) {
        GameObject& bg = imageBg->object();
        engine::Rect rect = bg.localRect();
        Log::Debug("LayOut imageBg rect=", rect.x, ",", rect.y, ",", rect.width, ",", rect.height);
        CoverCanvas(bg, {rect.width, rect.height});
    }
    if (objSpriteBg) {
        auto* sprite = objSpriteBg->GetComponent<engine::SpriteRenderer>();
        if (sprite && sprite->sprite && sprite->sprite->texture && mainCamera) {
            // Converts pixels to world units at 100 pixels a unit, so a texture of 1024 by 2048
            // measures 10.24 by 20.48.
            glm::vec2 texture =
                glm::vec2(sprite->sprite->texture->width(), sprite->sprite->texture->height()) / kPixelsPerUnit;
            glm::vec2 world = Common::GetWorldSize(*mainCamera);
            if (texture.x != 0 && texture.y != 0) {
                // The larger ratio makes the picture cover the view, with the excess cut off on
                // the other axis. For the size above in a world of 12.8 by 20.48 the ratios are
                // 1.25 and 1, so the scale is 1.25; the smaller one would leave bare strips at the
                // sides.
                float scale = std::max(world.x / texture.x, world.y / texture.y);
                objSpriteBg->SetLocalScale({scale, scale, 1});
                // Centres the picture but keeps its depth, on which its place behind or in front
                // of other objects depends.
                objSpriteBg->SetLocalPosition({0, 0, objSpriteBg->localPosition().z});
            }
        }
    }
    if (rootViewController && rootViewController->view) rootViewController->view->LayOut();
    // Walks a copy, because laying out a pop-up may open or close others and change the list
    // underneath the loop. The references are tested since a pop-up may vanish on the way.
    std::vector<engine::Ref<UIViewPop>> popups = listPopup();
    for (auto& pop : popups) {
        if (pop) pop->LayOut();
    }
    if (!objMainWorld) return;
    // The rules first, inactive ones too, in tree order; then each view placed directly in the world.
    std::vector<engine::Ref<LayOutBase>> rules;
    for (LayOutBase* rule : objMainWorld->GetComponentsInChildren<LayOutBase>(true)) rules.emplace_back(rule);
    for (auto& rule : rules) {
        if (rule) rule->LayOut();
    }
    // Gathered into references first for the same reason: a view's layout may add or remove
    // children of the world.
    std::vector<engine::Ref<GameObject>> children;
    for (auto& child : objMainWorld->children()) children.emplace_back(child.get());
    for (auto& child : children) {
        if (!child) continue;
        if (auto* view = child->GetComponent<UIView>()) view->LayOut();
        Log::Debug("objMainWorld LayOut child");
    }
}

void AppSceneBase::UpdateLanguage() {
    if (rootViewController) rootViewController->UpdateLanguage();
    // A copy again, so a pop-up may change the list while it refreshes its texts.
    std::vector<engine::Ref<UIViewPop>> popups = listPopup();
    for (auto& pop : popups) {
        if (pop) pop->UpdateLanguage();
    }
}

// After the privacy consent.

void AppSceneBase::OnPrivacyFinish() {
    // Statistics start only once the store review has ended.
    if (AppGate::appCheckHasFinished()) {
        Quorvat::Tongji::Tongji::Init(Config::main().GetString(kKeyTongjiId, kDefaultTongjiId));
    }
    // Ads are set up whichever way the gate stands; it holds back the statistics alone.
    InitAd();
}

void AppSceneBase::InitAd() {
    using namespace Quorvat::AdKit;
    AdConfig::main().InitSDK();
    // The type is set before the loop so that it already applies when the sources are preloaded.
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    for (const char* source : kPreloadedVideoSources) AdVideo::PreLoad(source);
    if (AdKitCommon* ads = AdKitCommon::main()) ads->GetIPInfo();
}

// The world.

void AppSceneBase::ClearMainWorld() {
    if (!objMainWorld) return;
    // The whole tree is collected before anything is destroyed, since destroying during the walk
    // would change what is being walked.
    std::vector<engine::Ref<GameObject>> all;
    objMainWorld->Walk([&](GameObject& object) { all.emplace_back(&object); });
    int destroyed = 0;
    for (auto& entry : all) {
        GameObject* object = entry.Get();
        // An entry may be gone by its turn, for instance when its parent was destroyed earlier and
        // took it along.
        if (!object) {
            Log::Debug("ClearMainWorld child is null idx=", destroyed);
            continue;
        }
        // The walk covers the whole tree, so the world object and its background are passed over
        // here by identity. What hangs below the background has entries of its own and is
        // destroyed.
        if (object == objMainWorld.Get() || object == objSpriteBg.Get()) continue;
        Destroy(object);
        ++destroyed;
    }
}

void AppSceneBase::Reparent(GameObject* obj, GameObject* parent) {
    // With either side missing nothing happens, and the object keeps its present parent. The
    // callers below rely on this and pass null when their canvas is not set.
    if (!obj || !parent) return;
    obj->SetParent(parent);
    // Reset after the parenting, so the object takes on the new parent's scale whatever its own
    // was before.
    obj->SetLocalScale({1, 1, 1});
}

void AppSceneBase::AddObjToMainWorld(GameObject* obj) {
    Reparent(obj, objMainWorld.Get());
}
void AppSceneBase::AddObjToMainCanvas(GameObject* obj) {
    Reparent(obj, canvasMain ? &canvasMain->object() : nullptr);
}
void AppSceneBase::AddObjToCanvasCamera(GameObject* obj) {
    Reparent(obj, canvasCamera ? &canvasCamera->object() : nullptr);
}

void AppSceneBase::ShowMainCamera2D(bool isShow) {
    if (mainCamera) mainCamera->object().SetActive(isShow);
}

void AppSceneBase::ShowRootViewController(bool isShow) {
    if (rootViewController && rootViewController->objController) rootViewController->objController->SetActive(isShow);
}

void AppSceneBase::ShowCanvas(bool isShow) {
    if (canvasMain) canvasMain->object().SetActive(isShow);
}

void AppSceneBase::SetCanvasRenderMode(engine::RenderMode mode) {
    if (!canvasMain) return;
    canvasMain->renderMode = mode;
    // Only this mode draws through a camera, so only it needs one assigned. Other modes leave the
    // earlier assignment untouched.
    if (mode == engine::RenderMode::ScreenSpaceCamera) canvasMain->worldCamera = mainCamera;
}

void AppSceneBase::UpdateWorldBg(const std::string& pic, bool isByKey) {
    // With isByKey the argument is a key that ImageRes turns into a path; otherwise it is the path
    // itself. The cache is addressed by the path in both cases, so a key and its path share one
    // texture.
    std::string path = isByKey ? ImageRes::main().GetImage(pic) : pic;
    std::shared_ptr<engine::Texture2D> texture;
    if (TextureCache::main().IsInCache(path)) {
        texture = TextureCache::main().Load(path);
    } else {
        texture = LoadTexture::LoadFileAuto(path);
        if (texture) {
            Log::Debug("UpdateWorldBg::picnew=", path, " w=", texture->width(), " h=", texture->height());
        }
    }
    // A picture that cannot be loaded leaves the present background in place and puts nothing in
    // the cache.
    if (!texture) return;
    TextureCache::main().AddCache(path, texture);
    if (objSpriteBg) {
        if (auto* sprite = objSpriteBg->GetComponent<engine::SpriteRenderer>())
            sprite->sprite = engine::Sprite::Whole(texture);
    }
    // The background's scale is worked out from the texture's size, so a new picture needs a new
    // pass.
    LayOut();
}

// Messages from the Android side.

void AppSceneBase::OnAndroidGlobalLayout(const std::string& str) {
    Log::Debug("OnAndroidGlobalLayout::str=", str);
    LayOut();
}

void AppSceneBase::OnWebViewDidFinish(const std::string& str) {
    AppVersionHuawei::main().DoParseJson(str);
}

void AppSceneBase::OnWebViewDidFail(const std::string& /*str*/) {
    AppVersionHuawei& huawei = AppVersionHuawei::main();
    // Ends the check directly, as there is no page text to parse.
    huawei.ParseFinished(huawei);
}

void RegisterShellClasses(engine::Registry& registry) {
    registry.Add<AppSceneBase>("AppSceneBase");
    registry.Add<AppScene>("AppScene");
}
