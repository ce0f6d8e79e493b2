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
///     UIFunctions::main()->GameOver();            // records, the card, the video button 0.8 s later
///
/// The animator's parameters go to `anim` and to every animator in `panels` that declares them, so that the pause
/// card, the shop and the tutorial each play their own small controller beside the main one.

#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "platform/ads/ad_kit_common.h"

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

    /// Animators beside `anim` that take the parameters they declare.
    std::vector<engine::Ref<engine::Animator>> panels;
    /// The control choice, shown in portrait only.
    engine::Ref<engine::GameObject> controlChoice;
    /// The desktop's key caps on the start overlay, shown only off Android.
    engine::Ref<engine::GameObject> keyHints;
    /// The broken heart drawn over a lost heart.
    std::shared_ptr<engine::Sprite> heartBrokenImg;

    static constexpr float kGameOverDelay = 0.8f;
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kCrownGrowTime = 0.2f;

    static void Describe(engine::ClassBuilder<UIFunctions>& c);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound in the template.
    void TapStart();
    void SoundFunc();
    void VibrationFunc();
    void Shopfunc();
    void PauseFunc();
    void Replay();
    void OnClickBtnHome();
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

    /// The paused game's way out: the back key on the climb leaves it as the home button does.
    bool paused() const { return paused_; }

private:
    void GameOverDelay();
    void DoRevive();
    void StartNewGame();
    void GoHome();
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void ShowStartHints();

    bool paused_ = false;
    bool leaving_ = false;
};
