// A screen made of the framework's widgets, a list and layout rules, shown by the real root component in both
// orientations, across a resize and a language change.

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/language/language.h"
#include "app/shell/app_scene_base.h"
#include "engine/canvas/text.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/lists/ui_table_view_controller_base.h"
#include "ui/view/ui_view_controller.h"

namespace ladder::testing {
namespace {

using ::testing::Contains;

// One row of the list, showing the number in its record. Describe publishes the label under the
// name the prefab uses, which is how "@Content/Label" reaches the field.
class WordItem : public UICellItemBase {
public:
    engine::Ref<engine::Text> label;
    static void Describe(engine::ClassBuilder<WordItem>& c) {
        c.Base<UICellItemBase>();
        c.Field("label", &WordItem::label);
    }
    float GetCellHeight() override { return 160; }
    void UpdateItem(const UIListItems& list) override {
        // The record is looked up by the row's current index. Without a record or a label the text
        // stays as it was.
        const int* number = ListRecord<int>(list, index);
        if (label && number) label->text = std::to_string(*number);
    }
};

class WordList : public UITableViewControllerBase {
public:
    static void Describe(engine::ClassBuilder<WordList>& c) { c.Base<UITableViewControllerBase>(); }
    void Start() override {
        UITableViewControllerBase::Start();
        // The records are stored as plain int, the type WordItem asks ListRecord for; the two must
        // change together.
        for (int i = 1; i <= 40; ++i) listItem.emplace_back(i);
        UpdateTable(true);
    }
    // A list screen fits its cells to its width again when the screen turns.
    void LayOut() override {
        UITableViewControllerBase::LayOut();
        // A layout may come before Start has filled the list, and then there are no rows to
        // rebuild.
        if (!listItem.empty()) UpdateTable(true);
    }
};

// Adds no behaviour of its own; the type lets the prefab name a view component and CreateView ask
// for it.
class TestScreen : public UIView {
public:
    static void Describe(engine::ClassBuilder<TestScreen>& c) { c.Base<UIView>(); }
};

class TestScreenController : public UIViewController {
public:
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        // The path leaves out the "Resources/" folder and the ".prefab" ending under which the
        // fixture writes the file.
        CreateView<TestScreen>(engine::Prefab::Load(engine::Run::Current(), "Test/TestScreen"));
    }
};

// These names are the component keys in kItem and kScreen, so renaming one means changing the
// prefab text too. The test hands this function to AppRun as registerMore.
void Register(engine::Registry& registry) {
    registry.Add<WordItem>("WordItem");
    registry.Add<WordList>("WordList");
    registry.Add<TestScreen>("TestScreen");
}

// The content is inset by 6 on every side, which leaves 148 of the 160 that GetCellHeight gives a
// row. A click is bound by name to the handler of the base class.
constexpr const char* kItem = R"({
  "name": "Item", "rect": {},
  "WordItem": {"objContent": "@Content", "label": "@Content/Label"},
  "children": [
    {"name": "Content", "rect": {"anchor": "stretch", "offset": [6, 6, 6, 6]},
     "Image": {"sprite": {"path": "Common/UI/UIKit/TableView/CellBg", "border": [42, 48, 42, 38]}},
     "Button": {"onClick": "UICellItemBase.OnItemClick"},
     "children": [{"name": "Label", "rect": {"anchor": "stretch"},
                   "Text": {"fontSize": 56, "alignment": "MiddleCenter", "color": "#24324A"}}]}
  ]
})";

// Texts are given by key and not by wording, so a language change can reach them. The title and
// buttons are placed by LayOutRelation, and "set" changes the key of the Title inside each button
// prefab. The list stretches with the screen and takes its rows from "Test/WordItem", the other
// file the fixture writes.
constexpr const char* kScreen = R"({
  "name": "TestScreen", "rect": {"anchor": "stretch"}, "TestScreen": {},
  "children": [
    {"name": "Title", "rect": {"size": [900, 160]},
     "Text": {"fontSize": 96, "alignment": "MiddleCenter", "color": "#FFFFFF", "bestFit": true,
              "bestFitMinSize": 40, "bestFitMaxSize": 96},
     "UIText": {"keyText": "STR_SETTING"},
     "LayOutRelation": {"type": "PARENT", "align": "UP", "offset": [0, 60]}},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonMain", "name": "BtnYes",
     "set": {"Title": {"UIText": {"keyText": "STR_UIVIEWALERT_YES"}}},
     "LayOutRelation": {"type": "PARENT", "align": "DOWN_LEFT", "offset": [60, 80]}},
    {"prefab": "Common/Prefab/UIKit/UIButton/UIButtonNo", "name": "BtnNo",
     "set": {"Title": {"UIText": {"keyText": "STR_UIVIEWALERT_NO"}}},
     "LayOutRelation": {"type": "PARENT", "align": "DOWN_RIGHT", "offset": [60, 80]}},
    {"prefab": "Common/Prefab/UIKit/UIProgress/UIProgress", "name": "Progress",
     "LayOutRelation": {"type": "PARENT", "align": "DOWN", "offset": [0, 300]}},
    {"name": "List", "rect": {"anchor": "stretch", "offset": [40, 420, 40, 260]},
     "WordList": {"cellItemPrefab": "Test/WordItem", "tableView": "@List/Table"},
     "children": [{"prefab": "Common/Prefab/TableView/UITableView", "name": "Table"}]}
  ]
})";

class FrameworkScreen : public ::testing::Test {
protected:
    // The prefabs are written here so that they exist before a test body starts its app on this
    // overlay.
    FrameworkScreen() {
        overlay.Write("Resources/Test/WordItem.prefab", kItem);
        overlay.Write("Resources/Test/TestScreen.prefab", kScreen);
    }
    /// Shows the test screen as the app's root and lets it settle.
    void Show(AppRun& app) {
        // The root component must be up before main() is used. The second wait gives the new
        // screen time to load and be laid out.
        app.Wait(0.5);
        AppSceneBase::main()->SetRootViewController(&controller);
        app.Wait(0.5);
    }
    /// The title and the buttons' texts lie inside the screen (the list's rows scroll under its mask).
    void ExpectOnScreen(AppRun& app, const char* when) {
        const engine::Screen& screen = app.run().screen;
        for (auto& text : app.Find("Text")) {
            // The buttons' captions are objects called "Title" as well, so this one name covers
            // them and the heading, while the list's "Label" texts are skipped.
            if (!text["active"] || text["object"] != "Title") continue;
            auto rect = text["rect"];
            // The rectangle is x, y, width and height. One unit of slack is allowed, so on a
            // screen 1080 wide a right edge at 1081 still passes.
            EXPECT_GE(rect[0].get<float>(), -1) << when << ": " << text["object"];
            EXPECT_GE(rect[1].get<float>(), -1) << when << ": " << text["object"];
            EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), screen.width + 1) << when << ": " << text["object"];
        }
    }
    void MaybeShot(AppRun& app, const std::string& name) {
        // Pictures for looking at, when asked for: LADDER_SHOTS=folder.
        if (const char* folder = std::getenv("LADDER_SHOTS")) app.Shot(std::string(folder) + "/" + name + ".png");
    }
    ScratchFolder overlay;
    // The app is given a pointer to this member. It lives in the fixture and so outlasts the
    // AppRun inside the test body.
    TestScreenController controller;
};

TEST_F(FrameworkScreen, LooksTheSameInBothOrientationsAndAcrossAResizeAndALanguageChange) {
    AppRun app({.overlays = {overlay.path()}, .width = 1080, .height = 1920, .registerMore = Register});
    Show(app);
    EXPECT_THAT(app.Texts(), Contains("Settings"));
    EXPECT_THAT(app.Texts(), Contains("OK"));
    ExpectOnScreen(app, "portrait");
    MaybeShot(app, "framework_portrait");
    // Taken before the first resize, as the measure for the return to portrait.
    auto portrait = app.Find("UIButton");

    app.Resize(1920, 1080);
    app.Wait(0.5);
    ExpectOnScreen(app, "landscape");
    MaybeShot(app, "framework_landscape");

    app.Resize(1080, 1920);
    app.Wait(0.5);
    // The comparison is exact: a layout that added its offset to the previous position, instead of
    // starting afresh, would have moved the button after two turns.
    EXPECT_EQ(app.Find("UIButton")[0]["rect"], portrait[0]["rect"]) << "back where it was: nothing accumulates";

    // Language 6 is Chinese. The screen is not built again, so the title must change in place and
    // still fit.
    Language::main().SetLanguage(6, true);
    app.Wait(0.2);
    EXPECT_THAT(app.Texts(), Contains("设置"));
    ExpectOnScreen(app, "Chinese");
    MaybeShot(app, "framework_chinese");
    EXPECT_EQ(app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
