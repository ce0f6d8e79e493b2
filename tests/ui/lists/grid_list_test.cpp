/*
 * Runs a grid list of numbered records in a small app and checks how it fits items to the width,
 * fills its rows and reuses them while scrolling. The fixture writes a scene and an item template
 * to a scratch folder and starts the app over it. The scene's count reaches NumberList, whose
 * Start makes the records and updates the table; each NumberItem then looks up its record by index
 * and writes it to its label. The tests read the result from the table's visible rows, the shown
 * texts and the app's object and error counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"
#include "ui/lists/ui_table_view_controller_base.h"

namespace ladder::testing {
namespace {

using engine::GameObject;
using ::testing::Contains;
using ::testing::Not;

/// Shows its record, a number, as "Item N".
class NumberItem : public UICellItemBase {
public:
    engine::Ref<engine::Text> label;
    static void Describe(engine::ClassBuilder<NumberItem>& c) {
        // The template also sets objContent, which is not described here and so has to come in
        // through the base.
        c.Base<UICellItemBase>();
        c.Field("label", &NumberItem::label);
    }
    // Differs from the fitted height of 360 on purpose: a test tells by it that the template was
    // asked and not a laid-out cell.
    float GetCellHeight() override { return 192; }
    void UpdateItem(const UIListItems& list) override {
        const int* number = ListRecord<int>(list, index);
        // A place without a record, or a template without a label, leaves the text as it was.
        if (label && number) label->text = "Item " + std::to_string(*number);
    }
};

/// A list of `count` numbers, fitted from 512 over its own width.
class NumberList : public UITableViewControllerBase {
public:
    int count = 0;
    // Stays -1 until a click, because 0 is already the index of the first record.
    int clicked = -1;
    static void Describe(engine::ClassBuilder<NumberList>& c) {
        c.Base<UITableViewControllerBase>();
        c.Field("count", &NumberList::count);
    }
    void Start() override {
        UITableViewControllerBase::Start();
        // The records go in before UpdateTable, which counts the rows from them. They are stored
        // as int because UpdateItem reads them back with ListRecord<int>.
        for (int i = 0; i < count; ++i) listItem.emplace_back(i);
        UpdateTable(true);
    }
    void OnCellItemDidClick(UICellItemBase* item) override { clicked = item->index; }
};

// These names are the keys that the JSON below uses for the two components, so a change here must
// be made there too.
void RegisterNumberList(engine::Registry& registry) {
    registry.Add<NumberItem>("NumberItem");
    registry.Add<NumberList>("NumberList");
}

// Picture, button and label sit under Content and not on the item itself, so an unused place can
// be hidden by switching Content off while the item stays in its row.
constexpr const char* kItem = R"({
  "name": "Item", "rect": {},
  "NumberItem": {"objContent": "@Content", "label": "@Content/Label"},
  "children": [
    {"name": "Content", "rect": {"anchor": "stretch", "offset": [0, 10, 0, 10]},
     "Image": {"color": "#FFF8EC"}, "Button": {"onClick": "UICellItemBase.OnItemClick"},
     "children": [{"name": "Label", "rect": {"anchor": "stretch"},
                   "Text": {"fontSize": 60, "alignment": "MiddleCenter", "color": "#24324A"}}]}
  ]
})";

// With a constant pixel size the canvas is as wide as the window, so a 1080-pixel window gives the
// list 1080 units to fit.
std::string Scene(int count) {
    return R"({
  "name": "Main",
  "children": [{
    "name": "Canvas", "rect": {}, "Canvas": {}, "CanvasScaler": {"uiScaleMode": "ConstantPixelSize"},
    "children": [{
      "name": "List", "rect": {"anchor": "stretch"},
      "NumberList": {"cellItemPrefab": "Test/NumberItem", "tableView": "@Canvas/List/Table", "count": )" +
           std::to_string(count) + R"(},
      "children": [{"prefab": "Common/Prefab/TableView/UITableView", "name": "Table"}]
    }]
  }]
})";
}

class GridList : public ::testing::Test {
protected:
    // Both files must be written before the app starts, since it loads its scene from them. The
    // wait lets the list's Start run and the first rows appear before a test looks at them.
    void Start(int count, int width = 1080, int height = 1920) {
        overlay_.Write("Resources/Scenes/Main.prefab", Scene(count));
        overlay_.Write("Resources/Test/NumberItem.prefab", kItem);
        app_ = std::make_unique<AppRun>(AppRunOptions{
            .overlays = {overlay_.path()}, .width = width, .height = height, .registerMore = RegisterNumberList});
        app_->Wait(0.5);
        list_ = app_->run().scene.FindObject("List")->GetComponent<NumberList>();
    }
    engine::TableView& table() { return *list_->tableView; }
    // The row must have a cell at the moment, as the rows in VisibleRows do; the result of the
    // cast is not checked here.
    UICellBase& Row(int row) { return *dynamic_cast<UICellBase*>(table().GetCellAtRow(row)); }
    void DragUp() {
        app_->Down(540, 400);
        // Eight moves of 150 carry the pointer from 400 to 1600, so one drag covers 1200 units.
        for (int step = 1; step <= 8; ++step) app_->Move(540, 400 + step * 150.0f);
        app_->Up(540, 1600);
    }

    // Declared before the app so that it is destroyed after it; the app's files live in this
    // folder.
    ScratchFolder overlay_;
    std::unique_ptr<AppRun> app_;
    // Belongs to the scene, so it is valid only as long as app_ is.
    NumberList* list_ = nullptr;
};

TEST(GridListMaths, FitsItemsToTheWidthAndCountsRows) {
    struct Case {
        float width;
        int cell, perRow, height;
    };
    // The width is divided by the wished cell size and rounded up, so items shrink but don't grow:
    // 1080 / 512 is 2.1, which gives 3 items of 360. A part of a unit must not add an item: 1080.5
    // over 360 stays at 3. A zero width still gives one item per row, so nothing divides by zero
    // later.
    const Case fits[] = {{1080, 512, 3, 360}, {1024, 512, 2, 512},    {300, 512, 1, 300}, {1080, 360, 3, 360},
                         {1920, 360, 6, 320}, {1080.5f, 360, 3, 360}, {0, 512, 1, 0}};
    for (const Case& c : fits) {
        auto fit = UITableViewControllerBase::FitCells(c.width, c.cell);
        EXPECT_EQ(fit.oneCellNum, c.perRow) << c.width << " from " << c.cell;
        EXPECT_EQ(fit.heightCell, c.height) << c.width << " from " << c.cell;
    }
    EXPECT_EQ(UITableViewControllerBase::RowsFor(7, 3), 3);
    EXPECT_EQ(UITableViewControllerBase::RowsFor(6, 3), 2);
    EXPECT_EQ(UITableViewControllerBase::RowsFor(0, 3), 0);
    EXPECT_EQ(UITableViewControllerBase::RowsFor(10000, 3), 3334);
}

TEST_F(GridList, ShowsRecordsRowByRowAndHidesThePlacesPastTheEnd) {
    Start(7);
    EXPECT_EQ(list_->oneCellNum, 3);
    EXPECT_EQ(list_->heightCell, 360);
    EXPECT_EQ(list_->numRows, 3);
    EXPECT_EQ(table().VisibleRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Row(0).object().name, "UICellBase1");
    EXPECT_EQ(Row(1).object().name, "UICellBase2");
    UICellItemBase& first = *Row(0).GetItem(0);
    // The gaps come off the width but not the height: 1060 / 3 is about 353.3, while the height
    // stays at 360.
    EXPECT_FLOAT_EQ(first.width, (1080 - 20) / 3.0f) << "two 10-unit gaps";
    EXPECT_EQ(first.height, 360);
    EXPECT_TRUE(Row(2).GetItem(0)->objContent->activeSelf());
    // Seven records leave the last row with item 6 alone, so places 7 and 8 exist but show
    // nothing.
    EXPECT_FALSE(Row(2).GetItem(1)->objContent->activeSelf());
    EXPECT_FALSE(Row(2).GetItem(2)->objContent->activeSelf());
    EXPECT_THAT(app_->Texts(), Contains("Item 6"));

    app_->Click("UICellItemBase.OnItemClick", 4);
    EXPECT_EQ(list_->clicked, 4);

    EXPECT_EQ(list_->GetItemTemplateCellHeight(), 192) << "asked of the item template";
    // Fits again from the template's height: 1080 / 192 is 5.6, so 6 items of 180.
    list_->FitToCanvasWidth(192);
    EXPECT_EQ(list_->oneCellNum, 6);
    EXPECT_EQ(list_->heightCell, 180);

    list_->listItem.clear();
    list_->UpdateTable(true);
    EXPECT_EQ(list_->numRows, 0);
    EXPECT_TRUE(table().VisibleRows().empty());
    EXPECT_THAT(app_->Texts(), Not(Contains("Item 0")));
    EXPECT_EQ(app_->Stats()["errors"], 0);
}

TEST_F(GridList, TenThousandRecordsScrollWithoutMakingObjects) {
    Start(10000);
    EXPECT_EQ(list_->numRows, 3334);
    // One drag and a pause come before the counting, so that the cells needed while scrolling are
    // already made when the two numbers are taken.
    DragUp();
    app_->Wait(1);
    int objects = app_->Stats()["objects"];
    int rowsMade = list_->numInstancesCreated;
    for (int drag = 0; drag < 15; ++drag) DragUp();
    app_->Wait(2);
    // Without real movement the equal counts below would prove nothing.
    EXPECT_GT(table().scrollY(), 20 * 360.0f) << "the drags scrolled the list";
    EXPECT_EQ(app_->Stats()["objects"], objects);
    EXPECT_EQ(list_->numInstancesCreated, rowsMade);
    // A reused cell must carry the numbers of its new row. The check expects full rows, so the
    // scroll has to stay off the last one, row 3333, which holds item 9999 alone.
    for (int row : table().VisibleRows()) {
        for (int k = 0; k < 3; ++k) {
            auto* item = dynamic_cast<NumberItem*>(Row(row).GetItem(k));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->index, row * 3 + k);
            EXPECT_EQ(item->label->text, "Item " + std::to_string(row * 3 + k));
        }
    }
    EXPECT_EQ(app_->Stats()["errors"], 0);
}

TEST_F(GridList, AWiderScreenRefitsTheRowsOnce) {
    Start(100);
    list_->UpdateTable(true);
    EXPECT_EQ(list_->oneCellNum, 3) << "a second fit at the same width changes nothing";
    app_->Resize(1920, 1080);
    app_->Wait(0.1);
    list_->UpdateTable(true);
    // The refit starts from the fitted 360 and not from the first 512: 1920 / 360 is 5.3, so 6
    // items of 320, where 512 would have given 4 of 480. Fitting once more from 320 gives 6 again,
    // so the result is stable.
    EXPECT_EQ(list_->oneCellNum, 6);
    EXPECT_EQ(list_->heightCell, 320);
    app_->Wait(0.1);
    int objects = app_->Stats()["objects"];
    list_->UpdateTable(true);
    app_->Wait(0.1);
    EXPECT_EQ(app_->Stats()["objects"], objects) << "rows of the current grid are kept";
    for (int row : table().VisibleRows()) {
        // A sixth place exists only in rows built for the new grid, so a row left over from the
        // grid of three would stop the test here.
        ASSERT_NE(Row(row).GetItem(5), nullptr);
        EXPECT_EQ(Row(row).GetItem(5)->index, row * 6 + 5);
        // Five gaps of 10 lie between six items.
        EXPECT_FLOAT_EQ(Row(row).GetItem(5)->width, (1920 - 50) / 6.0f);
    }
    EXPECT_EQ(app_->Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
