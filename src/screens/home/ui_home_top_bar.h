#pragma once
/// The framework's other home button strip, with the same actions as the side bar. No screen of this app loads it.
///
///     {"name": "UIHomeTopBar", "UIHomeTopBar": {"btnSetting": "@BtnSetting", "btnMusic": "@BtnMusic"}}

#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

struct ItemInfo;
class UIParentGate;

class UIHomeTopBar : public UIView {
public:
    static constexpr const char* kPrefab = "Common/Prefab/Home/UIHomeTopBar";

    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnMore;
    engine::Ref<engine::Button> btnAdVideo;
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnLearn;

    static void Describe(engine::ClassBuilder<UIHomeTopBar>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override { UIView::LayOut(); }

    void UpdateBtnSound();
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnAdVideo();
    /// The settings over the root controller; the toggles are not redrawn when they close.
    void OnClickBtnSetting();
    void OnClickBtnMore();
    void OnClickBtnLearn() {}
    /// In a kids' app the share picker opens only behind the parental gate.
    void OnClickBtnShare();
    void ShowShare();
    void DoBtnShare() { ShowShare(); }
    void OnUIShareDidClick(const ItemInfo& item);
    /// The gate's answer for a caller that opens the gate itself: the picker, once the gate was passed.
    void OnUIParentGateDidCloseShare(UIParentGate* ui, bool isLongPress);
    /// The top bar has no shop of its own: both do nothing.
    void ShowShop() {}
    void OnUIParentGateDidCloseShop(UIParentGate* /*ui*/, bool /*isLongPress*/) {}
};
