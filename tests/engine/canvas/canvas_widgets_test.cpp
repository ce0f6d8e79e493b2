/*
 * Checks that a JSON template can name the canvas widgets, set their fields and bind their
 * handlers. One test parses a shop template, instantiates it under the fixture's canvas and reads
 * the typed components back. It then drives the template's input field through InputFocus, so that
 * a handler bound by name has to run. Last, it parses a template with a bad key and inspects the
 * error text.
 */
#include "engine/canvas/canvas_widgets.h"

#include <string>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/page_scroll_view.h"
#include "engine/canvas/table_view.h"
#include "engine/scene/prefab.h"

using namespace engine;

namespace {

// The target of the template's "Screen.OnEnd": Describe registers the handler under that name, and
// `ends` counts its calls.
class Screen : public Component {
public:
    int ends = 0;
    static void Describe(ClassBuilder<Screen>& c) { c.Handler("OnEnd", &Screen::OnEnd); }
    void OnEnd() { ++ends; }
};

class WidgetTemplateTest : public CanvasFixture {
protected:
    // Screen must be in the registry before the template that names it is parsed, so it goes in
    // through the fixture's hook, which runs before the Run is made.
    WidgetTemplateTest() : CanvasFixture([](Registry& r) { r.Add<Screen>("Screen"); }) {}
};

TEST_F(WidgetTemplateTest, ATemplateNamesTheWidgetsTheirFieldsAndTheirHandlers) {
    auto prefab = Prefab::Parse(*run, R"({
        "name": "Shop", "rect": {"size": [600, 800]}, "Image": {}, "Mask": {}, "Screen": {},
        "TableView": {"content": "@Content", "movementType": "Clamped", "visibleMargin": 50},
        "children": [
            {"name": "Content",
             "GridLayoutGroup": {"cellSize": [200, 100], "padding": [1, 2, 3, 4], "constraint": "FixedColumnCount",
                                 "constraintCount": 3, "startCorner": "LowerRight"},
             "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
            {"name": "Field", "Image": {},
             "InputField": {"textComponent": "@Field/Label", "text": "Kim", "characterLimit": 8,
                            "contentType": "Alphanumeric", "onEndEdit": "Screen.OnEnd"},
             "children": [{"name": "Label", "Text": {}}]},
            {"name": "Pages", "PageScrollView": {"content": "@Pages/Row", "flickSpeed": 300},
             "children": [{"name": "Row", "HorizontalLayoutGroup": {"spacing": 5, "padding": {"left": 7}},
                           "LayoutElement": {"ignoreLayout": true}}]}
        ]})",
                                "shop.prefab");
    GameObject& root = prefab->Instantiate(canvas);
    auto* table = root.GetComponent<TableView>();
    ASSERT_NE(table, nullptr);
    // "@Content" is resolved to the new instance's own child, not to an object of the prefab.
    EXPECT_EQ(table->content.Get(), root.Find("Content"));
    EXPECT_EQ(table->movementType, MovementType::Clamped);
    EXPECT_EQ(table->visibleMargin, 50);
    auto* grid = root.Find("Content")->GetComponent<GridLayoutGroup>();
    // A four-number padding reads left, right, top, bottom, so [1, 2, 3, 4] gives left 1 and
    // bottom 4. The row below uses the other form, an object that names just the sides it sets.
    EXPECT_EQ(grid->padding, (Padding{1, 2, 3, 4}));
    EXPECT_EQ(grid->startCorner, GridCorner::LowerRight);
    EXPECT_EQ(root.Find("Content")->GetComponent<ContentSizeFitter>()->verticalFit, FitMode::PreferredSize);
    auto* row = root.Find("Pages/Row")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row->padding, (Padding{.left = 7}));
    EXPECT_EQ(root.Find("Pages")->GetComponent<PageScrollView>()->flickSpeed, 300);

    auto* field = root.Find("Field")->GetComponent<InputField>();
    EXPECT_EQ(root.Find("Field/Label")->GetComponent<Text>()->text, "Kim") << "shown from the start";
    field->ActivateInputField();
    // Return ends the edit, which fires onEndEdit and through it the bound handler.
    run->Main<InputFocus>().KeyPressed("Return");
    EXPECT_EQ(root.GetComponent<Screen>()->ends, 1) << "the template's handler ran";

    const char* broken = R"({"name": "Bad", "GridLayoutGroup": {"padding": {"middle": 4}}})";
    try {
        // Parse itself has to throw, before anything is instantiated, and the message has to name
        // both the file and the offending key.
        Prefab::Parse(*run, broken, "bad.prefab");
        ADD_FAILURE() << "a padding with an unknown side loaded";
    } catch (const TemplateError& error) {
        std::string what = error.what();
        EXPECT_NE(what.find("bad.prefab"), std::string::npos) << what;
        EXPECT_NE(what.find("middle"), std::string::npos) << what;
    }
    EXPECT_EQ(run->Errors(), 0);
}

}  // namespace
