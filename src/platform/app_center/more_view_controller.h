#pragma once
/// The more-apps screen: a pop-up list of all the maker's other apps, by their icons, opened from the home screen's
/// More buttons. Every showing builds the view anew and downloads the list anew (no cache, no packaged copy); one
/// app a row, two in landscape. A tap opens the app's store page, in a kids' app only once the parental gate is
/// passed. Back, or the back key, closes it.
///
///     MoreViewController::main().Show(nullptr, nullptr);   // over the root controller
///
/// Not the small panels of the home and game screens (ui_app_center.h).

#include <memory>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/net/http_request.h"
#include "app/util/item_info.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/back_key.h"
#include "ui/view/pop_view_controller.h"

class MoreAppParser;
class UIParentGate;
class UIViewLoading;

class UIMoreAppController;

class MoreViewController : public PopViewController, public Singleton<MoreViewController> {
public:
    static constexpr const char* kPrefab = "Common/Prefab/MoreApp/UIMoreAppController";

    std::shared_ptr<const engine::Prefab> uiMoreAppPrefab;
    /// The live view; null while the screen is closed.
    engine::Ref<UIMoreAppController> uiMoreApp;

    void Init();
    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void CreateUI();
};

/// One app of the list: its icon, fetched when the item is given the app, with a loading indicator until it comes.
class UIMoreAppCellItem : public UICellItemBase {
public:
    static constexpr float kFlipSeconds = 0.15f;

    engine::Ref<engine::RawImage> imageItem;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDetail;
    engine::Ref<UIViewLoading> viewLoading;
    /// The web page of the app shown.
    std::string strAppUrl;

    static void Describe(engine::ClassBuilder<UIMoreAppCellItem>& c);
    void UpdateItem(const UIListItems& list) override;
    bool IsLock() override { return false; }

    void StartParsePic(const std::string& pic);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

private:
    std::unique_ptr<HttpRequest> reqIcon_;
    /// The icon of the app this item shows now; a reply for any other is not this item's.
    std::string pic_;
    bool iconShown_ = false;
};

class UIMoreAppController : public UITableViewControllerBase, public IBackKeyHandler {
public:
    static constexpr const char* kItemPrefabApp = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* kItemPrefabCommon = "Common/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr int kHeightCell = 512;
    static constexpr const char* kKeyTitle = "STR_APPCENTER";

    engine::Ref<engine::GameObject> objTopBar;
    engine::Ref<engine::GameObject> objTableViewTemplate;
    engine::Ref<engine::RawImage> imageBg;
    engine::Ref<engine::Image> imageBarBg;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> textTitle;
    std::unique_ptr<MoreAppParser> moreAppParser;
    /// The apps shown, as read from the last download.
    std::vector<ItemInfo> listApp;

    UIMoreAppController();
    ~UIMoreAppController() override;

    static void Describe(engine::ClassBuilder<UIMoreAppController>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;

    void StartParse();
    void OnMoreAppParserFinished(MoreAppParser* parser, std::vector<ItemInfo>& list);
    void OnCellItemDidClick(UICellItemBase* item) override;
    void ShowParentGate(int idx);
    void OnUIParentGateDidCloseAppCenter(UIParentGate* ui, bool isLongPress);
    void GotoAppUrl(int idx);
    void OnClickBtnBack();
    bool OnKeyBack() override;
    void LoadPrefab();

private:
    /// Items a row for the screen's shape: two when it is wider than high.
    static int ItemsPerRow();
    void ShowTitle();
};
