#pragma once
/// The coin shop: a full-screen list of ways to earn coins (watch a rewarded video, rate the game, share it) under
/// the coin balance. A finished video and each share credit the row's coins at once; rating opens the store page
/// and credits nothing. Nothing in the game opens it yet.
///
///     ShopViewController::main().Show(nullptr, nullptr);
///
/// Not the climb's shirt shop (games/climb), which unlocks shirts by video and keeps no coins.

#include <optional>
#include <string>

#include "app/util/item_info.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/handle.h"
#include "platform/ads/ad_kit_common.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/lists/ui_list_screen.h"

class UIImage;
class UIText;

/// A row of the shop: what it is (`id`), its place (`tag`), its title and the coins it grants.
struct ShopItemInfo : ItemInfo {
    int gold = 0;
};

class UIShop : public UIListScreen {
public:
    static constexpr const char* ID_GOLD_VIDEO = "id_gold_video";
    static constexpr const char* ID_GOLD_COMMENT = "id_gold_comment";
    static constexpr const char* ID_GOLD_SHARE = "id_gold_share";
    /// The preference that holds the date ("yyyy-MM-dd") of the last click on the rating row.
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";
    static constexpr int GOLD_VIDEO = 10;
    static constexpr int GOLD_COMMENT = 5;
    static constexpr int GOLD_SHARE = 5;
    static constexpr int kHeightCell = 256;
    /// On a wide screen the balance moves up beside the title, and the card narrows and rises, so that the rows,
    /// one to a row, all show without scrolling: the card's widest, its top, the list's inset in it, and where the
    /// balance plate sits against the card's top right corner.
    static constexpr float kCardWidthWide = 1320;
    static constexpr float kCardTopWide = 180;
    static constexpr float kListInsetWide = 36;
    static constexpr float kGoldAboveCardWide = 75;

    engine::Ref<engine::Image> imageGoldBg;
    engine::Ref<engine::Text> textGold;
    /// The coins of the row clicked last.
    int goldClickItem = 0;

    static void Describe(engine::ClassBuilder<UIShop>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;
    void OnApplicationPause(bool paused) override;

    void OnCellItemDidClick(UICellItemBase* item) override;
    void OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& text);
    void OnUIShareDidClick(const ItemInfo& item);
    /// Credits the coins of the row clicked last.
    void OnBuyFinish();
    /// Credits the clicked row's coins for a rating; nothing calls it, as a rating cannot be confirmed.
    void OnUICommentDidClick();
    void UpdateGold();
    void ShowShare();
    /// Listens for rewarded videos and loads the configured video source.
    void InitAd();
    static std::string GetDateString();

private:
    /// Where a part of the screen stands: its anchors, pivot and corners.
    struct Placement {
        glm::vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    };
    static Placement PlacementOf(const engine::GameObject& object);
    static void Place(engine::GameObject& object, const Placement& placement);

    void MakeRows();
    /// Card, list and balance as the template has them (tall) or as a wide screen wants them.
    void ArrangeFor(bool wide);

    /// The template's placements, for turning back to a tall screen; set on waking.
    std::optional<Placement> cardTall_, listTall_, goldTall_;
};

/// A row's look: its title on one of three coloured plates, in turn.
class UIShopCellItem : public UICellItemBase {
public:
    static constexpr const char* strImageBg[] = {"SettingCellBgBlue", "SettingCellBgOringe", "SettingCellBgYellow"};
    static constexpr const char* kIconVideo = "Common/UI/Icon/IconPlay";
    static constexpr const char* kIconComment = "Common/UI/Icon/IconStar";
    static constexpr const char* kIconShare = "Common/UI/Icon/IconShare";
    /// Seconds until the second layout pass, once the plate's picture has its size.
    static constexpr float kSecondLayOut = 0.2f;

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;
    /// A picture of what the row does, so that a child who cannot read yet still knows.
    engine::Ref<UIImage> imageIcon;
    bool isDisable = false;
    engine::Color colorDisable{0.4f, 0.4f, 0.4f, 1};

    static void Describe(engine::ClassBuilder<UIShopCellItem>& c);
    void Start() override;
    void UpdateItem(const UIListItems& list) override;
    /// Greys the title out, or gives it its usual colour.
    void SetDisable(bool value);

private:
    void Show(const ShopItemInfo& row);

    std::optional<ShopItemInfo> shown_;
    engine::Color colorNormal_ = engine::Color::White();
    bool hasColorNormal_ = false;
};
