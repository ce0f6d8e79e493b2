/*
 * Fills a grid with the parsed place list and turns a click on a cell into a push of the next
 * screen. Awake loads the cell template and the records, fits the grid and draws it; later layouts
 * refit it only when the canvas width has changed. A click passes from OnCellItemDidClick, which
 * may show an ad, to GotoNext, which records the chosen index in the shared LevelManager and picks
 * the screen to push.
 */
#include "screens/place/ui_place_controller.h"

#include <cmath>

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/sound/audio_play.h"
#include "engine/scene/log.h"
#include "games/frame/game_view_controller.h"
#include "screens/guanka/guanka_view_controller.h"
#include "screens/level/level_manager.h"
#include "screens/level/level_screens.h"
#include "ui/layout/lay_out_util.h"
#include "ui/view/navi_view_controller.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

void UIPlaceCellItem::Describe(engine::ClassBuilder<UIPlaceCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("textTitle", &UIPlaceCellItem::textTitle);
    c.Field("imageBg", &UIPlaceCellItem::imageBg);
    c.Field("imageIcon", &UIPlaceCellItem::imageIcon);
}

void UIPlaceCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* place = ListRecord<ItemInfo>(list, index);
    // An index without a record leaves the cell as it was.
    if (!place) return;
    if (textTitle) textTitle->SetActive(false);
    if (imageBg) LevelScreens::ShowPlacePicture(*imageBg, place);
    // The badge needs an ad place, and is held back on iOS when the configuration reports
    // isNoIDFASDK. An ad place elsewhere shows it; a place without an ad never does.
    if (imageIcon) {
        bool badge = place->isAd && !(Common::isiOS() && Config::main().isNoIDFASDK());
        imageIcon->SetActive(badge);
        if (badge) imageIcon->UpdateImageByKey(kKeyBadge);
    }
    LayOut();
}

// Names are compared with case: "Yarrowin" gives 360 and "drosk" gives 400, while "yarrowin" would
// fall through to 512.
int UIPlaceController::CellSizeOfAppType(const std::string& appType) {
    if (appType == "drosk" || appType == "quillane" || appType == "morvish") return kCellSizeLarge;
    if (appType == "Yarrowin") return kCellSizeYarrowin;
    return kCellSize;
}

void UIPlaceController::Describe(engine::ClassBuilder<UIPlaceController>& c) {
    c.Base<UIPlaceBase>();
    c.Field("btnBack", &UIPlaceController::btnBack);
    c.Field("textTitle", &UIPlaceController::textTitle);
    c.Field("imageBar", &UIPlaceController::imageBar);
    c.Field("indexClick", &UIPlaceController::indexClick);
    c.Handler("OnClickBtnBack", &UIPlaceController::OnClickBtnBack);
}

void UIPlaceController::Awake() {
    UIPlaceBase::Awake();
    cellItemPrefab = CellTemplate::Load(kItemAppCommon);
    // The shared template is tried only when the app has none of its own.
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(kItemCommon);
    listItem.clear();
    for (const auto& place : LevelManager::main().ParsePlaceList()) listItem.emplace_back(place);
    languagePlace = LevelScreens::LoadPlaceLanguage();
    // The records must be in listItem and the cell size fitted before the grid is drawn from them.
    FitGrid();
    ReloadGrid(false);
}

void UIPlaceController::Start() {
    UIPlaceBase::Start();
    LayOut();
    OnUIDidFinish(kFinishDelay);
}

void UIPlaceController::LayOut() {
    UIPlaceBase::LayOut();
    // FitGrid stores the width it used, so a layout at the same width stops here and the cells are
    // not rebuilt. The call from Start ends here too unless the width has changed since Awake.
    if (LayOutUtil::CanvasSize().x == widthFitted_) return;
    FitGrid();
    ReloadGrid(true);
}

void UIPlaceController::FitGrid() {
    // Always from the target size, never from the last fitted one, so that turning the screen and turning it back
    // ends where it began.
    widthFitted_ = LayOutUtil::CanvasSize().x;
    FitToCanvasWidth(CellSizeOfAppType(Common::appType()));
    Log::Debug("uiplace total:", listItem.size(), " oneCellNum=", oneCellNum, " heightCell=", heightCell);
}

bool UIPlaceController::OnKeyBack() {
    OnClickBtnBack();
    return true;
}

void UIPlaceController::OnClickBtnBack() {
    LevelScreens::GoBack(*this);
}

void UIPlaceController::ShowParentGate() {
    LevelScreens::ShowParentGate();
}

void UIPlaceController::OnCellItemDidClick(UICellItemBase* item) {
    // UIPlaceCellItem::IsLock returns false, so places built from that class pass this test.
    if (!item || item->IsLock()) return;
    indexClick = item->index;
    const ItemInfo* place = ListRecord<ItemInfo>(listItem, item->index);
    if (place && place->isAd) LevelScreens::ShowEntryAd();
    GotoNext(item->index);
}

void UIPlaceController::GotoNext(int index) {
    // Set before any screen is chosen, so the index is recorded even when there is no navigation
    // controller and the method returns early.
    LevelManager::main().placeLevel = index;
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayBtnSound();
    UIViewController* owner = controller();
    if (!owner || !owner->naviController) return;
    // This app type has no level list step: the levels are parsed here, before the game is pushed.
    if (Common::appType() == kAppTypeGame) {
        LevelManager::main().ParseGuanka();
        owner->naviController->Push(&GameViewController::main());
        return;
    }
    // A target already set on the owner wins, and the level list's indexPlace is then left alone.
    // Without one, the level list gets the clicked index before it is pushed.
    UIViewController* target = owner->toController;
    if (!target) {
        GuankaViewController::main().indexPlace = index;
        target = &GuankaViewController::main();
    }
    target->fromController = owner;
    owner->naviController->Push(target);
}
