#pragma once
/// The framework's place view: a title bar with a back button over a grid of place pictures, fitted to the canvas
/// width from a target size that depends on the app type, when the view is made and again whenever that width
/// changes (a turn of the screen), so that a turned grid is the one a fresh view would show. A place that asks for
/// a video wears a badge; a place whose picture is missing shows the blank place picture.
///
/// Not the controller (place_view_controller.h) nor the level list that a click opens.
///
///     {"name": "UIPlaceController", "UIPlaceController": {"tableView": "@Table", "btnBack": "@TitleBar/BtnBack"}}
///
/// The item template is "AppCommon/Prefab/Place/UIPlaceCellItem", else "Common/Prefab/Place/UIPlaceCellItem".

#include <memory>
#include <string>

#include "app/language/language.h"
#include "engine/canvas/button.h"
#include "engine/scene/handle.h"
#include "screens/place/place_view_controller.h"
#include "ui/lists/ui_cell_item_base.h"
#include "ui/view/back_key.h"

class UIImage;
class UIText;

/// One place: its picture, and the video badge when entering it asks for one.
class UIPlaceCellItem : public UICellItemBase {
public:
    static constexpr const char* kKeyBadge = "BtnIconVideo";

    /// The place's name; this screen shows pictures alone.
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg;
    engine::Ref<UIImage> imageIcon;

    static void Describe(engine::ClassBuilder<UIPlaceCellItem>& c);
    void UpdateItem(const UIListItems& list) override;
    bool IsLock() override { return false; }
};

class UIPlaceController : public UIPlaceBase, public IBackKeyHandler {
public:
    static constexpr const char* kItemAppCommon = "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* kItemCommon = "Common/Prefab/Place/UIPlaceCellItem";
    static constexpr int kCellSize = 512;
    static constexpr int kCellSizeLarge = 400;
    static constexpr int kCellSizeYarrowin = 360;
    /// After the first frame the view reports itself finished this much later.
    static constexpr float kFinishDelay = 0.2f;
    static constexpr const char* kAppTypeGame = "pexolt";

    engine::Ref<engine::Button> btnBack;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    /// The place language table, when the game resources hold one.
    std::unique_ptr<LanguageInternal> languagePlace;
    int indexClick = 0;

    /// The target cell size of an app type, before it is fitted to the width.
    static int CellSizeOfAppType(const std::string& appType);

    static void Describe(engine::ClassBuilder<UIPlaceController>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;
    bool OnKeyBack() override;

    void OnCellItemDidClick(UICellItemBase* item) override;
    void GotoNext(int index);
    void OnClickBtnBack();
    /// The parental gate, with nothing to do once passed.
    void ShowParentGate();
    void ShowShop() {}

private:
    /// Fits the grid to the canvas width from the app type's target size, as a fresh view does.
    void FitGrid();
    /// The canvas width the grid was fitted to last.
    float widthFitted_ = 0;
};
