#pragma once
/// The game's own banner: the maker's other apps, one at a time, each with its picture, icon, title and a short
/// text, changing every 30 seconds; a click opens the shown app's page, behind the parental gate in a kids' app.
/// It reads its list from the house-ad service and stays hidden until the first app's picture and icon are in.
///
///     auto banner = PrefabCache::main().Load(UIAdBanner::PREFAB_UIAdBanner);   // the game screen places it
///     std::vector<ItemInfo> apps;
///     UIAdBanner::parserJson(bytes, apps);                                       // this app is never among them
///
/// Not the ad networks' banner (AdBanner in ad_bridges.h); the game screen shows this one only where there is no
/// network banner (game_view_controller.h).

#include <memory>
#include <string>
#include <vector>

#include "app/net/http_request.h"
#include "app/util/item_info.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/view/ui_view.h"

class UIParentGate;

class UIAdBanner : public UIView {
public:
    static constexpr const char* PREFAB_UIAdBanner = "Common/Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* kImageAd = "Common/UI/Home/AdBannerIconAd";
    /// The icon's corner radius, a share of its size.
    static constexpr float kIconCorner = 0.15234375f;
    static constexpr float kTimeUpdate = 30;
    /// Canvas units between the picture's edge and the icon, and between the icon and the texts.
    static constexpr float kSpace = 16;
    /// The icon's share of the banner's height, and the badge's.
    static constexpr float kIconShare = 0.8f;
    static constexpr float kBadgeShare = 1.0f / 3;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDetail;
    engine::Ref<engine::RawImage> imageBg;
    engine::Ref<engine::RawImage> imageIcon;
    engine::Ref<engine::RawImage> imageAd;
    float timeUpdate = kTimeUpdate;
    std::vector<ItemInfo> listAd;
    std::unique_ptr<HttpRequest> httpReqBg;
    std::unique_ptr<HttpRequest> httpReqIcon;
    bool isDownloadBg = false;
    bool isDownloadIcon = false;
    /// The next item to show.
    int indexAd = 0;
    float offsetY = 0;
    bool isDestroy = false;

    static void Describe(engine::ClassBuilder<UIAdBanner>& c);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LayOut() override;

    /// Shows the next item and comes back after `timeUpdate` seconds.
    void OnUpdateTime();
    void SetBottomOffsetY(float y);
    void OnClickAd();
    void OnClickBtnClose();

    /// Reads a house-ad list into `list`: the apps with a link of this platform, but not this app nor its pad
    /// edition. Anything that is not such a list adds nothing.
    static void parserJson(const HttpRequest::Bytes& data, std::vector<ItemInfo>& list);
    /// Builds a banner from its template over `canvas`, with the template's margins; null when the template does
    /// not load.
    static UIAdBanner* CreateOver(engine::GameObject& canvas, const std::shared_ptr<const engine::Prefab>& prefab);

    /// The item that a click opens; null before the first is shown.
    const ItemInfo* shownItem() const { return shown_ < 0 ? nullptr : &listAd[static_cast<size_t>(shown_)]; }

private:
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);
    void OnPictureFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);
    void OnGateClose(UIParentGate* gate, bool isLongPress);
    void OpenClickedItem();
    void ReportSize(float w, float h);
    void PlaceParts();

    std::unique_ptr<HttpRequest> httpReqList_;
    int shown_ = -1;
    std::string pendingUrl_;
    bool reporting_ = false;
};

/// A place for a native ad in a template; it does nothing by itself.
class UIAdNative : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    static void Describe(engine::ClassBuilder<UIAdNative>& c);
};
