/*
 * Runs the level selection screen, which shows the current place as a grid of numbered cells and
 * sends a click on to the game. Awake settles the cell template and target height, asks for the
 * place's name table and copies the parsed levels into listItem, and only then fills the grid.
 * Cells take their state from LevelManager's progress whenever they are updated, and that state
 * also decides whether a click counts. The name table can arrive late on the web, so the title is
 * drawn both when the load ends and on a language change.
 */
#include "screens/guanka/ui_guanka_controller.h"

#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "games/frame/game_manager.h"
#include "screens/level/level_manager.h"
#include "screens/level/level_parse_base.h"
#include "screens/level/level_screens.h"
#include "ui/layout/lay_out_util.h"
#include "ui/view/navi_view_controller.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {
struct GuankaState {
    int64_t tick = 0;
};
}  // namespace

// The cell.

UIGuankaCellItem::State UIGuankaCellItem::StateOf(int index, int finished) {
    // With finished = 2, levels 0 to 2 are Finished, 3 is Playing and 4 onwards are Locked. With
    // finished = -1, level 0 is Playing, so the first level is open before anything has been done.
    if (index > finished + 1) return State::Locked;
    if (index == finished + 1) return State::Playing;
    return State::Finished;
}

void UIGuankaCellItem::Describe(engine::ClassBuilder<UIGuankaCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("textTitle", &UIGuankaCellItem::textTitle);
    c.Field("imageBg", &UIGuankaCellItem::imageBg);
    c.Field("imageSel", &UIGuankaCellItem::imageSel);
    c.Field("imageIconLock", &UIGuankaCellItem::imageIconLock);
}

void UIGuankaCellItem::UpdateItem(const UIListItems&) {
    State state = StateOf(index, LevelManager::main().gameLevelFinish());
    // IsLock hands this flag to OnCellItemDidClick, so a cell takes clicks according to the
    // progress at its last update, not at the moment of the click.
    isItemLock = state == State::Locked;
    if (textTitle) {
        // Indexes start at 0 and the shown numbers at 1. Text, size and active flag are set in
        // every state, so a cell updated again after progress has moved on does not keep its old
        // look.
        textTitle->SetText(std::to_string(index + 1));
        textTitle->SetFontSize(height * kFontScale);
        textTitle->SetActive(state == State::Finished);
    }
    if (imageSel) imageSel->SetActive(false);
    const char* key = state == State::Locked ? kKeyLock : state == State::Playing ? kKeyPlaying : kKeyUnlock;
    if (imageBg) imageBg->UpdateImageByKey(key);
    LayOut();
}

// The view.

int64_t& UIGuankaController::tick() {
    // The reference leads into the current run's state, which lets OnCellItemDidClick store the
    // time through it.
    return engine::Run::Current().Main<GuankaState>().tick;
}

int UIGuankaController::CellSizeOfAppType(const std::string& appType) {
    bool large = appType == "drosk" || appType == "quillane" || appType == "morvish" || appType == "tendral";
    return large ? kCellSizeLarge : kCellSize;
}

// The strings are the names by which scene data reaches these members and the click handler, so
// changing one here means changing the templates that use it.
void UIGuankaController::Describe(engine::ClassBuilder<UIGuankaController>& c) {
    c.Base<UIGuankaBase>();
    c.Field("btnBack", &UIGuankaController::btnBack);
    c.Field("textTitle", &UIGuankaController::textTitle);
    c.Field("imageBar", &UIGuankaController::imageBar);
    c.Field("objEmpty", &UIGuankaController::objEmpty);
    c.Field("imagePlace", &UIGuankaController::imagePlace);
    c.Field("indexClick", &UIGuankaController::indexClick);
    c.Handler("OnClickBtnBack", &UIGuankaController::OnClickBtnBack);
}

void UIGuankaController::Awake() {
    UIGuankaBase::Awake();
    for (const char* path : {kItemApp, kItemAppCommon, kItemCommon}) {
        cellItemPrefab = CellTemplate::Load(path);
        if (cellItemPrefab) break;
    }
    heightCell = static_cast<int>(GetItemTemplateCellHeight());
    // The height is cut to an int, so a template height below 1 also counts as none and the app
    // type decides between 400 and 192. This has to be settled before UpdateTable, which fits the
    // grid from heightCell.
    if (heightCell == 0) heightCell = CellSizeOfAppType(Common::appType());
    LoadPlaceLanguage();
    // The parse comes before listGuanka is read. A null list leaves listItem empty.
    LevelManager::main().ParseGuanka();
    listItem.clear();
    if (const auto& levels = GameLevelParse::main().listGuanka) {
        for (const auto& level : *levels) listItem.emplace_back(level);
    }
    UpdateTable(false);
    ShowPlacePicture();
}

void UIGuankaController::Start() {
    UIGuankaBase::Start();
    // This does the reload that UpdateTable(false) in Awake left out.
    LayOut();
    OnUIDidFinish(0);
}

void UIGuankaController::LayOut() {
    UIGuankaBase::LayOut();
    UpdateTable(true);
}

void UIGuankaController::UpdateLanguage() {
    UIGuankaBase::UpdateLanguage();
    if (languagePlace) languagePlace->SetLanguage(Language::main().GetLanguage());
    ShowPlaceTitle();
}

bool UIGuankaController::OnKeyBack() {
    OnClickBtnBack();
    return true;
}

int UIGuankaController::ItemCount() const {
    return LevelManager::main().maxGuankaNum();
}

void UIGuankaController::UpdateTable(bool isReload) {
    // Every pass fits again from the last fitted size, so a rotation or a new window size regroups the cells.
    FitToCanvasWidth(heightCell);
    Log::Debug("uiguanka total:", ItemCount(), " oneCellNum=", oneCellNum, " heightCell=", heightCell);
    ReloadGrid(isReload);
    if (objEmpty) objEmpty->SetActive(totalItem == 0);
}

// The place's name.

void UIGuankaController::LoadPlaceLanguage() {
    std::string path = LevelScreens::PlaceLanguagePath();
    if (Common::isWeb()) {
        // The request is stored before Get starts it, because OnHttpRequestFinished drops a reply
        // from any request other than the one held here.
        httpReqLanguage = std::make_unique<HttpRequest>(
            HttpRequest::OnHttpRequestFinishedDelegate(this, &UIGuankaController::OnHttpRequestFinished));
        httpReqLanguage->Get(HttpRequest::GetWebUrlOfAsset(path));
        return;
    }
    bool exists = FileUtil::FileIsExistAsset(path);
    std::optional<HttpRequest::Bytes> data = exists ? FileUtil::ReadDataAuto(path) : std::nullopt;
    // The pointer leads into the local optional, so the receiver must parse the bytes during this
    // call and not keep them. A missing or unreadable file arrives as a failure with a null
    // pointer.
    OnGetLanguageFileDidFinish(exists && data, data ? &*data : nullptr, true);
}

void UIGuankaController::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
    if (req != httpReqLanguage.get()) return;
    OnGetLanguageFileDidFinish(isSuccess && data, data, false);
}

void UIGuankaController::OnGetLanguageFileDidFinish(bool isSuccess, const HttpRequest::Bytes* data, bool) {
    // After a failed load languagePlace stays as it was, and the title step below still runs.
    if (isSuccess && data) languagePlace = LevelScreens::ParsePlaceLanguage(*data);
    Log::Debug("LevelManager.main.placeTotal=", LevelManager::main().placeTotal(),
               " idx=", LevelManager::main().placeLevel);
    ShowPlaceTitle();
}

void UIGuankaController::ShowPlaceTitle() {
    LevelManager& levels = LevelManager::main();
    const ItemInfo* place = levels.GetPlaceItemInfo(levels.placeLevel);
    if (!place || !languagePlace || !textTitle) return;
    Log::Debug("place title key=", place->title);
    // A place the table does not name keeps the template's title, as it does when there is no table at all.
    if (!languagePlace->IsContainsKey(place->title)) return;
    textTitle->SetText(languagePlace->GetString(place->title));
}

void UIGuankaController::ShowPlacePicture() {
    LevelManager& levels = LevelManager::main();
    if (imagePlace) LevelScreens::ShowPlacePicture(*imagePlace, levels.GetPlaceItemInfo(levels.placeLevel));
}

// Clicks.

void UIGuankaController::OnCellItemDidClick(UICellItemBase* item) {
    // A locked cell leaves before the time is stored, so tick() holds the time of the last
    // accepted click.
    if (!item || item->IsLock()) return;
    tick() = Common::GetCurrentTimeMs();
    const ItemInfo* level = ListRecord<ItemInfo>(listItem, item->index);
    if (level) {
        indexClick = item->index;
        if (level->isAd) LevelScreens::ShowEntryAd();
    }
    GotoGame(item->index);
}

void UIGuankaController::GotoGame(int index) {
    // The level is set before either route is taken, so the screen that opens finds it already
    // chosen. With no toController the game manager opens the game; otherwise that controller goes
    // onto the owner's navigation stack.
    LevelManager::main().SetGameLevel(index);
    UIViewController* owner = controller();
    UIViewController* next = GuankaViewController::main().toController;
    if (!next) {
        GameManager::main().GotoGame(owner);
        return;
    }
    if (owner && owner->naviController) owner->naviController->Push(next);
}

void UIGuankaController::OnClickBtnBack() {
    LevelScreens::GoBack(*this);
}

void UIGuankaController::ShowParentGate() {
    LevelScreens::ShowParentGate();
}
