#include "games/climb/ui_functions.h"

#include "app/config/app_gate.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/language/language.h"
#include "engine/animation/tween.h"
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "games/climb/ad_manager.h"
#include "games/climb/audio_manager.h"
#include "games/climb/climb_prefs.h"
#include "games/climb/combo_sc.h"
#include "games/climb/game_manager2.h"
#include "games/climb/player_movement.h"
#include "games/climb/score_sc.h"
#include "games/climb/vibration.h"
#include "games/frame/game_data.h"
#include "games/frame/game_manager.h"
#include "games/frame/ui_game_ladder.h"
#include "ui/widgets/ui_text.h"

using namespace engine;

namespace {
constexpr const char* kSound = "Sound";
constexpr const char* kVibrate = "Vibrate";
constexpr const char* kButtons = "Buttons";
constexpr const char* kTuto = "Tuto";
constexpr const char* kHighScore = "HighScore";
constexpr const char* kHighCombo = "HighCombo";
constexpr const char* kMaxSteps = "MaxSteps";
constexpr int kTutoTap = 1;
constexpr int kTutoSwipe = 2;
constexpr glm::vec3 kHeartPunch{0.6f, 0.6f, 0.6f};
constexpr float kHeartPunchTime = 0.6f;
constexpr int kHeartPunchVibrato = 10;
// The canvas's short side is this many units, in either orientation.
constexpr float kShortSide = 1080;
// The how-to card's height with and without the row of key caps.
constexpr float kHowToTallHeight = 600;
constexpr float kHowToShortHeight = 450;
// Before the first tap the hands hold the middle of the screen, from about 28 % to 62 % of its height, so the start
// overlay's words keep to the top in portrait (left of the option buttons), and to the top and the left side in
// landscape. The HUD that later takes the top is not shown yet.
constexpr float kHintsMargin = 24;
constexpr float kTapHintHeight = 130;
constexpr float kPortraitOptionsWidth = 210;  // the option buttons' column at the right, with a margin
constexpr float kPortraitHintsDepth = 540;    // from the top: above the upper hand and the control chooser
constexpr float kLandscapeTapHintWidth = 900;
constexpr float kLandscapeCardShare = 0.38f;  // the share of the width left of the hands
// The score's box: as designed in portrait, and in landscape beside the pause button at the top left.
constexpr glm::vec2 kLandscapeScoreSize{340, 230};
constexpr glm::vec2 kLandscapeScorePos{390, -155};
// The key caps' line for the mouse, and its words in either control.
constexpr const char* kMouseHint = "Mouse";
constexpr const char* kMouseKey = "ClimbKeyMouse";
constexpr const char* kMouseButtonsKey = "ClimbKeyMouseButtons";

int StoredInt(const char* key) {
    return Run::Current().prefs().GetInt(key, 0);
}
}  // namespace

void UIFunctions::Describe(ClassBuilder<UIFunctions>& c) {
    c.Field("gameManager", &UIFunctions::gameManager);
    c.Field("anim", &UIFunctions::anim);
    c.Field("tapSpace", &UIFunctions::tapSpace);
    c.Field("heart2", &UIFunctions::heart2);
    c.Field("heart1", &UIFunctions::heart1);
    c.Field("heartBreakColor", &UIFunctions::heartBreakColor);
    c.Field("topComboTxt", &UIFunctions::topComboTxt);
    c.Field("highScore", &UIFunctions::highScore);
    c.Field("highCombo", &UIFunctions::highCombo);
    c.Field("maxSteps", &UIFunctions::maxSteps);
    c.Field("isShoping", &UIFunctions::isShoping);
    c.Field("crownScore", &UIFunctions::crownScore);
    c.Field("crownCombo", &UIFunctions::crownCombo);
    c.Field("crownSteps", &UIFunctions::crownSteps);
    c.Field("panelControlButtons", &UIFunctions::panelControlButtons);
    c.Field("soundBtn", &UIFunctions::soundBtn);
    c.Field("vibrateBtn", &UIFunctions::vibrateBtn);
    c.Field("soundImg", &UIFunctions::soundImg);
    c.Field("muteImg", &UIFunctions::muteImg);
    c.Field("vibrateImg", &UIFunctions::vibrateImg);
    c.Field("noVibrateImg", &UIFunctions::noVibrateImg);
    c.Field("textTopCombo", &UIFunctions::textTopCombo);
    c.Field("objBtnVideo", &UIFunctions::objBtnVideo);
    c.Field("scoreGameOver", &UIFunctions::scoreGameOver);
    c.Field("controlChoice", &UIFunctions::controlChoice);
    c.Field("tutorial", &UIFunctions::tutorial);
    c.Field("startHints", &UIFunctions::startHints);
    c.Field("keyHints", &UIFunctions::keyHints);
    c.Field("heartBrokenImg", &UIFunctions::heartBrokenImg);
    c.Field("scoreBox", &UIFunctions::scoreBox);
    c.Handler("TapStart", &UIFunctions::TapStart);
    c.Handler("SoundFunc", &UIFunctions::SoundFunc);
    c.Handler("VibrationFunc", &UIFunctions::VibrationFunc);
    c.Handler("Shopfunc", &UIFunctions::Shopfunc);
    c.Handler("PauseFunc", &UIFunctions::PauseFunc);
    c.Handler("Replay", &UIFunctions::Replay);
    c.Handler("OnClickBtnHome", &UIFunctions::OnClickBtnHome);
    c.Handler("OnClickBtnShare", &UIFunctions::OnClickBtnShare);
    c.Handler("OnClickBtnAdVideo", &UIFunctions::OnClickBtnAdVideo);
    c.Handler("ControlFunc", &UIFunctions::ControlFunc);
    c.Handler("ControlButtons", &UIFunctions::ControlButtons);
    c.Handler("ControlGestures", &UIFunctions::ControlGestures);
    c.Handler("TutoFunc", &UIFunctions::TutoFunc);
    c.Handler("CheckIfHighScores", &UIFunctions::CheckIfHighScores);
    c.Handler("ClickSound", &UIFunctions::ClickSound);
    c.Handler("PopSound", &UIFunctions::PopSound);
    // The canvas's animation clips call these at their moments.
    c.Message("CheckIfHighScores", &UIFunctions::OnClipCheckIfHighScores);
    c.Message("ClickSound", &UIFunctions::OnClipClickSound);
    c.Message("PopSound", &UIFunctions::OnClipPopSound);
}

void UIFunctions::Awake() {
    SetMain(this);
    for (auto& component : object().components()) {
        if (auto* animator = dynamic_cast<Animator*>(component.get())) animators_.emplace_back(animator);
    }
    FitScaler();
}

void UIFunctions::Start() {
    SetMain(this);
    ClimbPrefs::SetBool(kSound, Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND));
    RefreshRecords();
    if (textTopCombo) textTopCombo->object().SetActive(false);
    SoundFunc();
    SoundFunc();
    VibrationFunc();
    VibrationFunc();
    ShowKeyHints(run().system<Input>().hasKeyboard);
    ClickOnPress();

    // The store-screenshot tool stages a page once every part of the scene has had its first frame.
    if (GameManager::main().isLoadGameScreenShot) Invoke(&UIFunctions::StageScreenshot, 0);
}

void UIFunctions::ClickOnPress() {
    // The canvas's own buttons click when pressed; the climb's catchers and the on-screen climb buttons stay quiet,
    // so that climbing sounds like climbing.
    for (Button* button : object().GetComponentsInChildren<Button>(true)) {
        bool quiet = button->transition == ButtonTransition::None ||
                     (panelControlButtons && button->object().IsChildOf(panelControlButtons.Get()));
        if (!quiet) button->AddListener(this, [this] { ClickSound(); });
    }
}

void UIFunctions::StageScreenshot() {
    switch (GameManager::main().indexScreenshot) {
        case 1:
            // A first climb opens on the tutorial's cards; the store's picture is of a climb under way, so the page
            // plays through them.
            TapStart();
            Invoke(&UIFunctions::StageTutorialStep, kStageTutorialStep);
            break;
        case 2:
            // A game ends after a climb, which has put the start overlay away.
            if (tapSpace) tapSpace->SetActive(false);
            GameData::main().score = 200;
            if (ScoreSc::main()) ScoreSc::main()->ReUpdateScore();
            GameOver();
            break;
        case 3:
            Shopfunc();
            break;
        default:
            break;
    }
}

void UIFunctions::StageTutorialStep() {
    if (!tutorial || !tutorial->activeSelf()) return;
    TutoFunc();
    Invoke(&UIFunctions::StageTutorialStep, kStageTutorialStep);
}

void UIFunctions::Update() {
    FitScaler();
    // The key caps show only where there are keys to press.
    bool keyboard = run().system<Input>().hasKeyboard;
    if (keyboard != keyHintsShown_ && tapSpace && tapSpace->activeInHierarchy()) ShowKeyHints(keyboard);
}

void UIFunctions::LateUpdate() {
    // The climber takes no keys before the start and during the tutorial, so the canvas does: a keyboard player
    // starts and gets through the tutorial too. After the climber's own turn, so that one key does not count twice.
    const Input& input = run().system<Input>();
    bool key = input.GetKeyDown("space") || input.GetKeyDown("s");
    if (!key || paused_ || !UIGameBase::HasTheKeys()) return;
    if (tapSpace && tapSpace->activeSelf() && !isShoping) {
        TapStart();
    } else if (tutorial && tutorial->activeSelf()) {
        TutoFunc();
    }
}

void UIFunctions::OnDestroy() {
    // Leaving a paused game by any way (home, the back key, a new root screen) must not leave the app frozen.
    if (paused_) run().time.timeScale = 1;
}

void UIFunctions::FitScaler() {
    glm::ivec2 screen(run().screen.width, run().screen.height);
    if (screen == lastScreen_) return;
    lastScreen_ = screen;
    if (auto* scaler = object().GetComponent<CanvasScaler>()) {
        scaler->referenceResolution = {kShortSide, kShortSide};
        scaler->matchWidthOrHeight = screen.x > screen.y ? 1.0f : 0.0f;
    }
    if (controlChoice) controlChoice->SetActive(!Device::isLandscape());
    PlaceStartHints();
    PlaceScore();
}

void UIFunctions::PlaceScore() {
    if (!scoreBox || !scoreBox->isRect()) return;
    if (!scoreDesign_) scoreDesign_ = *scoreBox->rect();
    if (Device::isLandscape()) {
        scoreBox->SetAnchors({0, 1}, {0, 1});
        scoreBox->SetSizeDelta(kLandscapeScoreSize);
        scoreBox->SetAnchoredPosition(kLandscapeScorePos);
    } else {
        scoreBox->SetAnchors(scoreDesign_->anchorMin, scoreDesign_->anchorMax);
        scoreBox->SetSizeDelta(scoreDesign_->sizeDelta);
        scoreBox->SetAnchoredPosition(scoreDesign_->anchoredPosition);
    }
}

void UIFunctions::PlaceStartHints() {
    GameObject* tapHint = startHints ? startHints->Find("TapHint") : nullptr;
    GameObject* cardArea = startHints ? startHints->Find("CardArea") : nullptr;
    if (!tapHint || !cardArea) return;
    const float top = kHintsMargin + kTapHintHeight;
    if (Device::isLandscape()) {
        tapHint->SetAnchors({0.5f, 1}, {0.5f, 1});
        tapHint->SetOffsetMin({-kLandscapeTapHintWidth / 2, -top});
        tapHint->SetOffsetMax({kLandscapeTapHintWidth / 2, -kHintsMargin});
        cardArea->SetAnchors({0, 0}, {kLandscapeCardShare, 1});
        cardArea->SetOffsetMin({kHintsMargin, kHintsMargin});
        cardArea->SetOffsetMax({-kHintsMargin, -top});
    } else {
        tapHint->SetAnchors({0, 1}, {1, 1});
        tapHint->SetOffsetMin({kHintsMargin, -top});
        tapHint->SetOffsetMax({-kPortraitOptionsWidth, -kHintsMargin});
        cardArea->SetAnchors({0, 1}, {1, 1});
        cardArea->SetOffsetMin({kHintsMargin, -kPortraitHintsDepth});
        cardArea->SetOffsetMax({-kPortraitOptionsWidth, -top});
    }
}

void UIFunctions::ShowKeyHints(bool shown) {
    keyHintsShown_ = shown;
    if (keyHints) keyHints->SetActive(shown);
    // The how-to card grows by the key row when it shows.
    if (keyHints && keyHints->parent() && keyHints->parent()->parent()) {
        GameObject* fit = keyHints->parent()->parent();
        glm::vec2 size = fit->rect()->sizeDelta;
        fit->SetSizeDelta({size.x, shown ? kHowToTallHeight : kHowToShortHeight});
    }
}

void UIFunctions::RefreshRecords() {
    if (highScore) highScore->SetText(std::to_string(StoredInt(kHighScore)));
    if (highCombo) highCombo->SetText("x" + std::to_string(StoredInt(kHighCombo)));
    if (maxSteps) maxSteps->SetText(std::to_string(StoredInt(kMaxSteps)));
}

Animator* UIFunctions::AnimatorWith(std::string_view name) const {
    for (auto& animator : animators_) {
        if (animator && animator->HasParameter(name)) return animator.Get();
    }
    return nullptr;
}

void UIFunctions::SetBool(std::string_view name, bool value) {
    for (auto& animator : animators_) {
        if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
    }
}

void UIFunctions::SetTrigger(std::string_view name) {
    for (auto& animator : animators_) {
        if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
    }
}

void UIFunctions::SetInteger(std::string_view name, int value) {
    for (auto& animator : animators_) {
        if (animator && animator->HasParameter(name)) animator->SetInteger(name, value);
    }
}

int UIFunctions::GetInteger(std::string_view name) const {
    Animator* animator = AnimatorWith(name);
    return animator ? animator->GetInteger(name) : 0;
}

bool UIFunctions::GetBool(std::string_view name) const {
    Animator* animator = AnimatorWith(name);
    return animator && animator->GetBool(name);
}

void UIFunctions::TapStart() {
    if (isShoping || !gameManager) return;
    gameManager->GameStart();
    SetTrigger("Start");
    if (tapSpace) tapSpace->SetActive(false);
    SetBool("DisplayingControl", false);
    if (gameManager->buttonsControl && gameManager->plMovement) gameManager->plMovement->Tap();
}

void UIFunctions::SoundFunc() {
    bool on = !ClimbPrefs::GetBool(kSound);
    ClimbPrefs::SetBool(kSound, on);
    if (soundBtn) soundBtn->SetSprite(on ? soundImg : muteImg);
    Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, on);
    if (gameManager && gameManager->audioManager) gameManager->audioManager->SetSoundState(on);
}

void UIFunctions::VibrationFunc() {
    bool on = !ClimbPrefs::GetBool(kVibrate);
    ClimbPrefs::SetBool(kVibrate, on);
    if (vibrateBtn) vibrateBtn->SetSprite(on ? vibrateImg : noVibrateImg);
    Vibration::enabled() = on;
}

void UIFunctions::Shopfunc() {
    isShoping = !isShoping;
    if (gameManager) gameManager->Shoping(isShoping);
    SetBool("Shoping", isShoping);
}

void UIFunctions::PauseFunc() {
    paused_ = !paused_;
    SetBool("Pause", paused_);
    run().time.timeScale = paused_ ? 0.0f : 1.0f;
}

void UIFunctions::Replay() {
    if (leaving_) return;
    leaving_ = true;
    paused_ = false;
    run().time.timeScale = 1;
    SetTrigger("FadeOut");
    if (run().random.Range(0, 2) == 0) {
        if (ADManager* ads = SceneAds()) ads->Display_InterstitialAd();
    }
    Invoke(&UIFunctions::StartNewGame, kLeaveDelay);
}

void UIFunctions::OnClickBtnHome() {
    if (leaving_) return;
    leaving_ = true;
    paused_ = false;
    run().time.timeScale = 1;
    SetTrigger("FadeOut");
    Invoke(&UIFunctions::GoHome, kLeaveDelay);
}

void UIFunctions::OnClickBtnShare() {
    if (leaving_) return;
    if (UIGameLadder* game = UIGameLadder::main()) game->OnClickBtnShare();
}

void UIFunctions::OnClickBtnAdVideo() {
    if (leaving_) return;
    if (run().profile.editor) {
        DoRevive();
        return;
    }
    if (ADManager* ads = SceneAds()) ads->Display_RewardVideoAd();
    // The double score answers this video, not the shop's card: take the ad kit's listener over.
    if (AdKitCommon* kit = AdKitCommon::main()) {
        kit->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &UIFunctions::OnAdKitAdVideoFinish);
    }
}

void UIFunctions::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string&) {
    if (type == AdKitCommon::AdType::VIDEO && status == AdKitCommon::AdStatus::SUCCESFULL) DoRevive();
}

void UIFunctions::DoRevive() {
    if (leaving_) return;
    leaving_ = true;
    run().time.timeScale = 1;
    SetTrigger("FadeOut");
    GameData::main().score *= 2;
    if (ScoreSc::main()) ScoreSc::main()->ReUpdateScore();
    Invoke(&UIFunctions::StartNewGame, kLeaveDelay);
}

ADManager* UIFunctions::SceneAds() const {
    // This climb's own adapter first: while a scene is being replaced, the old one's parts are still in the tree.
    if (auto* near = object().GetComponentInParent<ADManager>()) return near;
    return run().scene.FindObjectOfType<ADManager>();
}

void UIFunctions::StartNewGame() {
    GameManager::main().GotoPlayAgain();
}

void UIFunctions::GoHome() {
    if (UIGameLadder* view = UIGameLadder::main()) view->OnClickBtnBack();
}

void UIFunctions::ControlFunc() {
    SetBool("DisplayingControl", !GetBool("DisplayingControl"));
}

void UIFunctions::ControlButtons() {
    ClimbPrefs::SetBool(kButtons, true);
    SetButtonsControlState(true);
}

void UIFunctions::ControlGestures() {
    ClimbPrefs::SetBool(kButtons, false);
    SetButtonsControlState(false);
}

void UIFunctions::SetButtonsControlState(bool state) {
    bool buttons = state && !Device::isLandscape();
    SetBool("Buttons", buttons);
    if (gameManager) gameManager->buttonsControl = buttons;
    ClimbPrefs::SetBool(kButtons, buttons);
    if (panelControlButtons) panelControlButtons->SetActive(buttons);
    // With the on-screen buttons a click on the ladder climbs nothing: the mouse presses the buttons.
    if (GameObject* mouse = keyHints ? keyHints->Find(kMouseHint) : nullptr) {
        if (auto* words = mouse->GetComponent<UIText>()) words->SetKeyText(buttons ? kMouseButtonsKey : kMouseKey);
    }
}

void UIFunctions::TutoFunc() {
    if (!gameManager || !gameManager->plMovement) return;
    PlayerMovement& climber = *gameManager->plMovement;
    climber.control = gameManager->started;
    int step = GetInteger(kTuto);
    if (step == kTutoTap) climber.Tap();
    if (step == kTutoSwipe) climber.Swipe();
    climber.control = false;
    if (step != kTutoSwipe) {
        SetInteger(kTuto, step + 1);
    } else {
        SetInteger(kTuto, 0);
        ClimbPrefs::SetBool(kTuto, true);
        climber.control = gameManager->started;
    }
    if (tutorial) tutorial->SetActive(GetInteger(kTuto) != 0);
}

void UIFunctions::LoseHeart(int num) {
    SetTrigger("SliceHeart");
    if (heart1 && heart1->object().parent()) {
        // A punch starts from the scale it finds: let a running one end first, so the hearts never stay swollen.
        Tweens::Complete(*heart1->object().parent());
        Tweens::PunchScale(*this, *heart1->object().parent(), kHeartPunch, kHeartPunchTime, kHeartPunchVibrato, 0);
    }
    Image* heart = num == 1 ? heart1.Get() : num == 2 ? heart2.Get() : nullptr;
    if (!heart) return;
    heart->color = heartBreakColor;
    if (heartBrokenImg) heart->SetSprite(heartBrokenImg);
}

void UIFunctions::GameOver() {
    int topCombo = gameManager && gameManager->combo ? gameManager->combo->topCombo : 0;
    if (topComboTxt) topComboTxt->SetText("Top Combo x" + std::to_string(topCombo));
    if (textTopCombo) {
        textTopCombo->object().SetActive(true);
        textTopCombo->SetText(Language::main().GetString("TopCombo") + " x" + std::to_string(topCombo));
    }
    if (scoreGameOver) {
        int score = gameManager && gameManager->score ? gameManager->score->score : GameData::main().score;
        scoreGameOver->SetText(std::to_string(score));
    }
    SetTrigger("GameOver");
    Invoke(&UIFunctions::GameOverDelay, kGameOverDelay);
}

void UIFunctions::GameOverDelay() {
    if (!objBtnVideo) return;
    objBtnVideo->SetActive(AppGate::appCheckHasFinished());
    if (GameManager::main().isLoadGameScreenShot) objBtnVideo->SetActive(false);
}

void UIFunctions::CheckIfHighScores() {
    if (!gameManager) return;
    auto grow = [this](const Ref<GameObject>& crown, bool record) {
        if (crown && record) Tweens::Scale(*this, *crown, 1.0f, kCrownGrowTime);
    };
    if (gameManager->score) grow(crownScore, gameManager->score->score >= StoredInt(kHighScore));
    if (gameManager->combo) grow(crownCombo, gameManager->combo->topCombo >= StoredInt(kHighCombo));
    if (gameManager->plMovement) grow(crownSteps, gameManager->plMovement->stepPassed >= StoredInt(kMaxSteps));
}

void UIFunctions::ClickSound() {
    if (gameManager && gameManager->audioManager) gameManager->audioManager->PlayClick1();
}

void UIFunctions::PopSound() {
    if (gameManager && gameManager->audioManager) gameManager->audioManager->PlayClick2();
}

void UIFunctions::OnClipCheckIfHighScores(const std::string&) {
    CheckIfHighScores();
}
void UIFunctions::OnClipClickSound(const std::string&) {
    ClickSound();
}
void UIFunctions::OnClipPopSound(const std::string&) {
    PopSound();
}
