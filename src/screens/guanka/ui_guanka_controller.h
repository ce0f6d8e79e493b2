#pragma once
/// The framework's level view: a title bar with the place's name and a back button over a grid of numbered level
/// cells, fitted to the canvas width again at every layout. Done levels show their number, the one being played and
/// the locked ones their picture alone; a locked one takes no click.
///
/// Not the controller (guanka_view_controller.h) nor the progress it shows (level/level_manager.h).
///
///     {"name": "UIGuankaController", "UIGuankaController": {"tableView": "@Table", "textTitle": "@TitleBar/Title"}}
///
/// The item template is "App/Prefab/Guanka/UIGuankaCellItem", else the same under "AppCommon/" and then "Common/".
/// The title is the place's name from the place language table; without that table, or when the table does not name
/// the place, it keeps the template's text. The note of a place without levels shows the place's picture, or the
/// blank place picture when it has none.

#include <cstdint>
#include <memory>
#include <string>

#include "app/language/language.h"
#include "app/net/http_request.h"
#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "screens/guanka/guanka_view_controller.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/view/back_key.h"

class UIImage;
class UIText;

/// One level: its number over a picture of its state.
class UIGuankaCellItem : public UICellItemBase {
public:
    static constexpr const char* kKeyLock = "guanka_item_lock";
    static constexpr const char* kKeyPlaying = "guanka_item_playing";
    static constexpr const char* kKeyUnlock = "guanka_item_unlock";
    /// The number's font size, as a share of the cell's height.
    static constexpr float kFontScale = 0.5f;

    enum class State { Locked, Playing, Finished };

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageSel;
    engine::Ref<UIImage> imageIconLock;

    /// The state of level `index` when `finished` is the last level done (-1: none).
    static State StateOf(int index, int finished);

    static void Describe(engine::ClassBuilder<UIGuankaCellItem>& c);
    void UpdateItem(const UIListItems& list) override;
    bool IsLock() override { return isItemLock; }
};

class UIGuankaController : public UIGuankaBase, public IBackKeyHandler {
public:
    static constexpr const char* kItemApp = "App/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* kItemAppCommon = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* kItemCommon = "Common/Prefab/Guanka/UIGuankaCellItem";
    static constexpr int kCellSize = 192;
    static constexpr int kCellSizeLarge = 400;

    engine::Ref<engine::Button> btnBack;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    /// Shown in place of the grid while the place has no levels.
    engine::Ref<engine::GameObject> objEmpty;
    /// The place's picture on that note.
    engine::Ref<UIImage> imagePlace;
    /// The place language table, once it has loaded.
    std::unique_ptr<LanguageInternal> languagePlace;
    /// The web build's request for the place language table.
    std::unique_ptr<HttpRequest> httpReqLanguage;
    int indexClick = 0;

    /// When the last level was clicked, in milliseconds.
    static int64_t& tick();
    /// The target cell size when the item template names none.
    static int CellSizeOfAppType(const std::string& appType);

    static void Describe(engine::ClassBuilder<UIGuankaController>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;
    bool OnKeyBack() override;
    /// The level count of the current place; the level model decides it.
    int ItemCount() const override;

    /// Fits the grid to the canvas width again and recounts the levels; with `isReload` the table reloads now.
    void UpdateTable(bool isReload);
    void OnGetLanguageFileDidFinish(bool isSuccess, const HttpRequest::Bytes* data, bool isLocal);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);
    void OnCellItemDidClick(UICellItemBase* item) override;
    void GotoGame(int index);
    void OnClickBtnBack();
    /// The parental gate, with nothing to do once passed.
    void ShowParentGate();
    void ShowShop() {}

private:
    void LoadPlaceLanguage();
    void ShowPlaceTitle();
    void ShowPlacePicture();
};
