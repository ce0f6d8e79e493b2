#pragma once
/// An alert: a pop-up card with a title, a message, a Yes button and an optional No button. Screens do not open it
/// themselves; they ask ViewAlertManager (view_alert_manager.h), which routes the answer by the alert's key name.
///
/// Not a dialog framework: the texts arrive already localized, and the card is a square of 0.8 of the shorter side.
///
/// The template is "Common/Prefab/UIKit/UIViewAlert/UIViewAlert"; its buttons are bound to `OnClickBtnYes` and
/// `OnClickBtnNo`. The back key answers No.

#include <string>

#include "engine/scene/delegate.h"
#include "ui/popup/ui_view_pop.h"

class UIButton;
class UIImage;
class UIText;
class UIViewAlert;

using OnUIViewAlertFinishedDelegate = engine::Delegate<void(UIViewAlert*, bool)>;

class UIViewAlert : public UIViewPop {
public:
    /// The card's side against the alert's shorter side.
    static constexpr float kCardShare = 0.8f;

    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageBoard;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textMsg;
    engine::Ref<UIButton> btnYes;
    engine::Ref<UIButton> btnNo;
    /// The key name of the request that opened it, by which its receiver knows it.
    std::string keyName;
    OnUIViewAlertFinishedDelegate callback;

    static void Describe(engine::ClassBuilder<UIViewAlert>& c);
    void Start() override;
    void LayOut() override;

    void SetText(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void OnClickBtnYes();
    void OnClickBtnNo();
    void Remove() { Close(); }
    void Hide() { Close(); }
    bool OnKeyBack() override;

private:
    void Answer(bool isYes);
};
