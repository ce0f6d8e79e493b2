#pragma once
/// The rows of the settings list and of the language chooser: a title on a coloured plate, the plates cycling blue,
/// orange and yellow down the list. A settings row also shows the music or sound switch, or an arrow where a tap
/// leads on.
///
/// Not the lists (ui_setting_controller_base.h, ui_language.h), which give the rows their records.
///
///     item->UpdateItem(list);   // title, tag and plate from the record at item->index

#include <array>

#include "engine/scene/handle.h"
#include "ui/lists/ui_cell_item_base.h"

struct ItemInfo;
class UIButton;
class UIImage;
class UIText;

/// What both kinds of row share: the title and the plate.
class UITitleCellItem : public UICellItemBase {
public:
    /// Image keys of the row plates, by row index mod 3.
    static constexpr std::array<const char*, 3> strImageBg = {"SettingCellBgBlue", "SettingCellBgOringe",
                                                              "SettingCellBgYellow"};

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg;

    static void Describe(engine::ClassBuilder<UITitleCellItem>& c);
    void UpdateItem(const UIListItems& list) override;
};

/// A language row.
class UILanguageCellItem : public UITitleCellItem {
public:
    static void Describe(engine::ClassBuilder<UILanguageCellItem>& c) { c.Base<UITitleCellItem>(); }
};

class UISettingCellItem : public UITitleCellItem {
public:
    engine::Ref<UIImage> imageArrow;
    engine::Ref<UIButton> btnSwitch;

    static void Describe(engine::ClassBuilder<UISettingCellItem>& c);
    void Start() override;
    void UpdateItem(const UIListItems& list) override;

    /// The music and sound rows have a switch; the others an arrow.
    static bool IsShowSwitchButton(const ItemInfo& info);
    void ShowSwitchButton(bool isShow);
    void UpdateBtnSwitch(bool isSel);
    /// Flips the row's preference (starting or stopping the music) and shows the new state.
    void CellSwitchDidClick();
};
