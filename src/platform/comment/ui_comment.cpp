/*
 * Shows the configured stores as a grid and sends the player to the one tapped. Awake sets the
 * grid's shape and ReadStores fills listItem, then Start draws it; a change of language repeats
 * the reading and the drawing. Each cell keeps a copy of its store, and fits the name and the
 * picture to its own size whenever it is laid out.
 */
#include "platform/comment/ui_comment.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "engine/render/texture2d.h"
#include "engine/scene/log.h"
#include "platform/share/share.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
// The lambda takes unsigned char because toupper is undefined for the negative values that a plain
// char can hold.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void UIComment::Describe(engine::ClassBuilder<UIComment>& c) {
    c.Base<UIListScreen>();
    c.Field("objTopBar", &UIComment::objTopBar);
    c.Field("objTableViewTemplate", &UIComment::objTableViewTemplate);
    c.Message("ShareDidFinish", &UIComment::ShareDidFinish);
    c.Message("ShareDidFail", &UIComment::ShareDidFail);
}

void UIComment::Awake() {
    UIListScreen::Awake();
    Share::main().SetObjectInfo(object().name);
    SetGrid(kItemsPerRow, kHeightCell);
    ReadStores();
}

// Title and picture are both derived from the source: "abc" gives the text key "COMMENT_ABC" and
// the picture "Common/UI/Comment/icon_abc". The source itself is not altered, so reading again
// after a change of language works.
void UIComment::ReadStores() {
    listItem.clear();
    // The configuration's records themselves, so that what the list writes on them stays for the run.
    for (ItemInfo& store : Config::main().listAppStore) {
        store.title = Language::main().GetString(kTitlePrefix + UpperCase(store.source));
        store.pic = kPicPrefix + store.source;
        listItem.emplace_back(store);
    }
}

void UIComment::Start() {
    UIListScreen::Start();
    ReloadGrid(true);
}

void UIComment::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    ReadStores();
    ReloadGrid(true);
}

// The pointer given to the callback is to a local copy, valid only during the call; a receiver
// that needs the store later must copy it.
void UIComment::OnCellItemDidClick(UICellItemBase* item) {
    const ItemInfo* store = item ? ListRecord<ItemInfo>(listItem, item->index) : nullptr;
    if (!store) return;
    // A copy: the callback may close the list, and with it the records it holds.
    ItemInfo chosen = *store;
    callBackClick(&chosen);
    AppVersion::main().DoComment(chosen);
}

std::string UIComment::GetDateString() {
    return Common::GetDateString();
}

// Items.

void UICommentCellItem::Describe(engine::ClassBuilder<UICommentCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("imageItem", &UICommentCellItem::imageItem);
    c.Field("textItem", &UICommentCellItem::textItem);
}

void UICommentCellItem::Start() {
    UICellItemBase::Start();
    // An item made while its row waited for reuse was filled before its widgets woke, which put their template
    // values back.
    if (shown_) Show(*shown_);
}

void UICommentCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* store = ListRecord<ItemInfo>(list, index);
    if (!store) return;
    shown_ = *store;
    Show(*store);
}

// The layout comes last, since FitPicture measures the sprite that the item holds by then.
void UICommentCellItem::Show(const ItemInfo& store) {
    if (textItem) {
        textItem->SetText(store.title);
        textItem->SetColor(AppRes::colorTitle);
    }
    if (imageItem) imageItem->UpdateImage(store.pic);
    LayOut();
}

void UICommentCellItem::LayOut() {
    UICellItemBase::LayOut();
    FitName();
    FitPicture();
}

// A width of 240 gives 240 / 7.5 = 32; 150 gives 20, raised to 24; 450 gives 60, cut to 40. The
// floor keeps the size whole.
void UICommentCellItem::FitName() {
    if (!textItem || !textItem->title || width <= 0) return;
    textItem->title->fontSize = std::floor(std::clamp(width / kWidthPerNameSize, kNameSizeMin, kNameSizeMax));
}

// Scales the picture evenly to fit the room above the name. In a cell of 270 by 384 with a text
// height of 84, a 200 by 200 picture gets 0.72 * min(1.35, 1.5) = 0.972, and is shifted by 42 to
// centre it in that room. A sprite without width or height is left alone before the division.
void UICommentCellItem::FitPicture() {
    if (!imageItem || !imageItem->image || !imageItem->image->sprite) return;
    const engine::Sprite& picture = *imageItem->image->sprite;
    float textHeight = textItem ? textItem->object().localRect().height : 0;
    if (picture.width <= 0 || picture.height <= 0) return;
    engine::GameObject& shown = imageItem->object();
    shown.SetSizeDelta({picture.width, picture.height});
    float s = kPictureShare * std::min(width / picture.width, (height - textHeight) / picture.height);
    shown.SetLocalScale({s, s, 1});
    shown.SetAnchoredPosition({0, textHeight / 2});
    Log::Debug(" rctranContent.RECT=", object().localRect().width, "x", object().localRect().height);
}

void RegisterCommentClasses(engine::Registry& registry) {
    registry.Add<UIComment>("UIComment");
    registry.Add<UICommentCellItem>("UICommentCellItem");
}
