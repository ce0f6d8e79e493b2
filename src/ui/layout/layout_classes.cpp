/*
 * Enters the layout rule classes in the engine's registry, each under its own class name, which is
 * the key a template uses for the rule.
 */
#include "ui/layout/layout_classes.h"

#include "ui/layout/horizontal_or_vertical_layout_base.h"
#include "ui/layout/lay_out_between.h"
#include "ui/layout/lay_out_grid.h"
#include "ui/layout/lay_out_relation.h"
#include "ui/layout/lay_out_scale.h"
#include "ui/layout/lay_out_size.h"

void RegisterUiLayoutClasses(engine::Registry& registry) {
    registry.Add<LayOutBase>("LayOutBase");
    registry.Add<LayOutElement>("LayOutElement");
    registry.Add<LayOutRelation>("LayOutRelation");
    registry.Add<LayOutRelation2>("LayOutRelation2");
    registry.Add<LayOutRelationH>("LayOutRelationH");
    registry.Add<LayOutRelationV>("LayOutRelationV");
    registry.Add<LayOutBetween>("LayOutBetween");
    // `LayOutSizeH` and `LayOutSizeV` name this class as their base in `Describe`, so it is
    // entered before them; a new derived rule belongs after its base in the same way.
    registry.Add<LayOutSize>("LayOutSize");
    registry.Add<LayOutSizeH>("LayOutSizeH");
    registry.Add<LayOutSizeV>("LayOutSizeV");
    registry.Add<LayOutScale>("LayOutScale");
    registry.Add<HorizontalOrVerticalLayoutBase>("HorizontalOrVerticalLayoutBase");
    registry.Add<LayOutHorizontal>("LayOutHorizontal");
    registry.Add<LayOutVertical>("LayOutVertical");
    registry.Add<LayOutGrid>("LayOutGrid");
}
