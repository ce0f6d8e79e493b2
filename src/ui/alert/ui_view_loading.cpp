/*
 * Builds a looping picture action on the loading image when the view awakes and sets it running at
 * Start. Without an image no action is made, and running it does nothing.
 */
#include "ui/alert/ui_view_loading.h"

#include <string>

void UIViewLoading::Describe(engine::ClassBuilder<UIViewLoading>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UIViewLoading::imageBg);
    c.Field("imageLoading", &UIViewLoading::imageLoading);
}

void UIViewLoading::Awake() {
    UIView::Awake();
    if (!imageLoading) return;
    auto* action = imageLoading->object().AddComponent<ActionImage>();
    action->duration = kRoundSeconds;
    // Set after AddComponent, because the action's Awake clears the loop flag and the picture
    // list.
    action->isLoop = true;
    for (int frame = 0; frame < kFrameCount; ++frame) action->AddPic(kFramePath + std::to_string(frame));
    acImage = engine::Ref<ActionImage>(action);
}

void UIViewLoading::Start() {
    RunAction();
}

void UIViewLoading::RunAction() {
    if (ActionImage* action = acImage.Get()) action->Run();
}
