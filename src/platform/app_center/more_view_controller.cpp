/*
 * Runs a pop-up list of apps, from building the view to opening the app that is tapped. The
 * controller loads the prefab in Init and makes a view from it at each load. That view sets up an
 * empty grid in Awake and starts the download in Start; the parser's reply fills listApp and
 * listItem in the same order, so a cell's index picks the same app in both. Cells fetch their own
 * icons, and a tap goes out through AppCenterLink.
 */
#include "platform/app_center/more_view_controller.h"

#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/device.h"
#include "app/language/language.h"
#include "app/resources/load_texture.h"
#include "app/resources/prefab_cache.h"
#include "engine/render/texture2d.h"
#include "engine/scene/log.h"
#include "platform/app_center/app_center_link.h"
#include "platform/app_center/more_app_parser.h"
#include "ui/actions/animate_common.h"
#include "ui/alert/ui_view_loading.h"

using engine::Log;

// The controller.

void MoreViewController::Init() {
    uiMoreAppPrefab = PrefabCache::main().Load<UIMoreAppController>(kPrefab);
}

void MoreViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void MoreViewController::ViewDidUnLoad() {
    PopViewController::ViewDidUnLoad();
    uiMoreApp = nullptr;
}

void MoreViewController::CreateUI() {
    uiMoreApp = CreateView<UIMoreAppController>(uiMoreAppPrefab);
}

// An app of the list.

void UIMoreAppCellItem::Describe(engine::ClassBuilder<UIMoreAppCellItem>& c) {
    c.Base<UICellItemBase>();
    c.Field("imageItem", &UIMoreAppCellItem::imageItem);
    c.Field("textTitle", &UIMoreAppCellItem::textTitle);
    c.Field("textDetail", &UIMoreAppCellItem::textDetail);
    c.Field("viewLoading", &UIMoreAppCellItem::viewLoading);
}

// Leaves the cell as it is when no record stands at its index. The texts are filled but kept
// hidden, so the row shows the icon alone.
void UIMoreAppCellItem::UpdateItem(const UIListItems& list) {
    const ItemInfo* info = ListRecord<ItemInfo>(list, index);
    if (!info) return;
    if (textTitle) {
        textTitle->SetText(info->title);
        textTitle->object().SetActive(false);
    }
    if (textDetail) {
        textDetail->SetText(info->description);
        textDetail->object().SetActive(false);
    }
    strAppUrl = info->url;
    // A row that the table shows again keeps its icon; one reused for another app starts over.
    if (info->pic == pic_ && (iconShown_ || reqIcon_)) return;
    StartParsePic(info->pic);
}

// Get may reply before it returns, so the order matters. pic_ must be set by then, or the reply
// would be dropped as another app's; iconShown_ must be cleared before, or the clearing would undo
// the true that the reply has just set.
void UIMoreAppCellItem::StartParsePic(const std::string& pic) {
    pic_ = pic;
    iconShown_ = false;
    if (imageItem) imageItem->object().SetActive(false);
    // Replacing the request drops the reply of the one before, which was for another app.
    reqIcon_ = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &UIMoreAppCellItem::OnHttpRequestFinished));
    reqIcon_->Get(pic);
    if (viewLoading) {
        // A cached icon has already come, inside Get.
        viewLoading->Show(!iconShown_ && !reqIcon_->isReadFromCatch);
    }
}

// Shows the icon only if the request's address still equals pic_, the one asked for last.
// iconShown_ turns true only after the data has given a texture and there is an image to hold it.
void UIMoreAppCellItem::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
    Log::Debug("MoreAppParser OnHttpRequestFinished:isSuccess=", isSuccess);
    if (!isSuccess || !req || !MoreViewController::main().isActive) return;
    if (req->strUrl != pic_) return;
    std::shared_ptr<engine::Texture2D> texture = LoadTexture::LoadFromData(data, req->strUrl);
    if (!texture || !imageItem) return;
    iconShown_ = true;
    engine::GameObject& icon = imageItem->object();
    icon.SetActive(true);
    imageItem->texture = texture;
    AppCenterLink::FitIntoParent(icon, {texture->width(), texture->height()});
    if (viewLoading) viewLoading->Show(false);
    if (AnimateCommon* animate = AnimateCommon::main()) animate->RunFlipH(&icon, &icon, kFlipSeconds);
}

// The list.

UIMoreAppController::UIMoreAppController() = default;
// Defined here because the header only forward-declares MoreAppParser, and the unique_ptr that
// owns it needs the full type to delete it.
UIMoreAppController::~UIMoreAppController() = default;

void UIMoreAppController::Describe(engine::ClassBuilder<UIMoreAppController>& c) {
    c.Base<UITableViewControllerBase>();
    c.Field("objTopBar", &UIMoreAppController::objTopBar);
    c.Field("objTableViewTemplate", &UIMoreAppController::objTableViewTemplate);
    c.Field("imageBg", &UIMoreAppController::imageBg);
    c.Field("imageBarBg", &UIMoreAppController::imageBarBg);
    c.Field("btnBack", &UIMoreAppController::btnBack);
    c.Field("textTitle", &UIMoreAppController::textTitle);
    c.Handler("OnClickBtnBack", &UIMoreAppController::OnClickBtnBack);
}

int UIMoreAppController::ItemsPerRow() {
    return Device::isLandscape() ? 2 : 1;
}

void UIMoreAppController::Awake() {
    UITableViewControllerBase::Awake();
    listItem.clear();
    LoadPrefab();
    SetGrid(ItemsPerRow(), kHeightCell);
    totalItem = 0;
    numRows = 0;
    ReloadGrid(false);
    ShowTitle();
}

void UIMoreAppController::Start() {
    UITableViewControllerBase::Start();
    StartParse();
    LayOut();
}

// The comparison keeps an ordinary layout from reloading the list. After a turn from portrait to
// landscape ItemsPerRow() gives 2 while oneCellNum is still 1, so the grid is set to two a row and
// reloaded.
void UIMoreAppController::LayOut() {
    UITableViewControllerBase::LayOut();
    // A turn of the screen while the list shows regroups it.
    if (ItemsPerRow() != oneCellNum) {
        SetGrid(ItemsPerRow(), kHeightCell);
        ReloadGrid(true);
    }
}

void UIMoreAppController::UpdateLanguage() {
    UITableViewControllerBase::UpdateLanguage();
    ShowTitle();
}

void UIMoreAppController::ShowTitle() {
    if (!textTitle) return;
    textTitle->SetText(Language::main().GetString(kKeyTitle));
    textTitle->color = AppRes::colorTitle;
}

// The app's own cell template comes first; the common one is tried only when that gives nothing.
void UIMoreAppController::LoadPrefab() {
    cellItemPrefab = CellTemplate::Load(kItemPrefabApp);
    if (!cellItemPrefab) cellItemPrefab = CellTemplate::Load(kItemPrefabCommon);
}

// The callback is set before the parse starts, so no reply can find it unset. Another call
// destroys the parser before it.
void UIMoreAppController::StartParse() {
    moreAppParser = std::make_unique<MoreAppParser>();
    moreAppParser->callback = OnMoreAppParserFinishedDelegate(this, &UIMoreAppController::OnMoreAppParserFinished);
    moreAppParser->startParserAppList(AppCenterData::main().urlMoreGame());
}

// Clearing listItem first makes a second reply replace the rows instead of adding to them.
void UIMoreAppController::OnMoreAppParserFinished(MoreAppParser*, std::vector<ItemInfo>& list) {
    listApp = list;
    listItem.clear();
    for (const ItemInfo& info : listApp) listItem.emplace_back(info);
    ReloadGrid(true);
}

void UIMoreAppController::OnCellItemDidClick(UICellItemBase* item) {
    if (!item) return;
    if (Config::main().APP_FOR_KIDS()) {
        ShowParentGate(item->index);
    } else {
        GotoAppUrl(item->index);
    }
}

void UIMoreAppController::ShowParentGate(int idx) {
    AppCenterLink::ShowParentGate(
        idx, OnUIParentGateDidCloseDelegate(this, &UIMoreAppController::OnUIParentGateDidCloseAppCenter));
}

// The gate's reply carries no index: the tapped one was handed to AppCenterLink in ShowParentGate,
// and only the list is added here.
void UIMoreAppController::OnUIParentGateDidCloseAppCenter(UIParentGate*, bool isLongPress) {
    AppCenterLink::OnGateClosed(listApp, isLongPress);
}

void UIMoreAppController::GotoAppUrl(int idx) {
    AppCenterLink::GotoAppUrl(listApp, idx);
}

void UIMoreAppController::OnClickBtnBack() {
    if (auto* pop = dynamic_cast<PopViewController*>(controller())) pop->Close();
}

// Returns true even when OnClickBtnBack finds no PopViewController to close.
bool UIMoreAppController::OnKeyBack() {
    OnClickBtnBack();
    return true;
}
