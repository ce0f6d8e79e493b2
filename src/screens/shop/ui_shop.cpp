/*
 * Offers ways to earn coins as rows and adds the tapped row's coins to the stored balance. A tap
 * notes the row's coins in `goldClickItem` and starts a video, a share or a rating; `OnBuyFinish`
 * later pays the noted amount, since the callbacks carry none. The view also has two arrangements,
 * tall and wide, both worked out from the placements that `Awake` records from the template. Rows
 * keep finished texts, so a language change makes them again.
 */
#include "screens/shop/ui_shop.h"

#include <algorithm>
#include <memory>

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ad_bridges.h"
#include "platform/ads/ad_config.h"
#include "platform/share/share.h"
#include "platform/version/app_version.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "screens/share/share_view_controller.h"
#include "ui/view/ui_root.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;
using Quorvat::AdKit::AdConfig;
using Quorvat::AdKit::AdConfigParser;
using Quorvat::AdKit::AdVideo;

namespace {
/// A row's title: its language text with "xxx" replaced by its coins.
std::string RowTitle(const char* key, int gold) {
    return Language::main().GetReplaceString(key, "xxx", std::to_string(gold));
}
}  // namespace

void UIShop::Describe(engine::ClassBuilder<UIShop>& c) {
    c.Base<UIListScreen>();
    c.Field("imageGoldBg", &UIShop::imageGoldBg);
    c.Field("textGold", &UIShop::textGold);
}

void UIShop::Awake() {
    UIListScreen::Awake();
    // The template's placements are recorded before any layout moves the parts. `ArrangeFor` does
    // nothing unless all three were recorded.
    if (objCard) cardTall_ = PlacementOf(*objCard);
    if (tableView && tableView->object().parent()) listTall_ = PlacementOf(*tableView->object().parent());
    if (imageGoldBg) goldTall_ = PlacementOf(imageGoldBg->object());
    InitAd();
    MakeRows();
    SetGrid(1, kHeightCell);
}

void UIShop::MakeRows() {
    listItem.clear();
    auto add = [this](const char* id, const char* key, int gold) {
        ShopItemInfo row;
        row.id = id;
        row.gold = gold;
        row.title = RowTitle(key, gold);
        // The tag is the list's size before the append, so it equals the row's index. Without the
        // comment row the share row gets 1 instead of 2, which is why taps are told apart by id.
        row.tag = static_cast<int>(listItem.size());
        listItem.emplace_back(row);
    };
    add(ID_GOLD_VIDEO, "STR_SHOP_GOLD_VIDEO_TITLE", GOLD_VIDEO);
    // Huawei's store rates through its own app, which this row cannot reach.
    if (!(Common::isAndroid() && Config::main().channel() == "huawei")) {
        add(ID_GOLD_COMMENT, "STR_SHOP_GOLD_COMMENT_TITLE", GOLD_COMMENT);
    }
    if (Config::main().isHaveShare()) add(ID_GOLD_SHARE, "STR_SHOP_GOLD_SHARE_TITLE", GOLD_SHARE);
}

void UIShop::Start() {
    UIListScreen::Start();
    ReloadGrid(true);
    // The balance is written before the layout, because the layout places the plate by the width
    // fitted to its text.
    UpdateGold();
    LayOut();
}

void UIShop::LayOut() {
    glm::vec2 canvas = UIRoot::SizeCanvas();
    // A square canvas counts as tall.
    ArrangeFor(canvas.x > canvas.y);
    UIListScreen::LayOut();
}

UIShop::Placement UIShop::PlacementOf(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.rect();
    if (!rect) return {};
    // Offsets mean something only together with their anchors, so all five values are kept as one.
    return {rect->anchorMin, rect->anchorMax, rect->pivot, object.offsetMin(), object.offsetMax()};
}

void UIShop::Place(engine::GameObject& object, const Placement& placement) {
    // Anchors and pivot go first and the offsets last, since offsets are measured from the
    // anchors.
    object.SetAnchors(placement.anchorMin, placement.anchorMax);
    object.SetPivot(placement.pivot);
    object.SetOffsetMin(placement.offsetMin);
    object.SetOffsetMax(placement.offsetMax);
}

// Works from the recorded tall placements on each call, so turning the screen back and forth adds
// up no error.
void UIShop::ArrangeFor(bool wide) {
    if (!cardTall_ || !listTall_ || !goldTall_ || !objCard || !imageGoldBg || !tableView) return;
    engine::GameObject* list = tableView->object().parent();
    if (!list) return;
    if (!wide) {
        Place(*objCard, *cardTall_);
        Place(*list, *listTall_);
        // The plate keeps the width that fits its text.
        Placement gold = *goldTall_;
        // Only the centre of the recorded plate is used, and the current size is laid around it.
        // Recorded offsets of -150 and 150 have their centre at 0, so a plate now 360 wide runs
        // from -180 to 180.
        glm::vec2 fitted = imageGoldBg->object().rect()->sizeDelta;
        glm::vec2 centre = (gold.offsetMin + gold.offsetMax) / 2.0f;
        gold.offsetMin = centre - fitted / 2.0f;
        gold.offsetMax = centre + fitted / 2.0f;
        Place(imageGoldBg->object(), gold);
        return;
    }
    float width = objCard->parent() ? objCard->parent()->localRect().width : UIRoot::SizeCanvas().x;
    // Centres a card of the wide width but never goes closer to the sides than the template does.
    // For a card width of 1000 and a template inset of 40, a parent 1600 wide gives max(40, 300) =
    // 300, and one 1040 wide gives max(40, 20) = 40.
    float side = std::max(cardTall_->offsetMin.x, (width - kCardWidthWide) / 2);
    // The bottom edge stays as it is; the sides and the top get new offsets. The right and top
    // ones are negative because they point inwards.
    Place(*objCard, {cardTall_->anchorMin,
                     cardTall_->anchorMax,
                     cardTall_->pivot,
                     {side, objCard->offsetMin().y},
                     {-side, -kCardTopWide}});
    // The side insets stay the template's; top and bottom share one inset.
    Place(*list, {listTall_->anchorMin,
                  listTall_->anchorMax,
                  listTall_->pivot,
                  {listTall_->offsetMin.x, kListInsetWide},
                  {listTall_->offsetMax.x, -kListInsetWide}});
    // Its right end against the card's right edge, level with the title above the card.
    glm::vec2 size = imageGoldBg->object().rect()->sizeDelta;
    // Pivot at its right end, so that a new balance widens it leftwards.
    Place(
        imageGoldBg->object(),
        {{1, 1}, {1, 1}, {1, 0.5f}, {-size.x, kGoldAboveCardWide - size.y / 2}, {0, kGoldAboveCardWide + size.y / 2}});
}

void UIShop::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    // New titles must be in the records before the grid reads them. The balance carries a
    // translated word too, so it is written again afterwards.
    MakeRows();
    ReloadGrid(true);
    UpdateGold();
}

void UIShop::OnApplicationPause(bool paused) {
    Log::Debug("UIShop OnApplicationPause pauseStatus=", paused);
    // Back from the store or a share: the rows may read differently now.
    if (!paused) ReloadGrid(true);
}

// The outcome listener is set only when the ad object exists, while the video type and its source
// are set in either case, the type first.
void UIShop::InitAd() {
    if (AdKitCommon* ads = AdKitCommon::main()) {
        ads->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &UIShop::OnAdKitAdVideoFinish);
    }
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    AdVideo::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO));
}

void UIShop::UpdateGold() {
    if (!textGold) return;
    textGold->SetText(Language::main().GetString("STR_GOLD") + ":" + std::to_string(Common::gold()));
    // Fitted after the text is set, because a balance with more digits needs a wider plate. The
    // leading :: picks the function at global scope.
    if (imageGoldBg) ::FitTitlePlate(imageGoldBg->object(), *textGold);
}

void UIShop::OnCellItemDidClick(UICellItemBase* item) {
    const ShopItemInfo* row = item ? ListRecord<ShopItemInfo>(listItem, item->index) : nullptr;
    if (!row) return;
    // Noted before any action starts, since the outcome arrives in another call that does not know
    // the row.
    goldClickItem = row->gold;
    if (row->id == ID_GOLD_VIDEO) {
        if (AdKitCommon* ads = AdKitCommon::main()) {
            // Set again just before showing, so the outcome comes here even if another listener
            // took the slot after `InitAd`.
            ads->callbackAdVideoFinish = AdKitCommon::OnAdKitFinishDelegate(this, &UIShop::OnAdKitAdVideoFinish);
            ads->ShowAdVideo();
        }
        // In the editor the coins are paid at once, without waiting for an outcome.
        if (Common::isEditor()) OnBuyFinish();
    } else if (row->id == ID_GOLD_SHARE) {
        ShowShare();
    } else if (row->id == ID_GOLD_COMMENT) {
        // The date is taken at the tap, not when the gate is passed. The callback holds only that
        // text and nothing of the view, so it can run after the shop has closed.
        ParentGateViewController::RunGated([date = GetDateString()] {
            engine::Run::Current().prefs().SetString(KEY_HAS_COMMENT, date);
            AppVersion::main().GotoComment();
        });
    }
}

void UIShop::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string&) {
    // The listener hears other ad types and states as well; only a video that ended in success
    // pays.
    if (type == AdKitCommon::AdType::VIDEO && status == AdKitCommon::AdStatus::SUCCESFULL) OnBuyFinish();
}

void UIShop::OnBuyFinish() {
    // Stored first, because `UpdateGold` reads the balance back: 100 coins and a row worth 30 show
    // 130.
    Common::gold(Common::gold() + goldClickItem);
    UpdateGold();
}

void UIShop::OnUICommentDidClick() {
    OnBuyFinish();
}

void UIShop::ShowShare() {
    ShareViewController::ShowPickerGated(OnUIShareDidClickDelegate(this, &UIShop::OnUIShareDidClick));
}

void UIShop::OnUIShareDidClick(const ItemInfo& item) {
    Language& language = Language::main();
    Share::main().ShareWeb(item.source, language.GetString("UIMAIN_SHARE_TITLE"),
                           language.GetString("UIMAIN_SHARE_DETAIL"), Config::main().shareAppUrl());
    // The coins come with the pick itself, as soon as the share call returns.
    OnBuyFinish();
}

std::string UIShop::GetDateString() {
    return Common::GetDateString();
}

// Rows.

void UIShopCellItem::Describe(engine::ClassBuilder<UIShopCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("imageBg", &UIShopCellItem::imageBg);
    c.Field("textTitle", &UIShopCellItem::textTitle);
    c.Field("imageIcon", &UIShopCellItem::imageIcon);
}

void UIShopCellItem::Start() {
    UICellItemBase::Start();
    // An item made while its row waited for reuse was filled before its widgets woke, which put their template
    // values back.
    if (shown_) Show(*shown_);
}

void UIShopCellItem::UpdateItem(const UIListItems& list) {
    const ShopItemInfo* row = ListRecord<ShopItemInfo>(list, index);
    if (!row) return;
    // A copy and not a pointer, because `MakeRows` empties the list while `Start` may still need
    // the row.
    shown_ = *row;
    Show(*row);
}

void UIShopCellItem::Show(const ShopItemInfo& row) {
    if (textTitle) textTitle->SetText(row.title);
    if (imageBg) imageBg->UpdateImageByKey(strImageBg[index % std::size(strImageBg)]);
    if (imageIcon) {
        // An id that is neither share nor comment gets the video icon.
        const char* icon = row.id == UIShop::ID_GOLD_SHARE     ? kIconShare
                           : row.id == UIShop::ID_GOLD_COMMENT ? kIconComment
                                                               : kIconVideo;
        imageIcon->UpdateImage(icon);
    }
    LayOut();
    // Laid out now and once more after a delay, for sizes that are not final yet.
    Invoke(&UIShopCellItem::LayOut, kSecondLayOut);
}

void UIShopCellItem::SetDisable(bool value) {
    isDisable = value;
    if (!textTitle) return;
    // The normal colour is recorded on the first call, before it is overwritten. Recording it on
    // each call would take the disabled colour for the normal one after disabling twice. Without a
    // title only the flag changes, and the colour is left for a later call.
    if (!hasColorNormal_) {
        colorNormal_ = textTitle->color();
        hasColorNormal_ = true;
    }
    textTitle->SetColor(isDisable ? colorDisable : colorNormal_);
}
