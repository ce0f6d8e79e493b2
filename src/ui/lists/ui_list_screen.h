#pragma once
/// A full-screen list shown by a pop-up controller: a background that covers the canvas, a title plate as wide as
/// its title, the grid list, and Back (its button or the back key) closing the controller. The coin shop and the
/// rating store list stand on it.
///
///     class UIShop : public UIListScreen {
///         void Awake() override { UIListScreen::Awake(); listItem = Rows(); SetGrid(1, 256); }
///         void OnCellItemDidClick(UICellItemBase* item) override { ... }
///     };
///
/// The title's text comes from its template's key (UIText), so a language change refits the plate here.

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/handle.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/back_key.h"

class UIListScreen : public UITableViewControllerBase, public IBackKeyHandler {
public:
    /// Room kept free on each side of the title plate, for the Back button.
    static constexpr float kTitleSideRoom = 280;
    /// The least room kept under the card.
    static constexpr float kCardBottom = 60;

    /// The full-screen background.
    engine::Ref<engine::Image> imageBg;
    /// The title plate and its title.
    engine::Ref<engine::Image> imageBar;
    engine::Ref<engine::Text> textTitle;
    /// The card that holds the list; it shrinks from below to the rows it holds, never under `kCardBottom`.
    engine::Ref<engine::GameObject> objCard;

    static void Describe(engine::ClassBuilder<UIListScreen>& c);
    void Start() override;
    /// Lays the list out again when the canvas changes size: a controller shown over the root is not part of the
    /// root's own layout pass.
    void Update() override;
    void LayOut() override;
    void UpdateLanguage() override;
    bool OnKeyBack() override;

    /// Closes the controller that shows this list.
    void OnClickBtnBack();

protected:
    void FitTitleBar();
    void FitCardToRows();

private:
    glm::vec2 laidOutCanvas_{0, 0};
    float laidOutTableWidth_ = 0;
};
