/*
 * Computes the centre of each child from its cell in a grid and moves it there. LayOut gathers the
 * children, settles the grid size and the gaps, and then asks GetItemPostion for each position;
 * the helpers read listItem, row, col and space as they stand, so that order matters. The
 * horizontal and vertical classes set row and col from the child count and leave the rest to the
 * base pass.
 */
#include "ui/layout/horizontal_or_vertical_layout_base.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "ui/layout/lay_out_util.h"

using engine::GameObject;

void HorizontalOrVerticalLayoutBase::Describe(engine::ClassBuilder<HorizontalOrVerticalLayoutBase>& c) {
    c.Base<LayOutBase>();
    c.Field("childControlHeight", &HorizontalOrVerticalLayoutBase::childControlHeight);
    c.Field("childControlWidth", &HorizontalOrVerticalLayoutBase::childControlWidth);
    c.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutBase::childForceExpandHeight);
    c.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutBase::childForceExpandWidth);
    c.Field("row", &HorizontalOrVerticalLayoutBase::row);
    c.Field("col", &HorizontalOrVerticalLayoutBase::col);
}

void HorizontalOrVerticalLayoutBase::GetTotalItem() {
    listItem.clear();
    for (auto& child : object().children()) {
        if (child->IsAlive() && LayOutUtil::TakesPart(*child, enableHide)) listItem.emplace_back(child.get());
    }
}

// With 2 rows and 3 columns, item 5 ends the second line: row 1 when filling from the bottom up,
// else row 0, and column 2 from left to right, else column 0. Needs a col of at least 1.
glm::ivec2 HorizontalOrVerticalLayoutBase::CellOf(int k) const {
    int b = k / col;
    int r = dispLayVertical == DispLayVertical::BOTTOM_TO_TOP ? b : row - 1 - b;
    int c = dispLayHorizontal == DispLayHorizontal::LEFT_TO_RIGHT ? k % col : col - 1 - k % col;
    return {r, c};
}

float HorizontalOrVerticalLayoutBase::GetWidthItem(GameObject& obj, int, int) const {
    // The outer gaps come off too: 900 wide, 4 columns and a space of 20 give (900 - 100) / 4 =
    // 200.
    if (childControlWidth) return (LayOutUtil::Size(object()).x - space.x * (col + 1)) / col;
    return LayOutUtil::Size(obj).x;
}

float HorizontalOrVerticalLayoutBase::GetHeightItem(GameObject& obj, int, int) const {
    if (childControlHeight) return (LayOutUtil::Size(object()).y - space.y * (row + 1)) / row;
    return LayOutUtil::Size(obj).y;
}

float HorizontalOrVerticalLayoutBase::GetWidthTotalItem(int end) const {
    int last = end < 0 ? static_cast<int>(listItem.size()) - 1 : std::min(end, static_cast<int>(listItem.size()) - 1);
    float total = 0;
    for (int i = 0; i <= last; ++i) {
        if (listItem[i]) total += GetWidthItem(*listItem[i], 0, 0);
    }
    // Three items 100 wide with a space of 10 give 300 + 40 = 340 in all, while an `end` of 1
    // gives 200 + 20 = 220, without a closing gap.
    int gaps = end < 0 ? static_cast<int>(listItem.size()) + 1 : end + 1;
    return total + space.x * gaps;
}

float HorizontalOrVerticalLayoutBase::GetHeightTotalItem(int end) const {
    int last = end < 0 ? static_cast<int>(listItem.size()) - 1 : std::min(end, static_cast<int>(listItem.size()) - 1);
    float total = 0;
    for (int i = 0; i <= last; ++i) {
        if (listItem[i]) total += GetHeightItem(*listItem[i], 0, 0);
    }
    int gaps = end < 0 ? static_cast<int>(listItem.size()) + 1 : end + 1;
    return total + space.y * gaps;
}

// Compares grid positions, not list order, so it holds for either fill direction. Widths 100 and
// 50 before column 2 with a space of 10 give 110 + 60 = 170; GetItemPostion adds the leading gap.
float HorizontalOrVerticalLayoutBase::PlacedBefore(int rowOrCol, int index, int axis) const {
    float total = 0;
    for (int k = 0; k < static_cast<int>(listItem.size()); ++k) {
        glm::ivec2 cell = CellOf(k);
        bool sameLine = axis == 0 ? cell[0] == rowOrCol : cell[1] == rowOrCol;
        int position = axis == 0 ? cell[1] : cell[0];
        if (!sameLine || position >= index || !listItem[k]) continue;
        total += axis == 0 ? GetWidthItem(*listItem[k], cell[0], cell[1]) + space.x
                           : GetHeightItem(*listItem[k], cell[0], cell[1]) + space.y;
    }
    return total;
}

glm::vec2 HorizontalOrVerticalLayoutBase::GetItemPostion(GameObject& obj, int r, int c) {
    glm::vec2 own = LayOutUtil::Size(object());
    float a = GetWidthItem(obj, r, c);
    if (childControlWidth && obj.isRect()) obj.SetSizeDelta({a, LayOutUtil::Size(obj).y});
    float b = GetHeightItem(obj, r, c);
    if (childControlHeight && obj.isRect()) obj.SetSizeDelta({LayOutUtil::Size(obj).x, b});
    // In a single column the width is that of this item alone, as the total would add up the items
    // of all rows.
    float d = col == 1 ? a + 2 * space.x : GetWidthTotalItem(-1);
    float e = row == 1 ? b + 2 * space.y : GetHeightTotalItem(-1);
    float x0 = -d / 2, y0 = -e / 2;
    // Align holds one value, so LEFT or RIGHT moves x and has no effect on y, and UP or DOWN the
    // reverse.
    if (childForceExpandWidth || align == Align::LEFT)
        x0 = -own.x / 2;
    else if (align == Align::RIGHT)
        x0 = own.x / 2 - d;
    if (childForceExpandHeight || align == Align::DOWN)
        y0 = -own.y / 2;
    else if (align == Align::UP)
        y0 = own.y / 2 - e;
    float px = col == 1 ? a * c : PlacedBefore(r, c, 0);
    float py = row == 1 ? b * r : PlacedBefore(c, r, 1);
    // In a centred row of three items 200 wide with a space of 20, d is 680 and x0 is -340; the
    // second has px 220, so x = -340 + 220 + 100 + 20 = 0, the middle.
    glm::vec2 position{x0 + px + a / 2 + space.x, y0 + py + b / 2 + space.y};
    engine::Log::Debug("GetItemPostion:w_total=", d, " x0=", x0, " px=", px);
    engine::Log::Debug("GetItemPostion:h_total=", e, " y0=", y0, " py=", py);
    engine::Log::Debug("GetItemPostion:item_w=", a, " item_h=", b, " r=", r, " c=", c, " pt=", position.x, ",",
                       position.y, " w=", own.x, " h=", own.y);
    return position;
}

void HorizontalOrVerticalLayoutBase::LayOut() {
    if (!Enable() || !object().isRect()) return;
    GetTotalItem();
    // CellOf divides by col, which a child count of 0 would leave at 0.
    row = std::max(row, 1);
    col = std::max(col, 1);
    glm::vec2 own = LayOutUtil::Size(object());
    auto sum = [&](int axis) {
        float total = 0;
        for (auto& item : listItem) total += item ? LayOutUtil::Size(*item)[axis] : 0;
        return total;
    };
    // Overwrites `space` itself: 900 wide with three items of 200 in 3 columns gives (900 - 600) /
    // 4 = 75. Controlled widths are left out because they are themselves worked out from `space`.
    if (childForceExpandWidth && !childControlWidth) space.x = (own.x - sum(0)) / (col + 1);
    if (childForceExpandHeight && !childControlHeight) space.y = (own.y - sum(1)) / (row + 1);
    for (int k = 0; k < static_cast<int>(listItem.size()); ++k) {
        GameObject* item = listItem[k].Get();
        if (!item) continue;
        glm::ivec2 cell = CellOf(k);
        glm::vec2 position = GetItemPostion(*item, cell[0], cell[1]);
        if (item->isRect()) item->SetAnchoredPosition(position);
    }
}

void LayOutHorizontal::Awake() {
    row = 1;
    col = GetChildCount(enableHide);
}

void LayOutHorizontal::LayOut() {
    if (Enable()) {
        row = 1;
        col = GetChildCount(enableHide);
    }
    HorizontalOrVerticalLayoutBase::LayOut();
}

void LayOutVertical::Awake() {
    col = 1;
    row = GetChildCount(enableHide);
}

// Counts again at each enabled pass, so the column follows children added or removed since Awake.
// Of 3 items the first lands in row 2, the top, unless the order is BOTTOM_TO_TOP.
void LayOutVertical::LayOut() {
    if (Enable()) {
        col = 1;
        row = GetChildCount(enableHide);
    }
    HorizontalOrVerticalLayoutBase::LayOut();
}
