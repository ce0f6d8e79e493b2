/*
 * Turns the configured platforms into records and shows them as a centred grid. `Awake` builds the
 * records, remembers the template's side insets and only then sets up the grid; each later layout
 * works out the list's frame from those remembered insets. A tap finds its record by the item's
 * index and goes to the listener or, without one, straight to the share layer. Platform names are
 * text inside the records, so a language change rebuilds them all.
 */
#include "screens/share/ui_share.h"

#include <algorithm>
#include <cctype>

#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/util/item_info.h"
#include "engine/scene/log.h"
#include "platform/share/share.h"
#include "screens/share/share_view_controller.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
std::string Upper(std::string text) {
    // The parameter is an unsigned char because `toupper` is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void UIShare::Describe(engine::ClassBuilder<UIShare>& c) {
    c.Base<UIListScreen>();
    c.Field("objTopBar", &UIShare::objTopBar);
    c.Field("objTableViewTemplate", &UIShare::objTableViewTemplate);
    c.Field("strShareTitle", &UIShare::strShareTitle);
    c.Field("strShareDetail", &UIShare::strShareDetail);
    c.Field("strSharPic", &UIShare::strSharPic);
    c.Field("strShareUrl", &UIShare::strShareUrl);
    c.Message("ShareDidFinish", &UIShare::ShareDidFinish);
    c.Message("ShareDidFail", &UIShare::ShareDidFail);
}

void UIShare::Awake() {
    UIListScreen::Awake();
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(kCellItemPath);
    // The share layer reports the outcome to this view's object.
    Share::main().SetObjectInfo(object().name);
    BuildList();
    if (objTableViewTemplate) {
        // Read once, before `CentreShortRow` overwrites the offsets; reading them later would add
        // the centring to itself at each layout. The right offset is negative for an inset, so -20
        // is kept as 20.
        listInsetLeft_ = objTableViewTemplate->offsetMin().x;
        listInsetRight_ = -objTableViewTemplate->offsetMax().x;
    }
    SetGrid(kItemsPerRow, kRowHeight);
    ReloadGrid(false);
}

void UIShare::LayOut() {
    // The frame is narrowed first, so that the base lays the list out in its final width.
    CentreShortRow();
    UIListScreen::LayOut();
}

// Sizes an item as if the row were full, then shares the unused width between both sides. With
// 1000 of room, a gap of 20 and three platforms, an item is (1000 - 60) / 4 = 235 wide, the row
// uses 705 + 40 = 745, and each side gains 127.5. Four platforms or more use the full width, which
// restores the template's insets.
void UIShare::CentreShortRow() {
    if (!objTableViewTemplate || !objTableViewTemplate->parent()) return;
    engine::GameObject& list = *objTableViewTemplate;
    float width = list.parent()->localRect().width;
    // An empty list counts as one column, so the grid never gets zero.
    int perRow = std::clamp(static_cast<int>(listItem.size()), 1, kItemsPerRow);
    float full = width - listInsetLeft_ - listInsetRight_;
    float item = (full - UICellBase::kItemSpace * (kItemsPerRow - 1)) / kItemsPerRow;
    float used = item * static_cast<float>(perRow) + UICellBase::kItemSpace * static_cast<float>(perRow - 1);
    float left = listInsetLeft_ + (full - used) / 2;
    float right = listInsetRight_ + (full - used) / 2;
    list.SetOffsetMin({left, list.offsetMin().y});
    list.SetOffsetMax({-right, list.offsetMax().y});
    // The grid is set again only when the number of columns changes.
    if (perRow != oneCellNum) SetGrid(perRow, kRowHeight);
}

void UIShare::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    BuildList();
    ReloadGrid(true);
}

void UIShare::BuildList() {
    listItem.clear();
    const Language& language = Language::main();
    for (const SharePlatformInfo& platform : Config::main().listSharePlatform) {
        ItemInfo info;
        info.source = platform.source;
        // The text key is made from the platform's name, so "abc" looks up SHARE_TITLE_ABC; a new
        // platform needs such a text and an icon named after it.
        info.title = language.GetString("SHARE_TITLE_" + Upper(platform.source));
        info.pic = kIconPathStart + platform.source;
        listItem.emplace_back(std::move(info));
    }
}

void UIShare::OnCellItemDidClick(UICellItemBase* item) {
    const ItemInfo* info = item ? ListRecord<ItemInfo>(listItem, item->index) : nullptr;
    if (!info) return;
    if (callBackClick) {
        // A listener replaces the view's own sharing, so one pick never shares twice.
        callBackClick(*info);
        return;
    }
    Share::main().ShareWeb(info->source, strShareTitle, strShareDetail, strShareUrl);
}

std::string UIShare::GetDateString() {
    return Common::GetDateString();
}

void UIShareCellItem::Describe(engine::ClassBuilder<UIShareCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("imageItem", &UIShareCellItem::imageItem);
    c.Field("textItem", &UIShareCellItem::textItem);
}

void UIShareCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* info = ListRecord<ItemInfo>(list, index);
    if (!info) return;
    if (textItem) {
        textItem->SetText(info->title);
        if (textItem->title) textItem->title->color = AppRes::colorTitle;
    }
    if (!imageItem) return;
    imageItem->UpdateImage(info->pic);
    const auto& texture = imageItem->texture;
    // A missing or empty picture ends here, as its sides are divisors below.
    if (!texture || texture->width() == 0 || texture->height() == 0) return;
    // The icon fills the item's visible place above its name.
    engine::Rect content = objContent ? objContent->localRect() : object().localRect();
    float titleHeight = textItem ? textItem->object().localRect().height : 0;
    float textureWidth = static_cast<float>(texture->width());
    float textureHeight = static_cast<float>(texture->height());
    Log::Debug(" rctranContent.RECT=", content.width, "x", content.height, " width=", width, " height=", height,
               "w =", textureWidth);
    // The smaller ratio keeps the whole icon inside without distorting it. In a place of 240 x 260
    // with a title 60 high, a 100 x 100 picture gets min(2.4, 2.0) = 2.
    float s = std::min(content.width / textureWidth, (content.height - titleHeight) / textureHeight);
    engine::GameObject& icon = imageItem->object();
    icon.SetLocalScale({s, s, 1});
    // Raised by half the title's height, so the icon is centred in what the title leaves free.
    icon.SetAnchoredPosition({0, titleHeight * 0.5f});
}
