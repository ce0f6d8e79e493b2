#pragma once
/// The home screen's centre bar: the big Play button, and on the huawei channel while the store review runs the
/// Learn and Free buttons in its place.
///
/// Not the game: Play and Free push GameViewController on the home screen's navigation stack, Learn pushes
/// GameLearnViewController.
///
///     {"name": "UIHomeCenterBar", "UIHomeCenterBar": {"btnPlay": "@BtnPlay", ...}}

#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

class UIButton;

class UIHomeCenterBar : public UIView {
public:
    static constexpr const char* kKeyLearn = "HomeBtnLearn";
    static constexpr const char* kKeyFree = "HomeBtnLadder";

    engine::Ref<UIButton> btnPlay;
    engine::Ref<UIButton> btnLearn;
    engine::Ref<UIButton> btnFree;
    engine::Ref<UIButton> btnAdVideo;
    engine::Ref<UIButton> btnAddLove;

    static void Describe(engine::ClassBuilder<UIHomeCenterBar>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override { UIView::LayOut(); }

    /// Which of Play, Learn and Free show, from the channel and the review gate.
    void UpdateBtnVisibility();

    void OnClickBtnPlay();
    void OnClickBtnFree();
    void OnClickBtnLearn();
    void OnClickBtnAddLove() {}
    void OnClickBtnAdVideo();
};
