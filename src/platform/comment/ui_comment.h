#pragma once
/// The rating store list: a full-screen grid of the stores that the configuration names, four to a row, each with
/// its own picture and name; tapping one opens that store's rating page for this game. `AppVersion::OnComment`
/// opens it when there are two stores or more; nothing in the game calls that yet.
///
///     CommentViewController::main().callBackClick = CommentViewController::OnUICommentDidClickDelegate(...);
///     CommentViewController::main().Show(nullptr, nullptr);
///
/// The stores are the configuration's own records (`Config::listAppStore`); the list writes their titles and
/// picture paths onto them.

#include <optional>
#include <string>

#include "engine/scene/handle.h"
#include "platform/version/app_version.h"
#include "ui/alert/ui_view_alert.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/lists/ui_list_screen.h"

class UIImage;
class UIText;

class UIComment : public UIListScreen {
public:
    static constexpr int kItemsPerRow = 4;
    static constexpr int kHeightCell = 384;
    static constexpr const char* kTitlePrefix = "COMMENT_";
    static constexpr const char* kPicPrefix = "Common/UI/Comment/icon_";

    engine::Ref<engine::GameObject> objTopBar;
    engine::Ref<engine::GameObject> objTableViewTemplate;
    /// Told which store was tapped.
    AppVersion::OnUICommentDidClickDelegate callBackClick;

    static void Describe(engine::ClassBuilder<UIComment>& c);
    void Awake() override;
    void Start() override;
    void UpdateLanguage() override;

    void OnCellItemDidClick(UICellItemBase* item) override;
    static std::string GetDateString();
    // The share bridge reports here; the list shares nothing, so these do nothing.
    void InitAlert() {}
    void OnUIViewAlertFinished(UIViewAlert*, bool) {}
    void ShareDidFinish(const std::string&) {}
    void ShareDidFail(const std::string&) {}

private:
    void ReadStores();
};

/// A store of the list: its picture above its name.
class UICommentCellItem : public UICellItemBase {
public:
    /// The picture's share of the room above the name, so that neighbouring pictures keep apart.
    static constexpr float kPictureShare = 0.72f;
    /// Every name in the list is drawn at one size, set by the width the cells share (their width over this, within
    /// the two bounds), so that the longest names fit a narrow portrait cell and a wide one gets large letters.
    static constexpr float kWidthPerNameSize = 7.5f;
    static constexpr float kNameSizeMin = 24;
    static constexpr float kNameSizeMax = 40;

    engine::Ref<UIImage> imageItem;
    engine::Ref<UIText> textItem;

    static void Describe(engine::ClassBuilder<UICommentCellItem>& c);
    void Start() override;
    void UpdateItem(const UIListItems& list) override;
    void LayOut() override;

private:
    void Show(const ItemInfo& store);
    void FitPicture();
    void FitName();

    std::optional<ItemInfo> shown_;
};

void RegisterCommentClasses(engine::Registry& registry);
