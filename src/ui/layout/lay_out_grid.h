#pragma once
/// The grid rule: places the direct children of its object in `row` × `col` equal cells, the first child in the top
/// left cell by default. Children keep their sizes unless the rule controls them; with a forced expansion the gaps
/// grow to fill the object.
///
///     {"name": "SideBar", "rect": {"size": [220, 900]},
///      "LayOutGrid": {"row": 4, "col": 1, "space": [0, 20]}, "children": [...]}
///
/// It lays out on its first frame and in the layout passes of views. Children marked ignore-layout never take part;
/// inactive ones only with `enableHide`.

#include "ui/layout/lay_out_base.h"

class LayOutGrid : public LayOutBase {
public:
    int row = 1;
    int col = 1;
    bool childControlHeight = false;
    bool childControlWidth = false;
    bool childForceExpandHeight = false;
    bool childForceExpandWidth = false;

    static void Describe(engine::ClassBuilder<LayOutGrid>& c);
    void Awake() override {}
    void LayOut() override;
    /// The anchored position of `obj` at row r (0 at the bottom) and column c; sizes it first when controlled.
    glm::vec2 GetItemPostion(engine::GameObject& obj, int r, int c);
};
