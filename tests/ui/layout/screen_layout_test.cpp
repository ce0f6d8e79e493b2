/*
 * Checks whole screens of rules working together, through changes of orientation and when
 * something a rule depends on is absent. The first test builds one template, lays it out in
 * portrait, landscape and portrait again, and compares it with a table of numbers for each step.
 * The objects live on through the resizes, so places left from the previous orientation are part
 * of what is checked. The second test feeds rules an unusable parent or target and expects
 * position, size and scale to stay as they were.
 */
#include <gtest/gtest.h>

#include "ui/layout/lay_out_relation.h"
#include "ui/layout/lay_out_size.h"
#include "ui/layout/layout_fixture.h"

namespace ladder::testing {
namespace {

using engine::GameObject;

// A screen stretched over the canvas: a top bar, a footer above the banner, a logo between the bar and the bottom,
// a row of three buttons spread over 80% of the width, and two rules limited to one orientation.
constexpr const char* kScreen = R"({
  "name": "Screen", "rect": {"anchor": "stretch"},
  "children": [
    {"name": "Bar", "rect": {"size": [100, 100]},
     "LayOutSize": {"typeX": "MATCH_PARENT", "typeY": "MATCH_VALUE", "height": 200,
                    "offsetMin": [20, 0], "offsetMax": [20, 0]},
     "LayOutRelation": {"align": "UP", "offset": [0, 10]}},
    {"name": "Footer", "rect": {"size": [300, 100]}, "LayOutRelation": {"align": "DOWN", "enableOffsetAdBanner": true}},
    {"name": "Logo", "rect": {"size": [100, 100]},
     "LayOutBetween": {"type": "PARENT", "targetMain": "@Bar", "align": "DOWN"}},
    {"name": "Buttons", "rect": {"size": [100, 200]},
     "LayOutSize": {"typeX": "MATCH_PARENT", "ratioW": 0.8},
     "LayOutHorizontal": {"childForceExpandWidth": true},
     "children": [{"name": "A", "rect": {"size": [200, 200]}}, {"name": "B", "rect": {"size": [200, 200]}},
                  {"name": "C", "rect": {"size": [200, 200]}}]},
    {"name": "Wide", "rect": {"size": [100, 100]},
     "LayOutSize": {"typeX": "MATCH_VALUE", "typeY": "MATCH_VALUE", "width": 50, "height": 60,
                    "widthH": 500, "heightH": 600, "enableLandscape": true}},
    {"name": "PortraitOnly", "rect": {"size": [100, 100], "pos": [7, 7]},
     "LayOutRelationV": {"alignX": "LEFT", "alignY": "UP"}},
    {"name": "LandscapeOnly", "rect": {"size": [100, 100], "pos": [7, 7]},
     "LayOutRelation": {"align": "UP_LEFT", "isOnlyForLandscape": true}},
    {"name": "Never", "rect": {"size": [100, 100], "pos": [7, 7]},
     "LayOutRelation": {"align": "UP_LEFT", "isOnlyForLandscape": true, "isOnlyForPortrait": true}}
  ]
})";

struct Expected {
    // `buttonX` is the distance of the outer buttons from the middle one: A is expected at its
    // negative, C at its positive value, and B at 0.
    float barWidth, barY, footerY, logoY, buttonX;
    // `wide` is a size; the other two are positions.
    glm::vec2 wide, portraitOnly, landscapeOnly;
};

void Check(LayoutFixture& f, GameObject& screen, const Expected& e, const char* when) {
    // The first pass must already be right, which relies on tree order: Bar is sized and placed
    // before Logo, which measures from it. The second pass shows that nothing adds up.
    for (int pass = 0; pass < 2; ++pass) {
        f.LayOutAll();
        SCOPED_TRACE(std::string(when) + ", pass " + std::to_string(pass + 1));
        EXPECT_EQ(SizeOf(*screen.Find("Bar")), glm::vec2(e.barWidth, 200));
        EXPECT_EQ(Pos(*screen.Find("Bar")), glm::vec2(0, e.barY));
        EXPECT_EQ(Pos(*screen.Find("Footer")).y, e.footerY);
        EXPECT_EQ(Pos(*screen.Find("Logo")).y, e.logoY);
        EXPECT_EQ(Pos(*screen.Find("Buttons/A")).x, -e.buttonX);
        EXPECT_EQ(Pos(*screen.Find("Buttons/B")).x, 0);
        EXPECT_EQ(Pos(*screen.Find("Buttons/C")).x, e.buttonX);
        EXPECT_EQ(SizeOf(*screen.Find("Wide")), e.wide);
        EXPECT_EQ(Pos(*screen.Find("PortraitOnly")), e.portraitOnly);
        EXPECT_EQ(Pos(*screen.Find("LandscapeOnly")), e.landscapeOnly);
        EXPECT_EQ(Pos(*screen.Find("Never")), glm::vec2(7, 7));
    }
}

TEST(ScreenLayout, RulesFollowTheOrientationAndNeverAccumulate) {
    LayoutFixture f(1080, 1920);
    f.SetBanner(100, 1);
    GameObject& screen = f.Add(kScreen);
    // Portrait: 1080 × 1920. The buttons' gaps: (864 − 600) / 4 = 66.
    const Expected portrait{1040, 850, -810, -55, 266, {50, 60}, {-490, 910}, {7, 7}};
    // The bar is 1080 - 20 - 20 = 1040 wide, with its centre at 960 - 100 - 10 = 850. The footer
    // sits on the banner: -960 + 100 + 50 = -810. The logo is midway between the bar's bottom at
    // 750 and the banner's top at -860, so -55. The first button's centre is -432 + 66 + 100 =
    // -266.
    Check(f, screen, portrait, "portrait");

    f.app().Resize(1920, 1080);
    // Gives the canvas time to take on the new size before the rules read it.
    f.app().Wait(0.05);
    // Landscape: 1920 × 1080. Gaps: (1536 − 600) / 4 = 234. The portrait-only rule leaves its object where it was.
    const Expected landscape{1880, 430, -390, -55, 434, {500, 600}, {-490, 910}, {-910, 490}};
    // The logo stays at -55 because the screen's half height cancels out: (330 - 440) / 2.
    // `LandscapeOnly` now moves to the corner, at -960 + 50 and 540 - 50.
    Check(f, screen, landscape, "landscape");

    f.app().Resize(1080, 1920);
    f.app().Wait(0.05);
    // `LandscapeOnly` keeps its landscape place, since a rule that does not apply leaves its
    // object alone and does not put it back.
    Check(f, screen, {1040, 850, -810, -55, 266, {50, 60}, {-490, 910}, {-910, 490}}, "portrait again");
}

TEST(ScreenLayout, ARuleWithoutItsParentRectangleOrTargetDoesNothing) {
    // Each of these lacks a target it needs. Where the other axis could be worked out, it must
    // stay put as well: a `LayOutRelation2` without its x target may not centre y, and a
    // `LayOutSize` without its target may not take the parent's height.
    const char* rules[] = {
        R"("LayOutRelation": {"type": "TARGET", "align": "RIGHT", "enableOffsetAdBanner": true})",
        R"("LayOutRelation2": {"typeX": "TARGET", "alignX": "RIGHT", "enableOffsetAdBanner": true})",
        R"("LayOutRelation2": {"typeX": "BETWEEN_TWO_TARGET", "targetX": "@Other"})",
        R"("LayOutRelation2": {"typeY": "BETWEEN_SIDE_TARGET", "alignY": "UP"})",
        R"("LayOutBetween": {"type": "PARENT", "align": "UP"})",
        R"("LayOutBetween": {"type": "TARGET", "targetMain": "@Other", "align": "Horizontal"})",
        R"("LayOutSize": {"typeX": "MATCH_TARGET", "typeY": "MATCH_PARENT"})",
        R"("LayOutSize": {"typeX": "BETWEEN_TWO_TARGET", "target": "@Other"})",
        R"("LayOutScale": {"scaleType": "TARGET"})",
    };
    // These name no target, but need a parent with a rectangle, and the box they are put in has
    // none.
    const char* withoutRectParent[] = {
        R"("LayOutRelation": {"align": "LEFT", "enableOffsetAdBanner": true})",
        R"("LayOutRelation2": {"alignX": "LEFT"})",
        R"("LayOutSize": {"typeX": "MATCH_CONTENT", "offsetMin": [10, 10]})",
        R"("LayOutScale": {"scaleType": "MIN"})",
    };
    LayoutFixture f;
    // A banner height is set so that a rule adding it before giving up would show, as y = 180
    // instead of 30.
    f.SetBanner(150, 1.5f);
    auto expectUntouched = [&](const std::string& box, const char* rule) {
        GameObject& root = f.Add(box);
        GameObject& obj = *root.Find("Obj");
        auto& layout = f.Rule<LayOutBase>(root, "Obj");
        layout.LayOut();
        // `Start` is a second way into the rule and has to leave the object alone too.
        layout.Start();
        EXPECT_EQ(Pos(obj), glm::vec2(33, 30)) << rule;
        EXPECT_EQ(SizeOf(obj), glm::vec2(100, 80)) << rule;
        EXPECT_EQ(obj.localScale(), glm::vec3(0.5f, 0.5f, 1)) << rule;
        f.app().run().scene.Destroy(&root);
    };
    auto obj = [](const char* rule) {
        // Width and height differ and the scale is not 1, so a rule that wrote a size or scale
        // would be noticed. The text ends in a comma because a rule's key always follows.
        return R"({"name": "Obj", "rect": {"size": [100, 80], "pos": [33, 30]}, "scale": [0.5, 0.5, 1], )" +
               std::string(rule) + "}";
    };
    for (const char* rule : rules) {
        // "Other" exists, so rules with "@Other" have one of their two targets and must still do
        // nothing.
        expectUntouched(R"({"name": "Box", "rect": {"size": [1000, 1000]}, "children": [
            {"name": "Other", "rect": {"size": [50, 50], "pos": [300, 300]}}, )" +
                            obj(rule) + "]}",
                        rule);
    }
    for (const char* rule : withoutRectParent) {
        expectUntouched(R"({"name": "Box", "children": [)" + obj(rule) + "]}", rule);
    }
}

}  // namespace
}  // namespace ladder::testing
