#pragma once
/// The tap-ladder game's explanation of its two gestures: a tap on it turns between the tap explanation and the swipe
/// explanation, each with its own hand picture.
///
///     PopUpManager::main()->ShowByKey<UIGuideGesture>("UIGuideGesture");

#include "engine/canvas/events.h"
#include "engine/scene/handle.h"
#include "ui/popup/ui_view_pop.h"

class UIImage;
class UIText;
class UITouchEvent;

class UIGuideGesture : public UIViewPop {
public:
    static constexpr const char* kTextTap = "GuideTap";
    static constexpr const char* kTextSwipe = "GuideSwipe";
    static constexpr const char* kImageTap = "IconHandTap";
    static constexpr const char* kImageSwipe = "IconHandSwipe";

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textDetail;
    engine::Ref<UIImage> imageHand;
    bool isTap = true;

    static void Describe(engine::ClassBuilder<UIGuideGesture>& c);
    void Awake() override;
    void Start() override;

    void OnClickBtnBack();
    void OnUITouchEvent(UITouchEvent* ev, engine::PointerEventData& eventData, int status);
    void LoadPrefab() {}
    void UpdateItem() {}

private:
    void Show();
};
