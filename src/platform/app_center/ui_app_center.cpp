/*
 * Drives small panels whose buttons each stand for one entry of a downloaded app list. Awake hides
 * the buttons and asks for the list; the reply, or the packaged copy, goes through parserAppList
 * into listApp, and a request goes out for each icon wanted. One number ties the steps together: a
 * button's index, its request's index and its entry's place in listApp are the same. The two
 * panels supply the address, the packaged file, the buttons and the icon count through virtual
 * methods.
 */
#include "platform/app_center/ui_app_center.h"

#include <algorithm>

#include "app/config/app_gate.h"
#include "app/config/config.h"
#include "app/core/common.h"
#include "app/core/device.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/log.h"
#include "platform/app_center/app_center_link.h"
#include "platform/app_center/more_app_parser.h"
#include "ui/layout/lay_out_grid.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"

using engine::Log;

// The shared panel.

void UIAppCenterBase::Describe(engine::ClassBuilder<UIAppCenterBase>& c) {
    c.Base<UIView>();
    c.Field("num_display", &UIAppCenterBase::num_display);
}

void UIAppCenterBase::Start() {
    UIView::Start();
    LayOut();
}

void UIAppCenterBase::HideButtons() {
    for (int i = 0; i < num_display; ++i) {
        if (UIButton* button = ButtonOf(i)) button->SetVisible(false);
    }
}

// With the check unfinished, iOS gives (false || true) && true and goes on, while Windows UWP
// gives false whatever the check says. Clearing the two lists drops the entries and icon requests
// of an earlier call.
void UIAppCenterBase::StartParserAppList() {
    // On iOS the panels do not wait for the review gate.
    bool allowed = (AppGate::appCheckHasFinished() || Common::isiOS()) && !Common::isWinUWP();
    if (HidesWhileIdle()) object().SetActive(allowed);
    if (!allowed) return;
    listHttpReqImage.clear();
    listApp.clear();
    httpReqJson = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &UIAppCenterBase::OnHttpRequestFinished));
    httpReqJson->Get(ListUrl());
}

// A success that brings no data takes the fallback too.
void UIAppCenterBase::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const Bytes* data) {
    if (isSuccess && data) {
        parserAppList(*data);
        return;
    }
    // Only a failed download falls back: a list that came but cannot be read shows nothing.
    std::optional<Bytes> packaged = FileUtil::ReadDataFromResources(PackagedCopy());
    if (!packaged) {
        Log::Debug("UIAppCenter: no list and no packaged copy at ", PackagedCopy());
        return;
    }
    parserAppList(*packaged);
}

// Asks for no more icons than there are entries: with 3 wanted, a list of 5 gives 3 requests, a
// list of 2 gives 2 and an empty one none. Each request gets its index and its place in
// listHttpReqImage before Get, since a cached reply can come inside that call. The raw pointer
// stays good after the move because only ownership changes hands.
void UIAppCenterBase::parserAppList(const Bytes& data) {
    MoreAppParser::parserJson(&data, listApp, ListUrl());
    int wanted = std::min(IconsWanted(), static_cast<int>(listApp.size()));
    for (int i = 0; i < wanted; ++i) {
        auto request = std::make_unique<HttpRequest>(
            HttpRequest::OnHttpRequestFinishedDelegate(this, &UIAppCenterBase::OnHttpRequestFinishedImage));
        request->index = i;
        HttpRequest* started = request.get();
        listHttpReqImage.push_back(std::move(request));
        started->Get(listApp[static_cast<size_t>(i)].pic);
    }
}

// Replies may come in any order; the request's index finds the button. The layout is run again at
// the end because one more button may now count as visible.
void UIAppCenterBase::OnHttpRequestFinishedImage(HttpRequest* req, bool isSuccess, const Bytes* data) {
    if (!isSuccess || !req) return;
    UIButton* button = ButtonOf(req->index);
    if (!button || !button->imageBg) return;
    std::shared_ptr<engine::Texture2D> texture = LoadTexture::LoadFromData(data, req->strUrl);
    if (!texture) return;
    button->SetVisible(true);
    UIImage& icon = *button->imageBg;
    icon.UpdateImageTexture(texture);
    AppCenterLink::FitIntoParent(icon.object(), {texture->width(), texture->height()});
    LayOut();
}

// Opening an app.

void UIAppCenterBase::DoClickBtnAppIcon(int idx) {
    if (Config::main().APP_FOR_KIDS()) {
        ShowParentGate(idx);
    } else {
        GotoAppUrl(idx);
    }
}

void UIAppCenterBase::ShowParentGate(int idx) {
    AppCenterLink::ShowParentGate(
        idx, OnUIParentGateDidCloseDelegate(this, &UIAppCenterBase::OnUIParentGateDidCloseAppCenter));
}

void UIAppCenterBase::OnUIParentGateDidCloseAppCenter(UIParentGate*, bool isLongPress) {
    AppCenterLink::OnGateClosed(listApp, isLongPress);
}

void UIAppCenterBase::GotoAppUrl(int idx) {
    AppCenterLink::GotoAppUrl(listApp, idx);
}

// The home panel.

void UIHomeAppCenter::Describe(engine::ClassBuilder<UIHomeAppCenter>& c) {
    // These names are what the panel's template refers to, as in
    // "UIHomeAppCenter.OnClickBtnAppIcon0", so renaming one here means changing the template as
    // well.
    c.Base<UIAppCenterBase>();
    c.Field("btnAppIcon0", &UIHomeAppCenter::btnAppIcon0);
    c.Field("btnAppIcon1", &UIHomeAppCenter::btnAppIcon1);
    c.Field("btnAppIcon2", &UIHomeAppCenter::btnAppIcon2);
    c.Field("layoutBtns", &UIHomeAppCenter::layoutBtns);
    c.Handler("OnClickBtnAppIcon0", &UIHomeAppCenter::OnClickBtnAppIcon0);
    c.Handler("OnClickBtnAppIcon1", &UIHomeAppCenter::OnClickBtnAppIcon1);
    c.Handler("OnClickBtnAppIcon2", &UIHomeAppCenter::OnClickBtnAppIcon2);
}

// The buttons are hidden before the list is asked for; hiding them afterwards could hide an icon
// that had already come.
void UIHomeAppCenter::Awake() {
    UIAppCenterBase::Awake();
    HideButtons();
    StartParserAppList();
    LayOut();
}

// Sizes the panel to the buttons that show. Two of them make 1 row by 2 columns in portrait, 528
// by 264, and 2 rows by 1 column in landscape, 264 by 528. With none showing, the count is raised
// to 1, so the panel keeps the size of one cell.
void UIHomeAppCenter::LayOut() {
    UIAppCenterBase::LayOut();
    LayOutGrid* grid = layoutBtns.Get();
    if (!grid) return;
    int shown = 0;
    for (int i = 0; i < num_display; ++i) {
        if (UIButton* button = ButtonOf(i); button && button->visible()) ++shown;
    }
    shown = std::max(shown, 1);
    bool landscape = Device::isLandscape();
    grid->row = landscape ? shown : 1;
    grid->col = landscape ? 1 : shown;
    object().SetSizeDelta({grid->col * kCellSize, grid->row * kCellSize});
    grid->LayOut();
}

std::string UIHomeAppCenter::ListUrl() const {
    return AppCenterData::main().urlHomeGame();
}

std::string UIHomeAppCenter::PackagedCopy() const {
    return Common::rootDirAppCenter() + "/" +
           (Config::main().APP_FOR_KIDS() ? AD_JSON_FILE_KIDS : AD_JSON_FILE_SMALL_GAME);
}

// Callers must allow for null: if num_display were 4, the request with index 3 would find no
// button and its icon would be dropped.
UIButton* UIHomeAppCenter::ButtonOf(int index) const {
    switch (index) {
        case 0:
            return btnAppIcon0.Get();
        case 1:
            return btnAppIcon1.Get();
        case 2:
            return btnAppIcon2.Get();
        default:
            return nullptr;
    }
}

// The game panel.

void UIGameAppCenter::Describe(engine::ClassBuilder<UIGameAppCenter>& c) {
    c.Base<UIAppCenterBase>();
    c.Field("btnApp", &UIGameAppCenter::btnApp);
    c.Handler("OnClickBtnApp", &UIGameAppCenter::OnClickBtnApp);
}

void UIGameAppCenter::Awake() {
    UIAppCenterBase::Awake();
    HideButtons();
    StartParserAppList();
    LayOut();
}

std::string UIGameAppCenter::ListUrl() const {
    return AppCenterData::main().urlGame();
}

std::string UIGameAppCenter::PackagedCopy() const {
    return Common::rootDirAppCenter() + "/" + AD_JSON_FILE;
}
