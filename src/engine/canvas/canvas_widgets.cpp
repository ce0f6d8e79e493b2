/*
 * Ties canvas component classes to the names that templates use for them, filling the registry
 * passed in and keeping nothing itself.
 */
#include "engine/canvas/canvas_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/page_scroll_view.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/table_view.h"
#include "engine/canvas/text.h"

namespace engine {

void RegisterCanvasWidgets(Registry& registry) {
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<CanvasGroup>("CanvasGroup");
    // Graphic is abstract, since Emit is pure virtual, so no object is ever exactly a Graphic. Its
    // entry stands ahead of Image and RawImage, which derive from it.
    registry.Add<Graphic>("Graphic");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Text>("Text");
    registry.Add<Mask>("Mask");
    registry.Add<Button>("Button");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<TableView>("TableView");
    registry.Add<TableViewCell>("TableViewCell");
    registry.Add<PageScrollView>("PageScrollView");
    registry.Add<LayoutElement>("LayoutElement");
    // A new kind of layout group belongs below this line: GridLayoutGroup, for one, names
    // LayoutGroup as its base in Describe, so the base is registered first.
    registry.Add<LayoutGroup>("LayoutGroup");
    registry.Add<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<InputField>("InputField");
}

}  // namespace engine
