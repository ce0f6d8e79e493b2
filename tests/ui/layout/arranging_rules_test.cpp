/*
 * Checks the rules that arrange an object's children in rows, columns and grids. Children are
 * written as JSON snippets, joined into one template, built under the fixture's panel, and
 * compared by centre position after `LayOut`. The table runs its cases on one shared fixture and
 * destroys the row after each. A separate test hides a child between two layouts to see the count
 * and the places change.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ui/layout/horizontal_or_vertical_layout_base.h"
#include "ui/layout/lay_out_grid.h"
#include "ui/layout/layout_fixture.h"

namespace ladder::testing {
namespace {

using engine::GameObject;

// `extra` is pasted in after the rect, so it must begin with a comma or be empty.
std::string Child(int w, int h, const std::string& extra = "") {
    return R"({"rect": {"size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}" + extra + "}";
}

struct Case {
    const char* what;
    // Starts inside the already opened "rect" and closes that brace itself, before the rule's own
    // key.
    std::string row;  // the rule object's size and rule
    std::vector<std::string> children;
    // Includes children the rule passes over, which keep their own (7, 7).
    std::vector<glm::vec2> expected;  // the children's centres, in order
};

TEST(ArrangingRules, PlaceTheChildrenInRowsColumnsAndGrids) {
    const std::string w100 = Child(100, 100), w200 = Child(200, 100), w300 = Child(300, 100);
    // Positions are measured from the row's centre. In the first case the widths and gaps add up
    // to 100 + 10 + 200 + 10 + 100 = 420, so the row starts at -210 and the centres are -160, 0
    // and 160. Spreading shares the free width out before, between and after the children: (600 -
    // 300) / 4 = 75, so the first centre is -300 + 75 + 50 = -175. A passed-over child takes
    // neither width nor gap: 100 + 10 + 100 puts the other two at ±55.
    const Case cases[] = {
        {"a centred row with gaps",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0]})",
         {w100, w200, w100},
         {{-160, 0}, {0, 0}, {160, 0}}},
        {"a row of different widths",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0]})",
         {w100, w200, w300},
         {{-260, 0}, {-100, 0}, {160, 0}}},
        {"right to left, edge to edge",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0], "dispLayHorizontal": "RIGHT_TO_LEFT"})",
         {w100, w200, w300},
         {{260, 0}, {100, 0}, {-160, 0}}},
        {"spread over the whole width",
         R"("size": [600, 200]}, "LayOutHorizontal": {"childForceExpandWidth": true})",
         {w100, w100, w100},
         {{-175, 0}, {0, 0}, {175, 0}}},
        {"a column, the first at the top",
         R"("size": [200, 600]}, "LayOutVertical": {"space": [0, 10]})",
         {w100, w100, w100},
         {{0, 110}, {0, 0}, {0, -110}}},
        {"an inactive child takes no place without enableHide",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0], "enableHide": false})",
         {w100, Child(100, 100, R"(, "active": false, "pos": [7, 7])"), w100},
         {{-55, 0}, {7, 7}, {55, 0}}},
        {"a child marked to be skipped",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0]})",
         {w100, Child(100, 100, R"(, "pos": [7, 7], "LayOutElement": {"ignoreLayout": true})"), w100},
         {{-55, 0}, {7, 7}, {55, 0}}},
        {"a sized row of cells",
         R"("size": [600, 200]}, "LayOutHorizontal": {"space": [10, 0],
                                     "childControlWidth": true})",
         {w100, w300},
         {{-147.5f, 0}, {147.5f, 0}}},
        {"a centred 2 × 2 grid",
         R"("size": [400, 400]}, "LayOutGrid": {"row": 2, "col": 2, "space": [10, 10]})",
         {w100, w100, w100, w100},
         {{-55, 55}, {55, 55}, {-55, -55}, {55, -55}}},
        {"a grid from the left grows up from the centre",
         R"("size": [400, 400]}, "LayOutGrid": {"row": 2, "col": 2, "space": [10, 10], "align": "LEFT"})",
         {w100, w100},
         {{-140, 170}, {-30, 170}}},
    };
    LayoutFixture f;
    for (const Case& c : cases) {
        std::string children;
        for (size_t i = 0; i < c.children.size(); ++i) {
            std::string child = c.children[i];
            // Position 1 is just after the opening brace, so the name becomes the first key. The
            // string is a copy, which leaves the table untouched.
            child.insert(1, R"("name": "C)" + std::to_string(i) + R"(", )");
            children += (i ? "," : "") + child;
        }
        GameObject& row = f.Add(R"({"name": "Row", "rect": {)" + c.row + R"(, "children": [)" + children + "]}");
        // Looked up by the base class, so the same loop serves rows, columns and grids.
        auto& rule = f.Rule<LayOutBase>(row, "");
        // The second pass starts from the places the first one set and must give the same result.
        for (int pass = 0; pass < 2; ++pass) {
            rule.LayOut();
            for (size_t i = 0; i < c.expected.size(); ++i) {
                EXPECT_EQ(Pos(*row.GetChild(static_cast<int>(i))), c.expected[i]) << c.what << ", child " << i;
            }
        }
        f.app().run().scene.Destroy(&row);
    }
}

TEST(ArrangingRules, ARowRecountsItsChildrenWhenOneIsHidden) {
    LayoutFixture f;
    GameObject& row = f.Add(R"({"name": "Row", "rect": {"size": [600, 200]},
        "LayOutHorizontal": {"space": [10, 0], "enableHide": false},
        "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
    auto& rule = f.Rule<LayOutHorizontal>(row, "");
    // The template gives no `col`; `LayOut` fills it in from the children it counts. Three
    // children at a pitch of 110 put C at 110.
    rule.LayOut();
    EXPECT_EQ(rule.col, 3);
    EXPECT_EQ(Pos(*row.Find("C")).x, 110);
    row.Find("B")->SetActive(false);
    // The count is taken afresh at each layout. With B hidden and `enableHide` off, two children
    // remain, half a pitch either side of the centre: C moves to 55.
    rule.LayOut();
    EXPECT_EQ(rule.col, 2);
    EXPECT_EQ(Pos(*row.Find("C")).x, 55);
}

}  // namespace
}  // namespace ladder::testing
