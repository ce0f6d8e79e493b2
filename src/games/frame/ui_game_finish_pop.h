#pragma once
/// The pop-ups at the end of a tap-ladder game. Both cover 80 % of the canvas in portrait, 70 % in landscape, and
/// restart from level 0. `UIGameFail` also shows the lost game's score and the best combo, and offers a revive by a
/// rewarded video once the store review has passed; a watched video starts a new game.
///
/// Not who opens them: the game view (UIGameLadder::OnGameFinish), by template keys "UIGameWin" and "UIGameFail".

#include <string>

#include "engine/scene/handle.h"
#include "platform/ads/ad_kit_common.h"
#include "ui/popup/ui_view_pop.h"

class UIButton;
class UIImage;
class UIText;
class UIViewAlert;

/// What the two share: their size against the canvas and Restart.
class UIGameFinishPop : public UIViewPop {
public:
    static constexpr float kShareLandscape = 0.7f;
    static constexpr float kSharePortrait = 0.8f;

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIButton> btnRestart;

    static void Describe(engine::ClassBuilder<UIGameFinishPop>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void Update() override;

    /// Closes and starts a new game from level 0.
    void OnClickBtnRestart();

protected:
    /// Starts a new game from level 0, without closing.
    static void Restart();

private:
    glm::vec2 laidOutCanvas_{0, 0};
};

class UIGameWin : public UIGameFinishPop {
public:
    engine::Ref<UIImage> imageLogo;
    engine::Ref<UIText> textTitle;

    static void Describe(engine::ClassBuilder<UIGameWin>& c);
};

class UIGameFail : public UIGameFinishPop {
public:
    static constexpr const char* KEYNAME_VIEWALERT_VIDEO_FAIL = "KEYNAME_VIEWALERT_VIDEO_FAIL";

    engine::Ref<UIText> textTopCombo;
    engine::Ref<UIText> textStep;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> btnRevive;

    static void Describe(engine::ClassBuilder<UIGameFail>& c);
    void Awake() override;
    void Start() override;
    void UpdateLanguage() override;

    /// With the review gate open, asks for a rewarded video; with it closed, a new game.
    void OnClickBtnRevive();
    void ShowVideoFail();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);

private:
    void ShowResults();
};
