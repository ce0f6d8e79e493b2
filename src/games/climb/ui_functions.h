#pragma once
/// The climb game's own canvas, over the 3D scene: the start overlay with how to play, the sound and vibration
/// switches, the choice of on-screen buttons or gestures (portrait only), the two-step tutorial, the hearts, the
/// combo pop-up's frame, pause, the shop button, and the game-over card with the records, replay, home and the
/// double-score video. Its buttons are bound to the handlers below in "App/Prefab/Game/Climb/ClimbCanvas".
///
/// Not the game's rules: the scene's `GameManager2` starts and ends a game, and `PlayerMovement` climbs. Not the shop
/// either (`ShopSystem`); this only opens and closes it.
///
///     UIFunctions::main()->LoseHeart(2);          // the count before the loss: the second heart breaks
///     UIFunctions::main()->GameOver();            // the card, the top combo, the video button 0.8 s later
///
/// The canvas's object carries several animators: `anim` plays the game's flow (start, game over, fade out) and the
/// others the pause card, the shop, the control choice, the tutorial and the hearts, each its own small controller.
/// A parameter goes to every one of them that declares it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "platform/ads/ad_kit_common.h"

class ADManager;
class GameManager2;
class UIText;

class UIFunctions : public engine::Component, public SceneMain<UIFunctions> {
public:
    engine::Ref<GameManager2> gameManager;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> tapSpace;
    engine::Ref<engine::Image> heart2;
    engine::Ref<engine::Image> heart1;
    engine::Color heartBreakColor = engine::Color::Hex("#5A6476");
    engine::Ref<engine::Text> topComboTxt;
    engine::Ref<engine::Text> highScore;
    engine::Ref<engine::Text> highCombo;
    engine::Ref<engine::Text> maxSteps;
    bool isShoping = false;
    engine::Ref<engine::GameObject> crownScore;
    engine::Ref<engine::GameObject> crownCombo;
    engine::Ref<engine::GameObject> crownSteps;
    engine::Ref<engine::GameObject> panelControlButtons;
    engine::Ref<engine::Image> soundBtn;
    engine::Ref<engine::Image> vibrateBtn;
    std::shared_ptr<engine::Sprite> soundImg;
    std::shared_ptr<engine::Sprite> muteImg;
    std::shared_ptr<engine::Sprite> vibrateImg;
    std::shared_ptr<engine::Sprite> noVibrateImg;
    engine::Ref<UIText> textTopCombo;
    engine::Ref<engine::GameObject> objBtnVideo;

    /// The game-over card's score.
    engine::Ref<engine::Text> scoreGameOver;
    /// The button that opens the control choice, shown in portrait only.
    engine::Ref<engine::GameObject> controlChoice;
    /// The tutorial overlay, hidden whenever no step is shown.
    engine::Ref<engine::GameObject> tutorial;
    /// The start overlay's words and card; they keep clear of the hands and the buttons.
    engine::Ref<engine::GameObject> startHints;
    /// The desktop's key caps on the start overlay, shown only when the input has a keyboard.
    engine::Ref<engine::GameObject> keyHints;
    /// The score and its steps: under the hearts in portrait, beside the pause button in landscape, where the hands
    /// reach further up the short screen.
    engine::Ref<engine::GameObject> scoreBox;
    /// The broken heart drawn over a lost heart.
    std::shared_ptr<engine::Sprite> heartBrokenImg;

    static constexpr float kGameOverDelay = 0.8f;
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kCrownGrowTime = 0.2f;
    /// Between the cards of the tutorial when the screenshot tool plays them.
    static constexpr float kStageTutorialStep = 0.6f;

    static void Describe(engine::ClassBuilder<UIFunctions>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Bound in the template.
    void TapStart();
    void SoundFunc();
    void VibrationFunc();
    void Shopfunc();
    void PauseFunc();
    void Replay();
    void OnClickBtnHome();
    /// The start overlay's share button: the game screen's share, before the climb begins.
    void OnClickBtnShare();
    void OnClickBtnAdVideo();
    void ControlFunc();
    void ControlButtons();
    void ControlGestures();
    void TutoFunc();
    void CheckIfHighScores();
    void ClickSound();
    void PopSound();

    // Called by the game.
    void GameOver();
    void LoseHeart(int num);
    void SetButtonsControlState(bool state);
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& text);

    bool paused() const { return paused_; }

private:
    void GameOverDelay();
    void StageScreenshot();
    /// One card of the tutorial, played as a child would, while it is showing.
    void StageTutorialStep();
    void ClickOnPress();
    void DoRevive();
    /// The scene's ad adapter: on the canvas in the shipped template, anywhere in the scene otherwise.
    ADManager* SceneAds() const;
    void StartNewGame();
    void GoHome();
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void ShowKeyHints(bool shown);
    void FitScaler();
    void PlaceStartHints();
    void PlaceScore();
    void RefreshRecords();
    engine::Animator* AnimatorWith(std::string_view name) const;
    void OnClipCheckIfHighScores(const std::string&);
    void OnClipClickSound(const std::string&);
    void OnClipPopSound(const std::string&);

    std::vector<engine::Ref<engine::Animator>> animators_;
    bool paused_ = false;
    bool leaving_ = false;
    bool keyHintsShown_ = false;
    glm::ivec2 lastScreen_{0, 0};
    /// The score box's rectangle as the template lays it out, for portrait.
    std::optional<engine::RectTransform> scoreDesign_;
};
