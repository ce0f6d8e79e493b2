#pragma once
/// The share-platform picker, shown over the root controller. The opener sets `callBackClick`, which hears the
/// chosen platform's record, and shows the controller; the user closes it.
///
///     ShareViewController& picker = ShareViewController::main();
///     picker.callBackClick = OnUIShareDidClickDelegate(this, &UIHomeSideBar::OnUIShareDidClick);
///     picker.Show(nullptr, nullptr);
///     ShareViewController::ShowPicker(OnUIShareDidClickDelegate(this, &UIHomeSideBar::OnUIShareDidClick));  // the
///     same
///
/// A share button opens it through `ShowPickerGated`: sharing leaves the app, so in a kids' app the parental gate
/// stands first and the picker opens only once it is passed.

#include <memory>

#include "app/core/singleton.h"
#include "screens/share/ui_share.h"
#include "ui/view/pop_view_controller.h"

class ShareViewController : public PopViewController, public Singleton<ShareViewController> {
public:
    static constexpr const char* kPrefabPath = "Common/Prefab/Share/UIShare";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UIShare> ui;
    OnUIShareDidClickDelegate callBackClick;

    void Init();
    void ViewDidLoad() override;
    void LayOutView() override { PopViewController::LayOutView(); }

    /// Shows the picker over the root controller with `onPick` as its listener.
    static void ShowPicker(OnUIShareDidClickDelegate onPick);
    /// The same behind the parental gate when the app is for kids: the picker opens once the gate is passed, and not
    /// at all when the gate is closed or `onPick`'s owner has gone meanwhile.
    static void ShowPickerGated(OnUIShareDidClickDelegate onPick);
    /// Hands the pick to `callBackClick` when one is set.
    void OnUIShareDidClick(const ItemInfo& item);

private:
    void CreateUI();
};
