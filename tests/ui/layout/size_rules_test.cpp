/*
 * Checks the sizes and scales that layout rules give an object against fixed numbers. The first
 * test builds a box for each table row, runs its LayOutSize rule three times and then compares the
 * size, so a rule that worked from its own last result would drift and fail. The second runs
 * LayOutScale once per row, then tries the screen, target and blank-picture cases together in one
 * box. Objects are found by name inside their own box, which is destroyed before the next row
 * builds another.
 */
#include <gtest/gtest.h>

#include "ui/layout/lay_out_scale.h"
#include "ui/layout/lay_out_size.h"
#include "ui/layout/layout_fixture.h"

namespace ladder::testing {
namespace {

using engine::GameObject;

struct Case {
    // Printed when a row fails, since the sizes alone don't tell which rule was at work.
    const char* what;
    std::string children;  // inside an 800 × 1000 box; the rule sits on "Obj"
    glm::vec2 expected;
};

// The children are pasted in as JSON text, so a caller with several must already have put the
// commas between them.
std::string Box(const std::string& children) {
    return R"({"name": "Box", "rect": {"size": [800, 1000]}, "children": [)" + children + "]}";
}

// The object starts at 100 × 100, so an axis that the rule leaves alone must come out as 100.
std::string Obj(const std::string& rule) {
    return R"({"name": "Obj", "rect": {"size": [100, 100]}, )" + rule + "}";
}

// The banner is 150 canvas units high in every case.
TEST(SizeRules, SizeTheirObjectOnceHoweverOftenTheyRun) {
    // L spans -250 to -150 and R 150 to 250 around the box's middle. The gap between them is
    // therefore 300, and from the box's left side at -400 to L's left side it is 150.
    const std::string pair = R"({"name": "L", "rect": {"size": [100, 100], "pos": [-200, 0]}},
                                {"name": "R", "rect": {"size": [100, 100], "pos": [200, 0]}})";
    // Margins come off after the ratio: 800 × 0.5 - 10 - 30 = 360. An axis that copies the other
    // takes its new value, so MATCH_HEIGHT gives 1000 and not the old 100. Where a rule starts
    // from the object's own size, three runs must still take the margins off once: 100 - 10 - 20 =
    // 70, not 10. The result is not held at zero, as 100 - 150 = -50 shows.
    const Case cases[] = {
        {"half the parent less margins",
         Obj(R"("LayOutSize": {"typeX": "MATCH_PARENT", "ratioW": 0.5, "offsetMin": [10, 0], "offsetMax": [30, 0]})"),
         {360, 100}},
        {"the parent's height less the banner; the width keeps",
         Obj(R"("LayOutSize": {"typeY": "MATCH_PARENT", "enableOffsetAdBanner": true})"),
         {100, 850}},
        {"the smaller of two values, square",
         Obj(R"("LayOutSize": {"typeX": "MATCH_VALUE", "width": 300, "typeY": "MATCH_VALUE", "height": 200,
                               "typeWidthHeightScale": "MIN"})"),
         {200, 200}},
        {"the larger, square",
         Obj(R"("LayOutSize": {"typeX": "MATCH_VALUE", "width": 300, "typeY": "MATCH_VALUE", "height": 200,
                               "typeWidthHeightScale": "MAX"})"),
         {300, 300}},
        {"as wide as its new height",
         Obj(R"("LayOutSize": {"typeX": "MATCH_HEIGHT", "typeY": "MATCH_PARENT"})"),
         {1000, 1000}},
        {"as high as its new width",
         Obj(R"("LayOutSize": {"typeX": "MATCH_PARENT", "ratioW": 0.25,
                                                          "typeY": "MATCH_WIDTH"})"),
         {200, 200}},
        {"its own size less margins: taken off once",
         Obj(R"("LayOutSize": {"offsetMin": [10, 5], "offsetMax": [20, 5]})"),
         {70, 90}},
        {"its own size less the banner: taken off once",
         Obj(R"("LayOutSize": {"typeY": "MATCH_HEIGHT", "enableOffsetAdBanner": true})"),
         {100, -50}},
        {"the gap between two targets",
         pair + "," + Obj(R"("LayOutSize": {"typeX": "BETWEEN_TWO_TARGET", "target": "@L", "target2": "@R"})"),
         {300, 100}},
        {"from a target's side to the parent's",
         pair + "," + Obj(R"("LayOutSize": {"typeX": "BETWEEN_SIDE_TARGET", "target": "@L", "sideType": "LEFT"})"),
         {150, 100}},
        {"a target's size times the ratios",
         pair + "," + Obj(R"("LayOutSize": {"typeX": "MATCH_TARGET", "typeY": "MATCH_TARGET", "target": "@L",
                                           "ratioH": 2})"),
         {100, 200}},
        {"the parent's smaller and larger side",
         Obj(R"("LayOutSize": {"typeX": "MATCH_PARENT_MIN", "typeY": "MATCH_PARENT_MAX"})"),
         {800, 1000}},
    };
    LayoutFixture f;
    // Set before a rule runs, because the two banner rows take these 150 units off their height.
    f.SetBanner(150, 1.5f);
    for (const Case& c : cases) {
        GameObject& box = f.Add(Box(c.children));
        auto& rule = f.Rule<LayOutSize>(box, "Obj");
        rule.LayOut();
        rule.LayOut();
        rule.LayOut();
        EXPECT_EQ(SizeOf(*box.Find("Obj")), c.expected) << c.what;
        f.app().run().scene.Destroy(&box);
    }
}

TEST(SizeRules, ScaleFitsTheContentIntoTheParentOrCopiesATarget) {
    struct ScaleCase {
        const char* type;
        float ratio;
        // The parent is 400 / 200 = 2 times as wide and 400 / 100 = 4 times as high as the object.
        // MIN and ByX start from 2, MAX and ByY from 4, and the ratio multiplies that: 4 × 0.5 =
        // 2.
        float expected;
    };
    // A 200 × 100 object in a 400 × 400 parent.
    const ScaleCase cases[] = {{"MIN", 1, 2},    {"MAX", 1, 4},    {"ByX", 1, 2},    {"ByY", 1, 4},
                               {"MIN", 0.5f, 1}, {"MAX", 0.5f, 2}, {"ByX", 0.5f, 1}, {"ByY", 0.5f, 2}};
    LayoutFixture f;
    for (const ScaleCase& c : cases) {
        GameObject& box = f.Add(R"({"name": "Box", "rect": {"size": [400, 400]}, "children": [
            {"name": "Obj", "rect": {"size": [200, 100]}, "LayOutScale": {"scaleType": ")" +
                                std::string(c.type) + R"(", "ratio": )" + std::to_string(c.ratio) + "}}]}");
        f.Rule<LayOutScale>(box, "Obj").LayOut();
        EXPECT_FLOAT_EQ(box.Find("Obj")->localScale().x, c.expected) << c.type << " ratio " << c.ratio;
        // The same factor goes to both axes, so the object keeps its 2 to 1 shape.
        EXPECT_FLOAT_EQ(box.Find("Obj")->localScale().y, c.expected) << c.type << " ratio " << c.ratio;
        f.app().run().scene.Destroy(&box);
    }

    GameObject& screen = f.Add(R"({"name": "Box", "rect": {"size": [400, 400]}, "children": [
        {"name": "Cover", "rect": {"size": [1000, 1000]}, "LayOutScale": {"scaleType": "SCREEN_MAX"}},
        {"name": "Target", "rect": {}, "scale": [2, 3, 1]},
        {"name": "Copy", "rect": {}, "LayOutScale": {"scaleType": "TARGET", "target": "@Target"}},
        {"name": "Blank", "rect": {}, "scale": 0.7, "Image": {}, "LayOutScale": {}}]})");
    for (const char* name : {"Cover", "Copy", "Blank"}) f.Rule<LayOutScale>(screen, name).LayOut();
    // The larger of 1080 / 1000 and 1920 / 1000, taken from the screen and not from the 400-unit
    // parent.
    EXPECT_FLOAT_EQ(screen.Find("Cover")->localScale().x, 1.92f);
    EXPECT_EQ(glm::vec2(screen.Find("Cover")->position()), glm::vec2(540, 960)) << "the middle of the screen";
    // The target's scale is (2, 3, 1): its x goes to both x and y, and its 3 is not copied.
    EXPECT_EQ(screen.Find("Copy")->localScale(), glm::vec3(2, 2, 1));
    EXPECT_FLOAT_EQ(screen.Find("Blank")->localScale().x, 0.7f) << "a picture without a texture keeps its scale";
}

}  // namespace
}  // namespace ladder::testing
