/*
 * Fills list rows from the record at each row's index and answers taps on the row's switch.
 * Filling goes through the base class first, which sets the title, the plate and the row's tag;
 * the settings row then picks switch or arrow from the same record. The tag outlives the fill and
 * later decides which preference a switch tap flips. The switch's picture is read from the stored
 * preferences, on filling and after a tap.
 */
#include "screens/setting/ui_setting_cell_item.h"

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/util/item_info.h"
#include "engine/scene/log.h"
#include "screens/home/ui_home_base.h"
#include "screens/setting/ui_setting_controller_base.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

namespace {
constexpr float kSecondLayOut = 0.1f;
}  // namespace

void UITitleCellItem::Describe(engine::ClassBuilder<UITitleCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("textTitle", &UITitleCellItem::textTitle);
    c.Field("imageBg", &UITitleCellItem::imageBg);
}

void UITitleCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* info = ListRecord<ItemInfo>(list, index);
    if (!info) return;
    if (textTitle) textTitle->SetText(info->title);
    tagValue = info->tag;
    if (imageBg) {
        // The modulo keeps the subscript inside the three keys however long the list grows: row 4
        // takes 4 % 3 = 1, the orange plate.
        imageBg->keyImage = strImageBg[static_cast<size_t>(index) % strImageBg.size()];
        imageBg->UpdateImageByKey(imageBg->keyImage);
    }
}

void UISettingCellItem::Describe(engine::ClassBuilder<UISettingCellItem>& c) {
    c.Base<UITitleCellItem>();
    c.Field("imageArrow", &UISettingCellItem::imageArrow);
    c.Field("btnSwitch", &UISettingCellItem::btnSwitch);
    c.Handler("CellSwitchDidClick", &UISettingCellItem::CellSwitchDidClick);
}

void UISettingCellItem::Start() {
    UITitleCellItem::Start();
    LayOut();
    // A second pass 0.1 s after the first picks up sizes that settle only after the row has
    // started.
    Invoke(&UISettingCellItem::LayOut, kSecondLayOut);
}

bool UISettingCellItem::IsShowSwitchButton(const ItemInfo& info) {
    return info.tag == UISettingControllerBase::TAG_SETTING_BACKGROUND_MUSIC ||
           info.tag == UISettingControllerBase::TAG_SETTING_SOUND;
}

void UISettingCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* info = ListRecord<ItemInfo>(list, index);
    if (!info) return;
    // The base fill sets `tagValue`, which `CellSwitchDidClick` depends on.
    UITitleCellItem::UpdateItem(list);
    bool hasSwitch = IsShowSwitchButton(*info);
    ShowSwitchButton(hasSwitch);
    // Switch and arrow are both set on each fill, so a row refilled with another record keeps
    // nothing of the old one.
    if (imageArrow) imageArrow->SetVisible(!hasSwitch);
    if (info->tag == UISettingControllerBase::TAG_SETTING_BACKGROUND_MUSIC)
        UpdateBtnSwitch(Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC));
    if (info->tag == UISettingControllerBase::TAG_SETTING_SOUND)
        UpdateBtnSwitch(Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND));
    LayOut();
}

void UISettingCellItem::ShowSwitchButton(bool isShow) {
    if (btnSwitch) btnSwitch->SetVisible(isShow);
}

void UISettingCellItem::UpdateBtnSwitch(bool isSel) {
    if (btnSwitch) btnSwitch->UpdateSwitch(isSel);
}

void UISettingCellItem::CellSwitchDidClick() {
    engine::Log::Debug("CellSwitchDidClick");
    if (tagValue == UISettingControllerBase::TAG_SETTING_BACKGROUND_MUSIC) {
        UIHomeBase::ToggleMusic();
        // Shows what the toggle stored instead of inverting the picture, so the two cannot drift
        // apart.
        UpdateBtnSwitch(Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC));
    } else if (tagValue == UISettingControllerBase::TAG_SETTING_SOUND) {
        UIHomeBase::ToggleSound();
        UpdateBtnSwitch(Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND));
    }
}
