/*
 * Checks the rules that place a single object against its parent, a target or the gap between two
 * things, along with the helpers that measure those gaps. The table builds a 1000 × 1000 box per
 * case, finds the rule on "Obj" through its base class, and runs it three times to show that
 * offsets do not pile up. The other tests call the measuring helper and the cell-filling class
 * directly, without a rule component.
 */
#include <gtest/gtest.h>

#include "ui/layout/lay_out.h"
#include "ui/layout/lay_out_relation.h"
#include "ui/layout/layout_fixture.h"

namespace ladder::testing {
namespace {

using engine::GameObject;

// The edges lie at ±500 from the centre, which is where most of the expected numbers start.
std::string Box(const std::string& children) {
    return R"({"name": "Box", "rect": {"size": [1000, 1000]}, "children": [)" + children + "]}";
}

// A 100 × 100 object carrying one rule.
std::string Obj(const std::string& rule, const std::string& extra = "") {
    // The start (33, 30) is not a place a rule would produce here, so an axis that a rule leaves
    // alone is easy to tell in the results. `extra` needs its own leading comma.
    return R"({"name": "Obj", "rect": {"size": [100, 100], "pos": [33, 30]})" + extra + ", " + rule + "}";
}

// Spans x from 0 to 200. An object 100 wide, placed to its right with an offset of 10, has its
// centre at 200 + 10 + 50 = 260.
const std::string kTarget = R"({"name": "Target", "rect": {"size": [200, 100], "pos": [100, 50]}})";
// A spans x from -250 to -150 and B from 75 to 125. The gap between them is centred on (-150 + 75)
// / 2 = -37.5, which differs from -50, the middle of the two centres.
const std::string kLeftRight = R"({"name": "A", "rect": {"size": [100, 100], "pos": [-200, 0]}},
                                  {"name": "B", "rect": {"size": [50, 50], "pos": [100, 0]}})";

struct Case {
    const char* what;
    // Holds "Obj" and, where the rule refers to one, its targets.
    std::string children;
    glm::vec2 expected;
};

// The banner is 150 canvas units high in every case.
TEST(PositionRules, PlaceTheirObjectAndGiveTheSameResultWhenRunAgain) {
    // An object inside an edge is moved in by half its scaled size: LEFT gives -500 + 50 + 20 =
    // -430, and at scale 2 it gives -500 + 100 + 20 = -380. Offsets point inwards, so DOWN_RIGHT
    // has x = 500 - 50 - 10 = 440. The side in BETWEEN_SIDE_TARGET is the canvas's, at -540, not
    // the box's: (-540 - 250) / 2 = -395. Above the banner the parent's bottom counts as -350, so
    // the middle below A rises by half the banner, 75.
    const Case cases[] = {
        {"inside the parent's left edge", Obj(R"("LayOutRelation": {"align": "LEFT", "offset": [20, 0]})"), {-430, 30}},
        {"centre on the edge",
         Obj(R"("LayOutRelation": {"align": "LEFT", "offset": [20, 0], "isOutSide": true})"),
         {-480, 30}},
        {"scaled twice",
         Obj(R"("LayOutRelation": {"align": "LEFT", "offset": [20, 0]})", R"(, "scale": 2)"),
         {-380, 30}},
        {"a parent corner", Obj(R"("LayOutRelation": {"align": "DOWN_RIGHT", "offset": [10, 20]})"), {440, -430}},
        {"right of a target",
         kTarget + "," + Obj(R"("LayOutRelation": {"type": "TARGET", "target": "@Target", "align": "RIGHT",
                                                   "offset": [10, 0]})"),
         {260, 30}},
        {"on the target, whatever the offset",
         kTarget + "," + Obj(R"("LayOutRelation": {"type": "TARGET", "target": "@Target", "align": "SAME_POSTION",
                                                   "offset": [10, 70]})"),
         {100, 50}},
        {"the parent's centre leaves it", Obj(R"("LayOutRelation": {"align": "CENTER"})"), {33, 30}},
        {"banner under an axis it does not place: added once",
         Obj(R"("LayOutRelation": {"align": "LEFT", "enableOffsetAdBanner": true})"),
         {-450, 180}},
        {"above the banner at the bottom",
         Obj(R"("LayOutRelation": {"align": "DOWN", "enableOffsetAdBanner": true})"),
         {33, -300}},
        {"both axes by default: the centre", Obj(R"("LayOutRelation2": {})"), {0, 0}},
        {"x at the offset for a centred x",
         Obj(R"("LayOutRelation2": {"offset": [15, 0], "alignY": "UP"})"),
         {15, 450}},
        {"x beside a target, y against the parent",
         kTarget + "," + Obj(R"("LayOutRelation2": {"typeX": "TARGET", "targetX": "@Target", "alignX": "RIGHT",
                                                    "alignY": "DOWN"})"),
         {250, -450}},
        {"x between two targets, y left alone",
         kLeftRight + "," + Obj(R"("LayOutRelation2": {"typeX": "BETWEEN_TWO_TARGET", "targetX": "@A",
                                                       "targetX2": "@B", "typeY": "NONE", "offset": [5, 0]})"),
         {-32.5f, 30}},
        {"x between a target and the canvas's left edge",
         kLeftRight + "," + Obj(R"("LayOutRelation2": {"typeX": "BETWEEN_SIDE_TARGET", "targetX": "@A",
                                                       "alignX": "LEFT", "typeY": "NONE"})"),
         {-395, 30}},
        {"banner on a y that nothing places: added once",
         Obj(R"("LayOutRelation2": {"typeX": "NONE", "alignY": "LEFT", "enableOffsetAdBanner": true})"),
         {33, 180}},
        {"between a target and the parent's bottom, above the banner",
         kLeftRight + "," + Obj(R"("LayOutBetween": {"type": "PARENT", "targetMain": "@A", "align": "DOWN",
                                                     "offset": [0, 10]})"),
         {33, -275 + 75 + 10}},
        {"between a target and the parent's right edge",
         kLeftRight + "," + Obj(R"("LayOutBetween": {"type": "PARENT", "targetMain": "@B", "align": "RIGHT"})"),
         {(125.0f + 500) / 2, 30}},
        {"in the gap between two targets",
         kLeftRight + "," + Obj(R"("LayOutBetween": {"type": "TARGET", "targetMain": "@A", "target2": "@B",
                                                     "align": "Horizontal"})"),
         {-37.5f, 30}},
    };
    LayoutFixture f;
    // The expected places use the first height, in canvas units.
    f.SetBanner(150, 1.5f);
    for (const Case& c : cases) {
        GameObject& box = f.Add(Box(c.children));
        GameObject& obj = *box.Find("Obj");
        auto& rule = f.Rule<LayOutBase>(box, "Obj");
        rule.LayOut();
        // Kept from the first run to tell two failures apart: a wrong place, and a place that
        // drifts. A banner height added to the current y at each run would give 180, then 330,
        // then 480.
        glm::vec2 once = Pos(obj);
        rule.LayOut();
        rule.LayOut();
        EXPECT_EQ(Pos(obj), c.expected) << c.what;
        EXPECT_EQ(Pos(obj), once) << c.what << ": moved again";
        f.app().run().scene.Destroy(&box);
    }
}

TEST(PositionRules, TheHelpersMeasureGapsInEitherOrder) {
    LayoutFixture f;
    f.SetBanner(150, 1.5f);
    GameObject& box = f.Add(Box(kLeftRight + R"(, {"name": "Tall", "rect": {"size": [100, 100]}},
        {"name": "Row", "rect": {"size": [10, 10]}, "children": [
          {"name": "On"}, {"name": "Off", "active": false}, {"name": "Skipped", "LayOutElement": {"ignoreLayout": true}},
          {"name": "Engine", "LayoutElement": {"ignoreLayout": true}},
          {"name": "Parent", "children": [{"name": "Grandchild"}]}]})"));
    GameObject &a = *box.Find("A"), &b = *box.Find("B"), &tall = *box.Find("Tall");
    LayOutUtil& util = LayOutUtil::main();
    // Of the five direct children, the two marked `ignoreLayout` are left out under either
    // spelling of the component, which leaves On, Off and Parent. The flag decides whether the
    // inactive Off counts. The grandchild does not.
    EXPECT_EQ(util.GetChildCount(*box.Find("Row"), true), 3);
    EXPECT_EQ(util.GetChildCount(*box.Find("Row"), false), 2);
    EXPECT_EQ(util.GetBetweenCenterX(a, b), -37.5f);
    EXPECT_EQ(util.GetBetweenCenterX(b, a), -37.5f);
    // From Tall's bottom at -50 to the box's at -500, the middle is -275. With the banner included
    // the lower end is -350, and the middle moves up by 75.
    EXPECT_EQ(util.GetBetweenParentCenter(tall, LayOutBase::Align::DOWN), -275);
    EXPECT_EQ(util.GetBetweenParentCenter(tall, LayOutBase::Align::DOWN, true), -275 + 75);
    EXPECT_EQ(util.GetBetweenParentCenter(tall, LayOutBase::Align::CENTER), 0);
    GameObject& wide = f.Add(Box(R"({"name": "L", "rect": {"size": [100, 100], "pos": [-200, 0]}},
                                    {"name": "R", "rect": {"size": [100, 100], "pos": [200, 0]}})"));
    // Measured between the facing edges, -150 and 150, so swapping the arguments must not change
    // the result or its sign.
    EXPECT_EQ(util.GetBetweenTwoTargetSize(*wide.Find("L"), *wide.Find("R"), false), 300);
    EXPECT_EQ(util.GetBetweenTwoTargetSize(*wide.Find("R"), *wide.Find("L"), false), 300);
    // From the box's left edge at -500 to L's left edge at -250.
    EXPECT_EQ(util.GetBetweenSideAndTargetSize(*wide.Find("L"), LayOutBase::SideType::LEFT), 250);
}

TEST(PositionRules, ThePlacementHelperFillsItsCellsRowByRowFromTheBottom) {
    LayoutFixture f;
    GameObject& box = f.Add(Box(R"({"name": "0", "rect": {}}, {"name": "1", "rect": {}}, {"name": "2", "rect": {}},
                                   {"name": "3", "rect": {}}, {"name": "4", "rect": {"pos": [7, 7]}})"));
    LayOut grid;
    // The rectangle is given by its lower-left corner and size, so the four cells are 100 × 100
    // with centres at ±50. Item 0 goes to the bottom left, unlike `LayOutGrid`, whose first child
    // goes to the top.
    grid.row = 2, grid.col = 2, grid.rect = {-100, -100, 200, 200};
    // Five items for four cells: the last has nowhere to go and must keep its position.
    for (const char* name : {"0", "1", "2", "3", "4"}) grid.AddItem(*box.Find(name));
    grid.LayOutItem();
    EXPECT_EQ(Pos(*box.Find("0")), glm::vec2(-50, -50));
    EXPECT_EQ(Pos(*box.Find("1")), glm::vec2(50, -50));
    EXPECT_EQ(Pos(*box.Find("2")), glm::vec2(-50, 50));
    EXPECT_EQ(Pos(*box.Find("3")), glm::vec2(50, 50));
    EXPECT_EQ(Pos(*box.Find("4")), glm::vec2(7, 7)) << "beyond the cells";
    // The items are 0 to 4, so 5 is the first index past the end and gives null.
    EXPECT_EQ(grid.GetItem(5), nullptr);
    grid.DestroyAllItem();
    EXPECT_EQ(grid.count(), 0);
    // The items were the box's only children, so this shows that the objects themselves are
    // destroyed and not just dropped from the list, with no frame needed in between.
    EXPECT_EQ(box.childCount(), 0);
}

}  // namespace
}  // namespace ladder::testing
