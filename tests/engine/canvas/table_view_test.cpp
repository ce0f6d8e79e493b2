#include "engine/canvas/table_view.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/canvas_fixture.h"

using namespace engine;

namespace {

class RowCell : public TableViewCell {
public:
    int shown = -1;
    static void Describe(ClassBuilder<RowCell>& c) { c.Base<TableViewCell>(); }
};

/// Rows alternately 100 and 150 high; makes a cell only when none can be reused.
class RowList : public Component, public ITableViewDataSource {
public:
    int rows = 1000;
    int made = 0;
    std::function<void(int)> whenAsked;

    static float Height(int row) { return row % 2 ? 150.0f : 100.0f; }
    int GetNumberOfRowsForTableView(TableView&) override { return rows; }
    float GetHeightForRowInTableView(TableView&, int row) override { return Height(row); }
    TableViewCell* GetCellForRowInTableView(TableView& table, int row) override {
        auto* cell = dynamic_cast<RowCell*>(table.DequeueReusableCell("RowCell"));
        if (!cell) {
            GameObject& made = object().scene().Create("Row" + std::to_string(++this->made));
            made.SetSizeDelta({0, 0});
            made.AddComponent<Image>();
            cell = made.AddComponent<RowCell>();
        }
        cell->shown = row;
        if (whenAsked) whenAsked(row);
        return cell;
    }
};

/// A 600×800 table in the middle of the screen (y 560 to 1360); with a 100 margin, rows 0 to 7 are in view at the top.
class TableViewTest : public CanvasFixture {
protected:
    TableViewTest() : CanvasFixture([](Registry& r) { r.Add<RowCell>("RowCell"); }) {
        tableObject = &Panel("Table", *canvas, {600, 800});
        tableObject->AddComponent<Mask>();
        content = &Box("Content", *tableObject, {0, 0});
        table = tableObject->AddComponent<TableView>();
        table->content = content;
        list = run->scene.Create("Screen").AddComponent<RowList>();
    }

    /// Every visible row has the cell that shows it, placed under the one before, and no more cells exist than fit.
    void ExpectCellsInPlace(const char* when) {
        std::vector<int> rows = table->VisibleRows();
        ASSERT_FALSE(rows.empty()) << when;
        for (size_t i = 0; i < rows.size(); ++i) {
            int row = rows[i];
            if (i > 0) {
                EXPECT_EQ(row, rows[i - 1] + 1) << when;
            }
            auto* cell = dynamic_cast<RowCell*>(table->GetCellAtRow(row));
            ASSERT_NE(cell, nullptr) << when;
            EXPECT_EQ(cell->shown, row) << when;
            EXPECT_EQ(cell->row(), row) << when;
            Rect placed = cell->object().worldRect(), top = content->worldRect();
            EXPECT_NEAR(top.y + top.height - (placed.y + placed.height), table->RowTop(row), 0.01) << when;
            EXPECT_EQ(placed.Size(), glm::vec2(600, RowList::Height(row))) << when;
        }
        float viewTop = table->scrollY();
        EXPECT_LE(table->RowTop(rows.front()), viewTop) << when;
        EXPECT_GE(table->RowTop(rows.back() + 1), viewTop + 800) << when;
        EXPECT_LE(CellCount(), kMostCells) << when;
    }
    int CellCount() const { return static_cast<int>(content->GetComponentsInChildren<RowCell>(true).size()); }

    static constexpr int kMostCells = 12;
    GameObject* tableObject = nullptr;
    GameObject* content = nullptr;
    TableView* table = nullptr;
    RowList* list = nullptr;
};

TEST_F(TableViewTest, ShowsTheVisibleRowsTopFirstAndReusesCellsAllTheWayDown) {
    table->SetDataSource(list);
    EXPECT_EQ(list->made, 0) << "the table asks at its next update";
    Frames(1);
    EXPECT_EQ(table->VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ExpectCellsInPlace("at the top");

    for (int i = 0; i < 3; ++i) {
        Drag({540, 700}, {540, 1300}, 6, 20);
        ExpectCellsInPlace("after a drag");
    }
    Drag({540, 700}, {540, 1300}, 3);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ExpectCellsInPlace("coasting");
    }
    for (float y = 0; y < table->RowTop(1000); y += 700) {
        table->SetScrollY(y);
        Frames(1);
        ExpectCellsInPlace(("at " + std::to_string(y)).c_str());
    }
    table->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_EQ(table->VisibleRows().back(), 999);
    EXPECT_LE(list->made, kMostCells);
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(TableViewTest, ReloadsAfterTheDataChanges) {
    table->SetDataSource(list);
    Frames(1);
    int made = list->made;
    list->rows = 5;
    table->ReloadData();
    EXPECT_EQ(table->VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4})) << "a reload asks at once";
    EXPECT_EQ(content->worldRect().height, 600);
    EXPECT_EQ(list->made, made) << "the cells are reused";
    EXPECT_EQ(content->GetComponentsInChildren<RowCell>(false).size(), 5u) << "spare cells are hidden";

    list->rows = 0;
    table->ReloadData();
    EXPECT_TRUE(table->VisibleRows().empty());
    EXPECT_TRUE(content->GetComponentsInChildren<RowCell>(false).empty());

    list->rows = 1000;
    table->SetDataSource(list);
    EXPECT_TRUE(table->VisibleRows().empty());
    Frames(1);
    ExpectCellsInPlace("reloaded");
}

TEST_F(TableViewTest, SurvivesItsDataSourceOrItselfBeingDestroyedMidScroll) {
    enum class Victim { DataSource, Table };
    struct Case {
        Victim victim;
        bool insideAnAnswer;  // destroyed by the data source while it gives a cell, or from outside while coasting
    };
    const Case cases[] = {
        {Victim::DataSource, false}, {Victim::Table, false}, {Victim::DataSource, true}, {Victim::Table, true}};
    Ref<TableView> liveTable(table);
    Ref<RowList> liveList(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.victim == Victim::Table ? "table" : "data source") +
                     (c.insideAnAnswer ? " inside an answer" : " while coasting"));
        if (!liveTable) {
            tableObject = &Panel("Table", *canvas, {600, 800});
            content = &Box("Content", *tableObject, {0, 0});
            liveTable = table = tableObject->AddComponent<TableView>();
            table->content = content;
        }
        if (!liveList) liveList = list = run->scene.Create("Screen").AddComponent<RowList>();
        Ref<GameObject> doomed(c.victim == Victim::Table ? tableObject : &list->object());
        table->SetDataSource(list);
        Frames(1);
        if (c.insideAnAnswer) {
            list->whenAsked = [this, doomed](int row) {
                if (row >= 12) run->scene.Destroy(doomed.Get());
            };
        }
        Drag({540, 700}, {540, 1300}, 3);
        if (!c.insideAnAnswer) run->scene.Destroy(doomed.Get());
        Frames(60);
        EXPECT_FALSE(doomed);
        if (c.victim == Victim::DataSource) {
            ASSERT_TRUE(liveTable);
            EXPECT_EQ(table->dataSource(), nullptr);
            EXPECT_FALSE(table->VisibleRows().empty()) << "the cells it had stay";
        } else {
            EXPECT_FALSE(liveTable);
            list->whenAsked = nullptr;
        }
        EXPECT_EQ(run->Errors(), 0);
    }
}

}  // namespace
