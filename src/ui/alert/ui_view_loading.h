#pragma once
/// The loading indicator: a small view that plays the 68 pictures of its animation in a loop, 3 seconds a round, for
/// as long as it exists. While it is hidden its pictures do not advance. Not a progress bar: it tells nothing of
/// how far the loading has come.
///
///     loading->Show(true);   // while a picture downloads

#include "engine/canvas/canvas.h"
#include "ui/actions/action_base.h"
#include "ui/view/ui_view.h"

class UIViewLoading : public UIView {
public:
    static constexpr const char* kFramePath = "Common/UI/UIKit/UIViewLoading/loading_animate";
    static constexpr int kFrameCount = 68;
    static constexpr float kRoundSeconds = 3;

    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::RawImage> imageLoading;

    static void Describe(engine::ClassBuilder<UIViewLoading>& c);
    void Awake() override;
    // Starts the animation; a loading view takes none of a view's start-up layout passes.
    void Start() override;

    void RunAction();
    void Show(bool isShow) { object().SetActive(isShow); }
    void OnActionFinish(engine::GameObject* /*obj*/) {}

private:
    engine::Ref<ActionImage> acImage;
};
