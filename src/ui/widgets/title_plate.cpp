/*
 * Widens a plate to its title's preferred width plus one font size, passing the current height
 * back unchanged.
 */
#include "ui/widgets/title_plate.h"

#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_text.h"

void FitTitlePlate(UIImage* plate, const UIText* title) {
    if (!plate || !title || !title->title) return;
    engine::GameObject& object = plate->object();
    // Built before the size changes and destroyed after it, so the guard spans the resize.
    KeepOffsetsUnlessCentred keep(object);
    float width = title->fontSize() + title->title->preferredWidth();
    object.SetSizeDelta({width, object.localRect().height});
}
