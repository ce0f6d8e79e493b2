#pragma once
/// The base of every home view: the music and sound toggles, the side and centre bars and the app-centre panel
/// loaded once per view, the background that covers the canvas, the exit and update alerts, and the first-frame
/// report that start-up is done.
///
/// Not a screen: HomeViewController makes it; this app's view is UIHomeLadder, the fallback UIHomeDefault.
///
///     UIHomeBase::UpdateBtnMusic(btnMusic.Get());   // redraws a toggle from the stored preference
///     home->LoadSideBar();

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/handle.h"
#include "ui/view/back_key.h"
#include "ui/view/pop_view_controller.h"
#include "ui/view/ui_view.h"

class UIButton;
class UIHomeCenterBar;
class UIHomeSideBar;
class UIImage;
class UIImageText;
class UIText;
class UIViewAlert;

class UIHomeBase : public UIView, public IPopViewControllerDelegate, public IBackKeyHandler {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";
    static constexpr const char* kKeySideBar = "UIHomeSideBar";
    static constexpr const char* kKeyCenterBar = "UIHomeCenterBar";
    static constexpr const char* kKeyAppCenter = "UIHomeAppCenter";
    static constexpr float kTopBarHeight = 160;
    /// On the xiaomi channel the update alert waits until this day of use.
    static constexpr int kXiaomiUpdateDay = 4;

    engine::Ref<UIHomeSideBar> uiHomeSideBar;
    engine::Ref<UIHomeCenterBar> uiHomeCenterBar;
    /// The app-centre panel's view, when its template exists.
    engine::Ref<UIView> uiHomeAppCenter;
    engine::Ref<engine::RawImage> imageBg;
    engine::Ref<engine::Image> imageBgName;
    engine::Ref<UIImage> imageBg2;
    engine::Ref<UIImage> imageBgName2;
    engine::Ref<UIText> TextName;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImageText> uiPlay;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnAdVideo;
    float topBarHeight = kTopBarHeight;

    static void Describe(engine::ClassBuilder<UIHomeBase>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    /// Called by the home controller right after it made the view.
    void Init();
    void LoadSideBar();
    void LoadCenterBar();
    void LoadAppCenter();
    void OnAppExit();
    void CheckAppVersion();
    void UpdateBtns();
    void UpdateBase();

    static void UpdateBtnMusic(engine::Button* btn);
    static void UpdateBtnSound(engine::Button* btn);
    /// Flips the background music preference and starts or stops the music.
    static void ToggleMusic();
    static void ToggleSound();
    /// The answer to the exit and update alerts, shared by every home bar.
    static void AnswerAlert(UIViewAlert* alert, bool isYes);

    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnAdVideo();
    /// The more-apps screen, over the root controller.
    void OnClickBtnMore();
    void OnClickBtnSetting() { DoClickBtnSetting(); }
    /// Opens the settings over the root controller; this view redraws its toggles when they close.
    void DoClickBtnSetting();

    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
    void OnPopViewControllerDidClose(PopViewController* controller) override;
    /// Escape on the home screen opens the exit alert.
    bool OnKeyBack() override;

protected:
    /// Instantiates the template of `key` under this view with its margins; null when there is none, or when its
    /// root has no view that `isWanted` takes (then nothing of it is left under this view).
    UIView* LoadBar(const std::string& key, bool (*isWanted)(UIView*));
};
