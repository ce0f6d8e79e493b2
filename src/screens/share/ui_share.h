#pragma once
/// The share-platform picker's view: the configured platforms as a grid of icons with their names, four to a row,
/// under a title plate and a back button, over a background that covers the screen. A pick goes to `callBackClick`
/// (the opener shares the link); with no listener the view shares its own texts. The picker stays open after a
/// pick; Back or Escape closes it.
///
/// Not the controller (share_view_controller.h), which makes the view each time it is shown, nor the share bridge.
///
///     ui->callBackClick = OnUIShareDidClickDelegate(this, &UIHomeBase::OnUIShareDidClick);

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/delegate.h"
#include "engine/scene/handle.h"
#include "ui/lists/ui_list_screen.h"

struct ItemInfo;
class UIImage;
class UIText;

using OnUIShareDidClickDelegate = engine::Delegate<void(const ItemInfo&)>;

class UIShare : public UIListScreen {
public:
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";
    static constexpr const char* kCellItemPath = "Common/Prefab/Share/UIShareCellItem";
    static constexpr const char* kIconPathStart = "Common/UI/Share/share_icon_";
    static constexpr int kItemsPerRow = 4;
    static constexpr int kRowHeight = 384;

    engine::Ref<engine::GameObject> objTopBar;
    engine::Ref<engine::GameObject> objTableViewTemplate;
    /// What the view shares itself when nobody listens; this game always listens.
    std::string strShareTitle;
    std::string strShareDetail;
    std::string strSharPic;
    std::string strShareUrl;
    OnUIShareDidClickDelegate callBackClick;

    static void Describe(engine::ClassBuilder<UIShare>& c);
    void Awake() override;
    void LayOut() override;
    void UpdateLanguage() override;

    void OnCellItemDidClick(UICellItemBase* item) override;
    /// Today, as "yyyy-MM-dd".
    static std::string GetDateString();

    // The share layer's answers come here by name; a share has no visible outcome in the game.
    void ShareDidFinish(const std::string& /*text*/) {}
    void ShareDidFail(const std::string& /*text*/) {}

private:
    void BuildList();
    /// Fewer platforms than a row holds stand in the middle of the row, at the size a full row gives them.
    void CentreShortRow();

    /// The list's distance from the screen's sides, as the template has it; set on waking.
    float listInsetLeft_ = 0, listInsetRight_ = 0;
};

/// One platform of the picker: its icon, scaled to fill the place above its name.
class UIShareCellItem : public UICellItemBase {
public:
    static constexpr const char* strImageBg[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};

    engine::Ref<UIImage> imageItem;
    engine::Ref<UIText> textItem;

    static void Describe(engine::ClassBuilder<UIShareCellItem>& c);
    void UpdateItem(const UIListItems& list) override;
    bool IsLock() override { return false; }
};
