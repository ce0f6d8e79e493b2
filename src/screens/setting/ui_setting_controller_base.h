#pragma once
/// The settings screen's view: a title plate, a back button and a one-column list of rows: rate the game and the
/// version (once the store review has ended), then the language, the music and the sound effects. The language row
/// opens the language chooser; when it closes, the screen takes the stored language again and rebuilds its rows.
///
/// Not the chooser (ui_language.h) nor the screen's controller (setting_view_controller.h).
///
///     SettingViewController::main().Show(nullptr, this);   // this hears of the close

#include "engine/scene/handle.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/back_key.h"

class UIButton;
class UIImage;
class UILanguage;
class UIText;
class UIViewAlert;

class UISettingControllerBase : public UITableViewControllerBase, public IBackKeyHandler {
public:
    enum SettingItemTag {
        TAG_SETTING_COMMENT = 0,
        TAG_SETTING_VERSION = 1,
        TAG_SETTING_LANGUAGE = 2,
        TAG_SETTING_BACKGROUND_MUSIC = 3,
        TAG_SETTING_SOUND = 4,
    };
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr const char* kItemTemplatePath = "Common/Prefab/Setting/UISettingCellItem";
    static constexpr const char* kLanguagePath = "Setting/UILanguage";
    static constexpr int kHeightCell = 160;
    /// The view reports that it is ready this long after its first frame.
    static constexpr float kFinishSeconds = 0.5f;
    /// The card: its widest, its share of the screen, and what it holds besides the rows (title, margins).
    static constexpr float kCardMaxWidth = 940;
    static constexpr float kCardWidthShare = 0.88f;
    static constexpr float kCardHeightShare = 0.9f;
    static constexpr float kCardChrome = 170;

    engine::Ref<engine::GameObject> objTableViewTemplate;
    /// The card that holds the list; it grows with the rows up to the room there is.
    engine::Ref<engine::GameObject> objCard;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    engine::Ref<UIButton> btnBack;

    static void Describe(engine::ClassBuilder<UISettingControllerBase>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;

    /// Rebuilds the row records for the review gate and the language of now.
    virtual void UpdateItem();
    /// Runs after every row click; for screens that add rows of their own.
    virtual void OnClickItem(UICellItemBase*) {}

    void OnCellItemDidClick(UICellItemBase* item) override;
    void ShowLanguage(bool isShow);
    void OnUILanguageDidClose();
    void OnClickBtnBack();
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
    bool OnKeyBack() override;

private:
    void ShowVersion();
    void Reload();
};
