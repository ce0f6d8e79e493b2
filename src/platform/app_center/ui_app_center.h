#pragma once
/// The app-centre panels: a few buttons that show the maker's other apps by their icons. The home panel shows up to
/// three (the home view loads it from the template key "UIHomeAppCenter"); the game panel shows one, and a game
/// view adds it on request (`UIGameBase::ShowGameAppCenter`). Each downloads its list once, when it is made, and
/// falls back to the copy packaged with the app when the download fails; a button appears when its icon has come.
/// Nothing is asked for while the store review runs. A tap opens the app's store page, in a kids' app only once the
/// parental gate is passed.
///
///     {"name": "UIHomeAppCenter", "UIHomeAppCenter": {"btnAppIcon0": "@Btn0", ...},
///      "children": [{"name": "Btn0", "Button": {"onClick": "UIHomeAppCenter.OnClickBtnAppIcon0"}, ...}]}
///
/// Not the more-apps screen, which lists every app (more_view_controller.h).

#include <memory>
#include <string>
#include <vector>

#include "app/net/http_request.h"
#include "app/util/item_info.h"
#include "engine/scene/handle.h"
#include "ui/view/ui_view.h"

class LayOutGrid;
class UIButton;
class UIParentGate;

class UIAppCenterBase : public UIView {
public:
    using Bytes = HttpRequest::Bytes;
    static constexpr int kNumDisplay = 3;

    std::unique_ptr<HttpRequest> httpReqJson;
    std::vector<ItemInfo> listApp;
    /// The icon downloads, one a button; a request's `index` is its entry's place in the list.
    std::vector<std::unique_ptr<HttpRequest>> listHttpReqImage;
    /// Icons fetched.
    int num_display = kNumDisplay;

    static void Describe(engine::ClassBuilder<UIAppCenterBase>& c);
    void Start() override;
    void LayOut() override { UIView::LayOut(); }

    void StartParserAppList();
    void parserAppList(const Bytes& data);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const Bytes* data);
    void OnHttpRequestFinishedImage(HttpRequest* req, bool isSuccess, const Bytes* data);
    /// A tap on the button of entry `idx`: the gate first in a kids' app.
    void DoClickBtnAppIcon(int idx);
    void ShowParentGate(int idx);
    void OnUIParentGateDidCloseAppCenter(UIParentGate* ui, bool isLongPress);
    void GotoAppUrl(int idx);

protected:
    /// The list's address on the maker's host, and its packaged copy.
    virtual std::string ListUrl() const = 0;
    virtual std::string PackagedCopy() const = 0;
    /// Whether the panel's own object hides until the list is asked for.
    virtual bool HidesWhileIdle() const = 0;
    /// Entries whose icons are fetched.
    virtual int IconsWanted() const = 0;
    /// The button that shows entry `index`; null past the panel's buttons.
    virtual UIButton* ButtonOf(int index) const = 0;
    /// Hides every button: they show once their icon has come.
    void HideButtons();
};

class UIHomeAppCenter : public UIAppCenterBase {
public:
    static constexpr const char* AD_JSON_FILE_KIDS = "applist_home_kids.json";
    static constexpr const char* AD_JSON_FILE_SMALL_GAME = "applist_home_tollix.json";

    engine::Ref<UIButton> btnAppIcon0;
    engine::Ref<UIButton> btnAppIcon1;
    engine::Ref<UIButton> btnAppIcon2;
    /// Optional: the icons that show make a row in portrait and a column in landscape, `kCellSize` a cell.
    engine::Ref<LayOutGrid> layoutBtns;
    static constexpr float kCellSize = 264;

    static void Describe(engine::ClassBuilder<UIHomeAppCenter>& c);
    void Awake() override;
    void LayOut() override;

    void OnClickBtnAppIcon0() { DoClickBtnAppIcon(0); }
    void OnClickBtnAppIcon1() { DoClickBtnAppIcon(1); }
    void OnClickBtnAppIcon2() { DoClickBtnAppIcon(2); }

protected:
    std::string ListUrl() const override;
    std::string PackagedCopy() const override;
    bool HidesWhileIdle() const override { return true; }
    int IconsWanted() const override { return num_display; }
    UIButton* ButtonOf(int index) const override;
};

class UIGameAppCenter : public UIAppCenterBase {
public:
    static constexpr const char* AD_JSON_FILE = "app_game_page.json";

    engine::Ref<UIButton> btnApp;

    static void Describe(engine::ClassBuilder<UIGameAppCenter>& c);
    void Awake() override;

    void OnClickBtnApp() { DoClickBtnAppIcon(0); }

protected:
    std::string ListUrl() const override;
    std::string PackagedCopy() const override;
    bool HidesWhileIdle() const override { return false; }
    /// The game panel shows the first entry only.
    int IconsWanted() const override { return 1; }
    UIButton* ButtonOf(int index) const override { return index == 0 ? btnApp.Get() : nullptr; }
};
