/*
 * Downloads a list of apps and shows them in turn. The list reply starts a timer step that repeats
 * itself; each step fills the texts and requests two pictures, and the object becomes visible once
 * both pictures of one item have arrived. Layout runs on start, on a new offset and after the
 * pictures; it first reports the banner's screen size to AdKitCommon, then arranges icon, badge
 * and texts around the scaled background picture. A click stores the shown item's address before
 * it is opened, directly or after the parental gate.
 */
#include "platform/ads/ui_ad_banner.h"

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/core/script_base.h"
#include "app/resources/load_texture.h"
#include "app/resources/texture_cache.h"
#include "app/resources/texture_util.h"
#include "engine/scene/log.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/version/url_opener.h"
#include "platform/web/web_services.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "ui/layout/lay_out_relation.h"
#include "ui/view/ui_view_controller.h"

using engine::Log;

namespace {
using Json = nlohmann::ordered_json;

/// A text member of an object; "" when it is missing or not text.
std::string Text(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The member of this platform in an object of platforms ("android", "ios"), as text.
std::string OfPlatform(const Json& item, const char* key, const char* android, const char* other) {
    auto it = item.find(key);
    if (it == item.end()) return {};
    // Text answers "" when the member exists but is not an object, so an entry with "URL": "x"
    // gets a blank url and parserJson skips it.
    return Text(*it, Common::isAndroid() ? android : other);
}

glm::vec2 RectSize(const engine::GameObject& object) {
    engine::Rect rect = object.localRect();
    return {rect.width, rect.height};
}

// The local rectangle does not include the object's own scale: 200 x 100 at scale 0.5 is shown as
// 100 x 50.
glm::vec2 ShownSize(const engine::GameObject& object) {
    return RectSize(object) * glm::vec2(object.localScale());
}
}  // namespace

void UIAdBanner::Describe(engine::ClassBuilder<UIAdBanner>& c) {
    c.Base<UIView>();
    c.Field("btnClose", &UIAdBanner::btnClose);
    c.Field("textTitle", &UIAdBanner::textTitle);
    c.Field("textDetail", &UIAdBanner::textDetail);
    c.Field("imageBg", &UIAdBanner::imageBg);
    c.Field("imageIcon", &UIAdBanner::imageIcon);
    c.Field("imageAd", &UIAdBanner::imageAd);
    c.Field("timeUpdate", &UIAdBanner::timeUpdate);
    c.Field("offsetY", &UIAdBanner::offsetY);
    c.Handler("OnClickAd", &UIAdBanner::OnClickAd);
    c.Handler("OnClickBtnClose", &UIAdBanner::OnClickBtnClose);
}

void UIAdBanner::Awake() {
    UIView::Awake();
    listAd.clear();
    indexAd = 0;
    object().SetActive(false);
    if (imageAd) {
        imageAd->texture = TextureCache::main().Load(kImageAd);
        imageAd->SetNativeSize();
    }
    httpReqList_ = std::make_unique<HttpRequest>(
        HttpRequest::OnHttpRequestFinishedDelegate(this, &UIAdBanner::OnHttpRequestFinished));
    // The list's address carries the service's signature, which stays out of the log.
    httpReqList_->isQuerySecret = true;
    httpReqList_->Get(WebServices::HouseAdListUrl());
    LayOut();
}

void UIAdBanner::Start() {
    UIView::Start();
    isDestroy = false;
    LayOut();
}

void UIAdBanner::OnDestroy() {
    // Set before the base class cleans up, so that a picture reply arriving from here on is
    // ignored by OnPictureFinished.
    isDestroy = true;
    UIView::OnDestroy();
}

void UIAdBanner::OnHttpRequestFinished(HttpRequest*, bool isSuccess, const HttpRequest::Bytes* data) {
    // A failed download starts no timer, so the list stays empty and the banner hidden.
    if (!isSuccess || !data) {
        Log::Debug("UIAdBanner OnHttpRequestFinished Fail");
        return;
    }
    parserJson(*data, listAd);
    Log::Debug("UIAdBanner OnHttpRequestFinished listAd Count=", listAd.size());
    // Starts the chain of timer steps; after this OnUpdateTime schedules itself.
    Invoke(&UIAdBanner::OnUpdateTime, 0);
}

void UIAdBanner::parserJson(const HttpRequest::Bytes& data, std::vector<ItemInfo>& list) {
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception, and the object check below turns it away.
    Json root = Json::parse(data.begin(), data.end(), nullptr, false);
    if (!root.is_object()) return;
    auto apps = root.find("app");
    if (apps == root.end() || !apps->is_array()) return;
    std::string appName = Common::GetAppName();
    std::string padPackage = Common::GetAppPackage() + ".pad";
    for (const Json& app : *apps) {
        if (!app.is_object()) continue;
        ItemInfo info;
        info.pic = Text(app, "pic");
        info.icon = Text(app, "icon");
        info.description = Text(app, "detail");
        info.title = Text(app, "title");
        info.id = OfPlatform(app, "PACKAGE", "android", "ios");
        info.appid = OfPlatform(app, "APPID", "taptap", "appstore");
        info.url = OfPlatform(app, "URL", "android", "ios");
        // Neither this app nor its pad edition; an entry without a title or package counts as one of them.
        if (Common::isBlankString(info.url)) continue;
        if (appName.find(info.title) != std::string::npos) continue;
        // For the package com.x.paint the text searched is com.x.paint.pad, which contains the ids
        // of both editions, so one search covers them.
        if (padPackage.find(info.id) != std::string::npos) continue;
        list.push_back(std::move(info));
    }
}

UIAdBanner* UIAdBanner::CreateOver(engine::GameObject& canvas, const std::shared_ptr<const engine::Prefab>& prefab) {
    if (!prefab) return nullptr;
    engine::GameObject& banner = prefab->Instantiate(&canvas);
    auto* view = banner.GetComponent<UIAdBanner>();
    if (!view) {
        Log::Error(prefab->file(), ": its root has no UIAdBanner");
        // The copy is already on the canvas at this point and has to be removed again.
        banner.scene().Destroy(&banner);
        return nullptr;
    }
    view->SetViewParent(&canvas);
    UIViewController::ClonePrefabRectTransform(prefab, &banner);
    return view;
}

void UIAdBanner::OnUpdateTime() {
    if (!listAd.empty()) {
        // Keeps the index valid even if the list has become shorter since the last step.
        indexAd = indexAd % static_cast<int>(listAd.size());
        const ItemInfo& info = listAd[static_cast<size_t>(indexAd)];
        if (textTitle) textTitle->SetText(info.title);
        if (textDetail) textDetail->SetText(info.description);
        // Both flags start again for the new item, so a picture of the item before cannot count
        // towards this one.
        isDownloadBg = false;
        isDownloadIcon = false;
        Log::Debug("UIAdBanner info.pic=", info.pic);
        // New requests: dropping the old ones cancels what is still in flight for the item before.
        auto finished = HttpRequest::OnHttpRequestFinishedDelegate(this, &UIAdBanner::OnPictureFinished);
        httpReqBg = std::make_unique<HttpRequest>(finished);
        httpReqIcon = std::make_unique<HttpRequest>(finished);
        // Kept apart from indexAd, which moves on at once: with three items and indexAd 2, shown_
        // becomes 2 and indexAd 0, and a click still opens item 2.
        shown_ = indexAd;
        indexAd = (indexAd + 1) % static_cast<int>(listAd.size());
        // Both request pointers are in place before the first Get, because OnPictureFinished tells
        // the replies apart by comparing against them.
        httpReqBg->Get(info.pic);
        httpReqIcon->Get(info.icon);
    }
    Invoke(&UIAdBanner::OnUpdateTime, timeUpdate);
}

void UIAdBanner::OnPictureFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
    if (!isSuccess || isDestroy || !req) return;
    bool isIcon = req == httpReqIcon.get();
    // A reply that belongs to neither current request is dropped.
    if (!isIcon && req != httpReqBg.get()) return;
    std::shared_ptr<engine::Texture2D> tex = LoadTexture::LoadFromData(data, "house-ad picture");
    // Data that is no picture leaves its flag down. If this happens to the first item, the banner
    // stays hidden until a later item gets both pictures.
    if (!tex) return;
    engine::RawImage* image = isIcon ? imageIcon.Get() : imageBg.Get();
    if (isIcon) tex = TextureUtil::RoundRectTexture(*tex, kIconCorner);
    if (image) {
        image->texture = tex;
        image->SetNativeSize();
    }
    (isIcon ? isDownloadIcon : isDownloadBg) = true;
    // The two replies may come in either order; the second one shows the banner and lays it out.
    if (isDownloadBg && isDownloadIcon) {
        object().SetActive(true);
        LayOut();
    }
}

void UIAdBanner::SetBottomOffsetY(float y) {
    // Until the background picture is in, the value is only stored; PlaceParts applies it later.
    offsetY = y;
    LayOut();
}

void UIAdBanner::LayOut() {
    UIView::LayOut();
    glm::vec2 banner = RectSize(object());
    glm::vec2 canvas = ScriptBase::Root() ? ScriptBase::Root()->sizeCanvas : glm::vec2(0);
    float w = Common::CanvasToScreenWidth(canvas, banner.x);
    float h = Common::CanvasToScreenHeight(canvas, banner.y);
    Log::Debug("UIAdBanner AdBannerDidReceiveAd::w=", w, " h=", h);
    ReportSize(w, h);
    // The background's size is the measure for the other parts, so nothing is placed before it has
    // a texture.
    if (imageBg && imageBg->texture) PlaceParts();
}

void UIAdBanner::ReportSize(float w, float h) {
    AdKitCommon* ads = AdKitCommon::main();
    // The report lays the whole app out again, which may come back here.
    if (!ads || reporting_) return;
    // While the flag is up, a nested LayOut still places the parts but sends no second report,
    // which ends the recursion.
    reporting_ = true;
    // The size goes out as "width:height" with fractions cut off: 640.9 by 100.2 becomes
    // "640:100".
    ads->AdBannerDidReceiveAd(std::to_string(static_cast<int>(w)) + ":" + std::to_string(static_cast<int>(h)));
    reporting_ = false;
}

void UIAdBanner::PlaceParts() {
    glm::vec2 banner = RectSize(object());
    engine::GameObject& bg = imageBg->object();
    glm::vec2 picture = RectSize(bg);
    // An empty rectangle would make the scale below divide by zero.
    if (picture.x <= 0 || picture.y <= 0) return;
    // Fits by height first, then by width if that is too wide. In a banner of 800 x 100, a 1000 x
    // 200 picture gets 0.5 and shows 500 x 100; a 2000 x 200 picture would be 1000 wide, so it
    // gets 0.4 and shows 800 x 80.
    float s = banner.y / picture.y;
    if (picture.x * s > banner.x) s = banner.x / picture.x;
    bg.SetLocalScale({s, s, 1});
    if (auto* relation = object().GetComponent<LayOutRelation>()) relation->SetOffset({0, offsetY});
    float bgX = bg.isRect() ? bg.rect()->anchoredPosition.x : 0;
    // Read after SetLocalScale, since ShownSize uses the scale just set.
    float bgWidth = ShownSize(bg).x;

    if (imageAd && imageAd->texture) {
        engine::GameObject& badge = imageAd->object();
        glm::vec2 size = RectSize(badge);
        float side = banner.y * kBadgeShare;
        float b = Common::GetBestFitScale(size.x, size.y, side, side);
        badge.SetLocalScale({b, b, 1});
        // With a banner 800 wide and a centred picture 500 wide, x is 250 - 400 = -150: the
        // picture's right edge as counted from the banner's right edge.
        badge.SetAnchoredPosition({bgWidth / 2 + bgX - banner.x / 2, 0});
    }
    // Without an icon the texts start from this value. For a centred picture 500 wide it is -250 +
    // 16 = -234, which puts the texts at -218.
    float iconRight = bgX - bgWidth / 2 + kSpace;
    if (imageIcon && imageIcon->texture) {
        engine::GameObject& icon = imageIcon->object();
        glm::vec2 size = RectSize(icon);
        float i = kIconShare * Common::GetBestFitScale(size.x, size.y, banner.y, banner.y);
        icon.SetLocalScale({i, i, 1});
        float iconWidth = ShownSize(icon).x;
        // The icon is placed by its middle, hence the half width. If it shows 80 wide beside that
        // same picture, its middle is at -194, its right edge at -154 and the texts begin at -138.
        icon.SetAnchoredPosition({bgX - bgWidth / 2 + kSpace + iconWidth / 2, 0});
        iconRight = bgX - bgWidth / 2 + kSpace + iconWidth;
    }
    float textX = iconRight + kSpace;
    if (textTitle) textTitle->object().SetAnchoredPosition({textX, banner.y / 2 + 2});
    if (textDetail) textDetail->object().SetAnchoredPosition({textX, -(banner.y / 2 + 2)});
}

void UIAdBanner::OnClickAd() {
    const ItemInfo* item = shownItem();
    if (!item) return;
    // The app that was clicked, even if the banner moves on while the gate is open.
    pendingUrl_ = item->url;
    if (!Config::main().APP_FOR_KIDS()) {
        OpenClickedItem();
        return;
    }
    ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate(this, &UIAdBanner::OnGateClose));
}

void UIAdBanner::OnGateClose(UIParentGate*, bool isLongPress) {
    // A gate closed without the long press opens nothing; the stored address is replaced by the
    // next click.
    if (isLongPress) OpenClickedItem();
}

void UIAdBanner::OpenClickedItem() {
    if (!Common::isBlankString(pendingUrl_)) OpenUrl(pendingUrl_);
}

void UIAdBanner::OnClickBtnClose() {
    // Uses the same "width:height" text as ReportSize, here with an empty size.
    if (AdKitCommon* ads = AdKitCommon::main()) ads->AdBannerDidReceiveAd("0:0");
}

void UIAdNative::Describe(engine::ClassBuilder<UIAdNative>& c) {
    c.Field("image", &UIAdNative::image);
}
