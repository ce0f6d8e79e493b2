/*
 * Arranges child objects in cells, filling one row after another. LayOut gathers the children that
 * take part and turns each index into a row and column; GetItemPostion turns those into an
 * anchored position, resizing the child first when asked. Forced expansion writes the computed gap
 * into space, so that field is a result as well as a setting.
 */
#include "ui/layout/lay_out_grid.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "ui/layout/lay_out_util.h"

using engine::GameObject;

void LayOutGrid::Describe(engine::ClassBuilder<LayOutGrid>& c) {
    c.Base<LayOutBase>();
    c.Field("row", &LayOutGrid::row);
    c.Field("col", &LayOutGrid::col);
    c.Field("childControlHeight", &LayOutGrid::childControlHeight);
    c.Field("childControlWidth", &LayOutGrid::childControlWidth);
    c.Field("childForceExpandHeight", &LayOutGrid::childForceExpandHeight);
    c.Field("childForceExpandWidth", &LayOutGrid::childForceExpandWidth);
}

void LayOutGrid::LayOut() {
    if (!Enable() || !object().isRect()) return;
    // Both counts are divisors below, so zero or negative settings are raised to 1 and stored
    // back.
    row = std::max(row, 1);
    col = std::max(col, 1);
    std::vector<engine::Ref<GameObject>> children;
    for (auto& child : object().children()) {
        if (child->IsAlive() && LayOutUtil::TakesPart(*child, enableHide)) children.emplace_back(child.get());
    }
    for (int k = 0; k < static_cast<int>(children.size()); ++k) {
        GameObject* child = children[k].Get();
        // A skipped child still uses up its index, so its cell stays empty and later children do
        // not move up.
        if (!child || !child->isRect()) continue;
        // With 2 rows and 3 columns, index 3 gives b = 1: r is 0 from top to bottom, since rows
        // count from the bottom, and c is 0, or 2 from right to left.
        int b = k / col;
        int r = dispLayVertical == DispLayVertical::BOTTOM_TO_TOP ? b : row - 1 - b;
        int c = dispLayHorizontal == DispLayHorizontal::LEFT_TO_RIGHT ? k % col : col - 1 - k % col;
        glm::vec2 pt = GetItemPostion(*child, r, c);
        child->SetAnchoredPosition(pt);
        engine::Log::Debug("GetItemPostion:idx=", k, " r=", r, " c=", c, " pt=", pt.x, ",", pt.y);
    }
}

glm::vec2 LayOutGrid::GetItemPostion(GameObject& obj, int r, int c) {
    glm::vec2 own = LayOutUtil::Size(object());
    float d = LayOutUtil::Size(obj).x;
    if (childControlWidth) {
        // There is one gap more than there are columns, for the outer edges: width 340, gap 10 and
        // 3 columns give cells of 100.
        d = (own.x - space.x * (col + 1)) / col;
        if (obj.isRect()) obj.SetSizeDelta({d, LayOutUtil::Size(obj).y});
    }
    float e = LayOutUtil::Size(obj).y;
    if (childControlHeight) {
        e = (own.y - space.y * (row + 1)) / row;
        if (obj.isRect()) obj.SetSizeDelta({LayOutUtil::Size(obj).x, e});
    }
    // Width 400 with three cells of 100 leaves 100 for four gaps, so space.x becomes 25. If the
    // width is controlled too, this returns the gap it was computed from.
    if (childForceExpandWidth) space.x = (own.x - d * col) / (col + 1);
    if (childForceExpandHeight) space.y = (own.y - e * row) / (row + 1);
    float tw = d * col + space.x * (col + 1), th = e * row + space.y * (row + 1);
    float x0 = 0, y0 = 0;
    if (childForceExpandWidth || align == Align::LEFT)
        x0 = -own.x / 2;
    else if (align == Align::RIGHT)
        x0 = own.x / 2 - tw;
    else if (align == Align::CENTER)
        x0 = -tw / 2;
    if (childForceExpandHeight || align == Align::DOWN)
        y0 = -own.y / 2;
    else if (align == Align::UP)
        y0 = own.y / 2 - th;
    else if (align == Align::CENTER)
        y0 = -th / 2;
    // Cell c has c cells and c + 1 gaps before it. For a centred block 340 wide with cells of 100
    // and gaps of 10, column 0 lies at -170 + 50 + 10 = -110 and column 1 at 0.
    return {x0 + d * c + d / 2 + space.x * (c + 1), y0 + e * r + e / 2 + space.y * (r + 1)};
}
