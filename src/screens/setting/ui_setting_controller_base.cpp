/*
 * Builds the settings rows as records and turns a row tap into its action. `UpdateItem` makes the
 * records and the row count, `LayOut` sizes the card from that count, and the grid then shows the
 * records, so a rebuild has to run in that order. Taps are told apart by the tag in the record,
 * not by position, because the first rows may be absent. Closing the language chooser leads back
 * through the stored language number to a full rebuild.
 */
#include "screens/setting/ui_setting_controller_base.h"

#include <algorithm>

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "app/util/item_info.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/version/app_version.h"
#include "screens/home/ui_home_base.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "screens/setting/ui_language.h"
#include "ui/alert/view_alert_manager.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/pop_view_controller.h"
#include "ui/widgets/title_plate.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
std::string Text(const char* key) {
    return Language::main().GetString(key);
}

ItemInfo Row(std::string title, int tag) {
    ItemInfo info;
    info.title = std::move(title);
    info.tag = tag;
    return info;
}
}  // namespace

void UISettingControllerBase::Describe(engine::ClassBuilder<UISettingControllerBase>& c) {
    c.Base<UITableViewControllerBase>();
    c.Field("objTableViewTemplate", &UISettingControllerBase::objTableViewTemplate);
    c.Field("objCard", &UISettingControllerBase::objCard);
    c.Field("textTitle", &UISettingControllerBase::textTitle);
    c.Field("imageBar", &UISettingControllerBase::imageBar);
    c.Field("btnBack", &UISettingControllerBase::btnBack);
    c.Handler("OnClickBtnBack", &UISettingControllerBase::OnClickBtnBack);
}

void UISettingControllerBase::Awake() {
    UITableViewControllerBase::Awake();
    heightCell = kHeightCell;
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(kItemTemplatePath);
    // The records come before the grid and the first layout, since both the row count and the
    // card's height derive from them.
    UpdateItem();
    SetGrid(1, kHeightCell);
    ReloadGrid(false);
}

void UISettingControllerBase::Start() {
    UITableViewControllerBase::Start();
    UIViewController* owner = controller();
    // Inside a navigation controller the view's own back button is hidden.
    if (btnBack && owner && owner->naviController) btnBack->SetVisible(false);
    LayOut();
    FitTitlePlate(imageBar.Get(), textTitle.Get());
    ReloadGrid(true);
    OnUIDidFinish(kFinishSeconds);
}

void UISettingControllerBase::LayOut() {
    if (objCard) {
        engine::Rect view = object().localRect();
        // Five rows want 5 * 160 + 170 = 970 and three want 650. In a view 1000 high the cap is
        // 900, so five rows get a card of 900 while three keep 650. The width works alike: a view
        // 1000 wide gives 880, one 1200 wide would give 1056 and is held at 940.
        float rows = static_cast<float>(numRows * heightCell) + kCardChrome;
        objCard->SetSizeDelta(
            {std::min(kCardMaxWidth, view.width * kCardWidthShare), std::min(rows, view.height * kCardHeightShare)});
    }
    // The base lays out after the card has its size, because the list stands inside the card.
    UITableViewControllerBase::LayOut();
}

void UISettingControllerBase::UpdateLanguage() {
    UITableViewControllerBase::UpdateLanguage();
    // A title in another language has another width, so the plate is fitted again after the base
    // has changed the texts.
    FitTitlePlate(imageBar.Get(), textTitle.Get());
}

// Starts from an empty list, so repeated calls never double the rows. The review state is asked
// anew on each call: the list has three rows before the review has ended and five afterwards.
// Titles are stored as finished text, which is why a language change needs this call and not just
// a redraw.
void UISettingControllerBase::UpdateItem() {
    listItem.clear();
    if (AppVersion::appCheckHasFinished()) {
        listItem.emplace_back(Row(Text("STR_SETTING_COMMENT"), TAG_SETTING_COMMENT));
        listItem.emplace_back(
            Row(Text("STR_SETTING_VERSION") + "(" + Common::GetAppVersion() + ")", TAG_SETTING_VERSION));
    }
    listItem.emplace_back(Row(Text("STR_SETTING_LANGUAGE"), TAG_SETTING_LANGUAGE));
    listItem.emplace_back(Row(Text("STR_SETTING_BACKGROUND_MUSIC"), TAG_SETTING_BACKGROUND_MUSIC));
    listItem.emplace_back(Row(Text("STR_SETTING_SOUND"), TAG_SETTING_SOUND));
    oneCellNum = 1;
    // With one cell to a row, the item count and the row count are the same number.
    totalItem = numRows = static_cast<int>(listItem.size());
}

void UISettingControllerBase::OnCellItemDidClick(UICellItemBase* item) {
    if (!item) return;
    switch (item->tagValue) {
        case TAG_SETTING_COMMENT:
            // The callback captures nothing of this view, so it does not matter whether the view
            // still exists once the gate is passed.
            ParentGateViewController::RunGated([] { AppVersion::main().GotoComment(); });
            break;
        case TAG_SETTING_VERSION:
            ShowVersion();
            break;
        case TAG_SETTING_LANGUAGE:
            ShowLanguage(true);
            break;
        default:
            // The music and sound rows answer through their switches.
            break;
    }
    // Runs for the built-in tags too, after their own action, so an override must check the tag
    // before acting.
    OnClickItem(item);
}

void UISettingControllerBase::ShowVersion() {
    AppVersion& version = AppVersion::main();
    // Asked once, so the message and the flag handed to the alert agree.
    bool due = version.appNeedUpdate();
    std::string msg = due ? version.strUpdateNote() : Text("STR_UIVIEWALERT_MSG_NEWEST_VERSION");
    ViewAlertManager::main().ShowFull(
        Text("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"), msg, Text("STR_UIVIEWALERT_YES"), Text("STR_UIVIEWALERT_NO"), due,
        STR_KEYNAME_VIEWALERT_UPDATE_VERSION,
        OnUIViewAlertFinishedDelegate(this, &UISettingControllerBase::OnUIViewAlertFinished));
}

void UISettingControllerBase::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // The same key and answer as the home screen's update alert.
    UIHomeBase::AnswerAlert(alert, isYes);
}

// Only opening is done here; false does nothing, as the chooser closes itself.
void UISettingControllerBase::ShowLanguage(bool isShow) {
    if (!isShow) return;
    PopUpManager* manager = PopUpManager::main();
    if (!manager) return;
    std::string appPath = std::string("App/Prefab/") + kLanguagePath;
    // The app's own template wins when it can be loaded; otherwise the shared one is used.
    std::string path = PrefabCache::main().Load(appPath) ? appPath : std::string("Common/Prefab/") + kLanguagePath;
    manager->Show<UILanguage>(
        path, engine::Delegate<void(UILanguage*)>(this, [](UILanguage*) { Log::Debug("UIViewAlert Open "); }),
        OnPopUpCloseDelegate(this, [this](UIViewPop*) { OnUILanguageDidClose(); }));
}

// The language is set before any text is fetched, since the title and the row records look their
// strings up in the current language. With nothing stored, language 0 is taken.
void UISettingControllerBase::OnUILanguageDidClose() {
    int lan = engine::Run::Current().prefs().GetInt(AppString::STR_KEY_LANGUAGE, 0);
    Language::main().SetLanguage(lan, true);
    if (textTitle) textTitle->SetText(Text("STR_SETTING"));
    FitTitlePlate(imageBar.Get(), textTitle.Get());
    Reload();
}

void UISettingControllerBase::Reload() {
    UpdateItem();
    LayOut();
    ReloadGrid(true);
}

void UISettingControllerBase::OnClickBtnBack() {
    // The cast yields null for any other kind of controller, and for none at all, and the call
    // then does nothing.
    if (auto* pop = dynamic_cast<PopViewController*>(controller())) pop->Close();
}

bool UISettingControllerBase::OnKeyBack() {
    OnClickBtnBack();
    // True in every case, also when there was no pop-up to close.
    return true;
}
