#pragma once
/// The root scene component: the app's entry point on its one scene object. It starts the app (first-run defaults,
/// the stored language, 2D or 3D, the service components), runs it on its first frame, installs the root view
/// controller under the main canvas, lays everything out again when the screen changes or a view asks, refreshes
/// every text on a language change, and takes the messages that the Android side sends to the root scene object.
/// Everything else reaches the main canvas, camera and world through `AppSceneBase::main()`.
///
///     AppSceneBase::main()->AddObjToMainWorld(&scene);
///     AppSceneBase::main()->LayOut();

#include <string>
#include <vector>

#include "app/core/script_base.h"
#include "app/core/singleton.h"
#include "engine/canvas/canvas.h"
#include "engine/render/world.h"

class AppVersion;
class UIViewController;
class UIViewPop;

/// Two requests that views raise and the root component answers once a frame.
class AppSceneUtil {
public:
    static bool& isNeedLayout();
    static bool& isNeedUpdateLanguage();
};

class AppSceneBase : public ScriptBase, public SceneMain<AppSceneBase> {
public:
    // Set in the scene.
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Canvas> canvasMain;
    engine::Ref<engine::Light> lightMain;
    engine::Ref<engine::Canvas> canvasCamera;
    engine::Ref<engine::GameObject> objMainWorld;
    engine::Ref<engine::GameObject> objSpriteBg;
    engine::Ref<engine::GameObject> objuAudio;

    /// The installed root controller; none until the first install.
    UIViewController* rootViewController = nullptr;

    /// Resume reports received so far, in this run.
    static int& runCount();

    static void Describe(engine::ClassBuilder<AppSceneBase>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    engine::GameObject* MainCanvasObject() const override;

    virtual void RunApp();
    void RunCheckApp();
    /// The store version check's end: runs the app when it waited for the check.
    void OnAppVersionFinished(AppVersion& app);
    void SetRootViewController(UIViewController* controller);
    /// The open pop-ups in opening order; the pop-up manager keeps it.
    std::vector<engine::Ref<UIViewPop>>& listPopup();
    void OnCloseAllPopView();
    void OnResize();
    void LayOut();
    void UpdateMainWorldRect(float adBannerHeightCanvas);
    void UpdateLanguage();
    void SetMode3D(bool is3D);
    void OnPrivacyFinish();
    void InitAd();
    void ClearMainWorld();
    void AddObjToMainWorld(engine::GameObject* obj);
    void AddObjToMainCanvas(engine::GameObject* obj);
    void AddObjToCanvasCamera(engine::GameObject* obj);
    engine::GameObject* GetRectMainWorld() const { return objMainWorld.Get(); }
    void ShowMainCamera2D(bool isShow);
    void ShowCanvas(bool isShow);
    void ShowRootViewController(bool isShow);
    void SetCanvasRenderMode(engine::RenderMode mode);
    void UpdateWorldBg(const std::string& pic, bool isByKey = false);

    // Messages from the Android side.
    void OnAndroidGlobalLayout(const std::string& str);
    void OnWebViewDidFinish(const std::string& str);
    void OnWebViewDidFail(const std::string& str);

private:
    void InitValue();
    void AttachServices();
    void OnStart();
    void LayOutDelayed();
    void Reparent(engine::GameObject* obj, engine::GameObject* parent);

    /// The store version check, taken when the app is run; it lives as long as the run.
    AppVersion* appVersion_ = nullptr;
    float adBannerHeightCanvas_ = 0;
    bool isReLayout_ = false;
};

/// The component placed on the app's scene object: it chooses the root controller.
class AppScene : public AppSceneBase {
public:
    static void Describe(engine::ClassBuilder<AppScene>& c) { c.Base<AppSceneBase>(); }
    void RunApp() override;

private:
    /// Waits for the game-resource check, then installs the download screen or the main navigation.
    engine::Sequence InitApp();
};

void RegisterShellClasses(engine::Registry& registry);
