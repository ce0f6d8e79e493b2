/*
 * Sizes the end-of-game pop-ups against the canvas and turns their buttons into a new game. The
 * shared base lays itself out on opening and again when Update sees another canvas size. A restart
 * rewinds the level records before the game manager plays again, while a revive plays again
 * without touching them. The revive runs from its button to the ad and back through the ad
 * callback, which either closes and replays or raises an alert whose yes answer enters the
 * button's handler again.
 */
#include "games/frame/ui_game_finish_pop.h"

#include "app/core/device.h"
#include "app/language/language.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "platform/version/app_version.h"
#include "screens/level/level_manager.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/layout/lay_out_util.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

// What both pop-ups share.

void UIGameFinishPop::Describe(engine::ClassBuilder<UIGameFinishPop>& c) {
    c.Base<UIViewPop>();
    c.Field("imageBg", &UIGameFinishPop::imageBg);
    c.Field("btnRestart", &UIGameFinishPop::btnRestart);
    c.Handler("OnClickBtnRestart", &UIGameFinishPop::OnClickBtnRestart);
}

void UIGameFinishPop::Awake() {
    UIViewPop::Awake();
    LayOut();
}

void UIGameFinishPop::Start() {
    UIViewPop::Start();
    LayOut();
}

void UIGameFinishPop::Update() {
    // LayOut stores the size it worked with, so this costs one layout for each change of the
    // canvas, not one a frame.
    if (LayOutUtil::CanvasSize() != laidOutCanvas_) LayOut();
}

void UIGameFinishPop::LayOut() {
    UIViewPop::LayOut();
    laidOutCanvas_ = LayOutUtil::CanvasSize();
    float share = Device::isLandscape() ? kShareLandscape : kSharePortrait;
    // A portrait canvas of 1000 by 2000 gives a pop-up of 800 by 1600.
    object().SetSizeDelta(share * laidOutCanvas_);
    // The base layout runs a second time because the first pass worked with the size from before
    // SetSizeDelta.
    UIViewPop::LayOut();
}

void UIGameFinishPop::Restart() {
    LevelManager& levels = LevelManager::main();
    levels.SetGameLevel(0);
    // A win stores the index of the level won, so -1 lies below level 0 and marks no level as
    // finished.
    levels.SetGameLevelFinish(-1);
    GameManager::main().GotoPlayAgain();
}

void UIGameFinishPop::OnClickBtnRestart() {
    // A second click while the pop-up closes would start another new game.
    if (isClosing()) return;
    Close();
    Restart();
}

// The win.

void UIGameWin::Describe(engine::ClassBuilder<UIGameWin>& c) {
    c.Base<UIGameFinishPop>();
    c.Field("imageLogo", &UIGameWin::imageLogo);
    c.Field("textTitle", &UIGameWin::textTitle);
}

// The fail.

void UIGameFail::Describe(engine::ClassBuilder<UIGameFail>& c) {
    c.Base<UIGameFinishPop>();
    c.Field("textTopCombo", &UIGameFail::textTopCombo);
    c.Field("textStep", &UIGameFail::textStep);
    c.Field("textScore", &UIGameFail::textScore);
    c.Field("btnRevive", &UIGameFail::btnRevive);
    c.Handler("OnClickBtnRevive", &UIGameFail::OnClickBtnRevive);
}

void UIGameFail::Awake() {
    UIGameFinishPop::Awake();
    // The handler keeps its own branch for the unfinished check, so it does not rely on the button
    // being hidden here.
    if (btnRevive && !AppVersion::appCheckHasFinished()) btnRevive->object().SetActive(false);
}

void UIGameFail::Start() {
    UIGameFinishPop::Start();
    ShowResults();
}

void UIGameFail::UpdateLanguage() {
    UIGameFinishPop::UpdateLanguage();
    // The texts are joined from translated labels and numbers, so a language change has to build
    // them again.
    ShowResults();
}

void UIGameFail::ShowResults() {
    const Language& language = Language::main();
    const GameData& data = GameData::main();
    if (textScore) textScore->SetText(language.GetString("HighScore") + "  " + std::to_string(data.score));
    if (textTopCombo) {
        textTopCombo->SetText(language.GetString("TopCombo") + "  X" + std::to_string(data.maxCombo()));
    }
}

void UIGameFail::OnClickBtnRevive() {
    if (isClosing()) return;
    if (!AppVersion::appCheckHasFinished()) {
        Close();
        GameManager::main().GotoPlayAgain();
        return;
    }
    if (AdKitCommon* ads = AdKitCommon::main()) {
        // The callback is in place before the ad is asked for, so even an immediate result finds
        // it. The pop-up stays open meanwhile, and without an ad kit the click changes nothing.
        ads->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &UIGameFail::OnAdKitAdVideoFinish);
        ads->ShowAdVideo();
    }
}

void UIGameFail::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string&) {
    if (type != AdKitCommon::AdType::VIDEO) return;
    if (status == AdKitCommon::AdStatus::FAIL) {
        ShowVideoFail();
    } else if (status == AdKitCommon::AdStatus::SUCCESFULL && !isClosing()) {
        // The isClosing test above keeps a success that arrives after Restart was clicked, or a
        // repeated one, from starting a second game.
        Close();
        GameManager::main().GotoPlayAgain();
    }
}

void UIGameFail::ShowVideoFail() {
    const Language& language = Language::main();
    ViewAlertManager::main().ShowFull(
        language.GetString("STR_UIVIEWALERT_TITLE_VIDEO_FAIL"), language.GetString("STR_UIVIEWALERT_MSG_VIDEO_FAIL"),
        language.GetString("STR_UIVIEWALERT_YES_VIDEO_FAIL"), language.GetString("STR_UIVIEWALERT_NO_VIDEO_FAIL"), true,
        KEYNAME_VIEWALERT_VIDEO_FAIL, OnUIViewAlertFinishedDelegate(this, &UIGameFail::OnUIViewAlertFinished));
}

void UIGameFail::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // Yes asks for the video again by the same path as the button; any other answer leaves the
    // fail pop-up open for another choice.
    if (alert && alert->keyName == KEYNAME_VIEWALERT_VIDEO_FAIL && isYes) OnClickBtnRevive();
}
