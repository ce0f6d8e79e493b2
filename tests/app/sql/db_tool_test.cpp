/*
 * Puts the same table-building calls through three database backends and checks the files they
 * leave behind. Kit gives the backends one interface and KitOn adapts each to it; Begin opens a
 * fresh file and fills it with three pets, and TableIn and TablesIn read that file back through a
 * connection of their own. DBToolReads adds the tests for backends that return rows. The last
 * tests use the backends without an open database.
 */
#include <cstdio>
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/sql/db_tool_sql_manager.h"
#include "app/sql/db_tool_sqlite.h"
#include "app/sql/db_tool_system.h"
#include "platform/version/version_fixture.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using ::testing::ElementsAre;

enum class Backend { Sqlite, System, SqlManager };

// Supplies the last part of each test's name, as in SqlKit/DBToolReads.SomeTest/System. The final
// return is reached by no enumerator; it gives the function a value on every path.
std::string NameOf(const ::testing::TestParamInfo<Backend>& info) {
    switch (info.param) {
        case Backend::Sqlite:
            return "Sqlite";
        case Backend::System:
            return "System";
        case Backend::SqlManager:
            return "SqlManager";
    }
    return "";
}

/// The builders, the same on every backend, results dropped: what a backend gives back is its own tests' matter.
class Kit {
public:
    // DBToolBackends owns its kit through a pointer to Kit, so destroying it must reach the
    // adapter and the tool inside.
    virtual ~Kit() = default;
    virtual void CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType) = 0;
    virtual void InsertInto(const std::string& tableName, const SqlValues& values) = 0;
    virtual void UpdateInto(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                            const std::string& selectKey, const std::string& selectValue) = 0;
    virtual void Delete(const std::string& tableName, const SqlNames& cols, const SqlValues& colsvalues) = 0;
    virtual void DeleteContents(const std::string& tableName) = 0;
    virtual bool IsExitTable(const std::string& name) = 0;
    /// The backend as the kit's interface, when it has it.
    virtual DBToolBase* Base() = 0;
};

// Forwards by method name alone, so a backend needs matching calls but no common base class.
// Whatever the calls return is discarded, which lets backends with different return types share
// this adapter.
template <class Tool>
class KitOn : public Kit {
public:
    // Public because each backend is opened in its own way, which Kit does not cover.
    Tool tool;
    void CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType) override {
        tool.CreateTable(name, col, colType);
    }
    void InsertInto(const std::string& tableName, const SqlValues& values) override {
        tool.InsertInto(tableName, values);
    }
    void UpdateInto(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                    const std::string& selectKey, const std::string& selectValue) override {
        tool.UpdateInto(tableName, cols, colsValues, selectKey, selectValue);
    }
    void Delete(const std::string& tableName, const SqlNames& cols, const SqlValues& colsvalues) override {
        tool.Delete(tableName, cols, colsvalues);
    }
    void DeleteContents(const std::string& tableName) override { tool.DeleteContents(tableName); }
    bool IsExitTable(const std::string& name) override { return tool.IsExitTable(name); }
    DBToolBase* Base() override {
        // The test is made at compile time: for a tool that does not derive from DBToolBase, the
        // conversion of &tool would not compile, so that branch has to be dropped and null is
        // returned.
        if constexpr (std::is_base_of_v<DBToolBase, Tool>) return &tool;
        return nullptr;
    }
};

/// The rows of a table as another reader of the file sees them, in the order they were made.
Rows TableIn(const std::filesystem::path& file, const std::string& table) {
    // A second connection sees only what has been committed to the file, so a write still pending
    // in the backend would show up as a missing row.
    engine::SqlDatabase reader;
    reader.Open(file);
    engine::SqlQuery query = reader.Prepare("SELECT * FROM " + SqlStatement::QuoteName(table) + " ORDER BY rowid", {});
    Rows rows;
    while (query.Step()) {
        std::vector<std::string>& row = rows.emplace_back();
        // Every value is read as text, so an INTEGER of 4 compares equal to the "4" in the
        // expected rows.
        for (int i = 0; i < query.RowColumnCount(); ++i) row.push_back(query.Text(i));
    }
    return rows;
}

std::vector<std::string> TablesIn(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const auto& row : TableIn(file, "sqlite_master")) {
        // In sqlite_master the first column is the entry's type and the second its name. Indexes
        // and other entries are passed over, and the sort makes the result independent of creation
        // order.
        if (row[0] == "table") names.push_back(row[1]);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// A pet table with three rows, written by one backend; the app runs so that the desktop's Android side answers.
class DBToolBackends : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Begin("kit.db"); }

    /// A new kit on a new file of that name, holding the pets.
    void Begin(const std::string& fileName) {
        // Each backend decides where its file lives. Sqlite and SqlManager get a full path in the
        // scratch folder, while System gets a bare name and its file appears under the app's
        // databases folder; `file` records the place for the readers.
        switch (GetParam()) {
            case Backend::Sqlite: {
                // The pointer keeps its full type until the tool is open, because the tool cannot
                // be reached through Kit. Moving it into kit_ then destroys the kit of an earlier
                // Begin.
                auto kit = std::make_unique<KitOn<DBToolSqlite>>();
                file = folder.path() / fileName;
                kit->tool.OpenDB(file.string());
                kit_ = std::move(kit);
                break;
            }
            case Backend::System: {
                auto kit = std::make_unique<KitOn<DBToolSystem>>();
                kit->tool.OpenDB(fileName);
                file = app.run().dataFolder() / "databases" / fileName;
                kit_ = std::move(kit);
                break;
            }
            case Backend::SqlManager: {
                auto kit = std::make_unique<KitOn<DBToolSqlManager>>();
                file = folder.path() / fileName;
                kit->tool.dbManager = std::make_shared<SqlManager>(file);
                kit_ = std::move(kit);
                break;
            }
        }
        // Runs for every backend after its own opening steps, so each starts with the same table
        // and the same row order.
        kit_->CreateTable("pet", {"name", "legs"}, {"TEXT", "INTEGER"});
        for (const SqlValues& pet : {SqlValues{"Rex", "4"}, SqlValues{"Tweety", "2"}, SqlValues{"Nemo", "0"}}) {
            kit_->InsertInto("pet", pet);
        }
    }

    Kit& kit() { return *kit_; }

    // Members are destroyed in reverse order, so the kit goes first, while the app and the scratch
    // folder that hold its file still exist.
    ScratchFolder folder;
    AppRun app{{.scene = "None"}};
    std::filesystem::path file;

private:
    std::unique_ptr<Kit> kit_;
};

const Rows kPets = {{"Rex", "4"}, {"Tweety", "2"}, {"Nemo", "0"}};
// Pasted into a statement, this value would end the string literal and add a command that drops
// the table. Bound as a value, it is stored character for character.
const std::string kHostileValue = "x'); DROP TABLE \"pet\"; --";
// The quotes inside the name would end a quoted identifier early unless they are doubled.
const std::string kHostileName = "my \"pets\"; DROP TABLE pet; --";

// One step list with the state it must leave: `pets` is the full content of the pet table and
// `tables` the sorted names of all tables.
struct KitCase {
    const char* what;
    std::function<void(Kit&)> steps;
    Rows pets;
    // Cases that create no further table leave this out.
    std::vector<std::string> tables = {"pet"};
};

const KitCase kCases[] = {
    {"an insert stores a quote as it is",
     [](Kit& kit) {
         kit.InsertInto("pet", {"O'Malley", "4"});
     },
     {{"Rex", "4"}, {"Tweety", "2"}, {"Nemo", "0"}, {"O'Malley", "4"}}},
    {"an update sets each column in the selected rows",
     [](Kit& kit) {
         // Values pair with columns by position, so legs becomes 3 and name becomes Tripod. The
         // expected row lists them in the table's order, name first, and the row is found by its
         // old name although that name changes.
         kit.UpdateInto("pet", {"legs", "name"}, {"3", "Tripod"}, "name", "Rex");
     },
     {{"Tripod", "3"}, {"Tweety", "2"}, {"Nemo", "0"}}},
    {"a delete removes the rows that match either pair",
     [](Kit& kit) {
         // The pairs are joined with OR: Nemo goes by name and Tweety by its 2 legs, which leaves
         // Rex.
         kit.Delete("pet", {"name", "legs"}, {"Nemo", "2"});
     },
     {{"Rex", "4"}}},
    {"deleting the contents leaves the table empty", [](Kit& kit) { kit.DeleteContents("pet"); }, {}},
    {"lists of different lengths touch nothing",
     [](Kit& kit) {
         // One column with two values, two columns with one value, and two columns with one type:
         // each call must do nothing, so neither the rows change nor does a table "other" appear.
         kit.UpdateInto("pet", {"legs"}, {"1", "2"}, "name", "Rex");
         kit.Delete("pet", {"name", "legs"}, {"Rex"});
         kit.CreateTable("other", {"a", "b"}, {"TEXT"});
     },
     kPets},
    {"values that read as SQL stay values",
     [](Kit& kit) {
         kit.InsertInto("pet", {kHostileValue, "1"});
         // No pet has this whole text as its name, so no row is updated. Read as SQL, the
         // condition would hold for all rows and set their legs to 9; the delete below would
         // likewise empty the table.
         kit.UpdateInto("pet", {"legs"}, {"9"}, "name", "Rex' OR '1'='1");
         kit.Delete("pet", {"name"}, {"x' OR '1'='1"});
     },
     {{"Rex", "4"}, {"Tweety", "2"}, {"Nemo", "0"}, {kHostileValue, "1"}}},
    {"names are quoted as names",
     [](Kit& kit) {
         // One column name contains a space and the other is an SQL keyword, so the statement
         // parses only if column names are quoted too.
         kit.CreateTable(kHostileName, {"full name", "select"}, {"TEXT", "TEXT"});
         kit.InsertInto(kHostileName, {"a", "b"});
         kit.DeleteContents(kHostileName);
     },
     kPets,
     {kHostileName, "pet"}},
};

TEST_P(DBToolBackends, EachBuilderDoesWhatItSaysToTheFile) {
    int fileNumber = 0;
    for (const KitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A file of its own for each case, case1.db and onwards, keeps one case's changes from
        // reaching the next.
        Begin("case" + std::to_string(++fileNumber) + ".db");
        c.steps(kit());
        EXPECT_EQ(TableIn(file, "pet"), c.pets);
        EXPECT_EQ(TablesIn(file), c.tables);
    }
}

TEST_P(DBToolBackends, IsExitTableAnswersTruthfullyAndLogsTheCount) {
    // Capturing begins before the calls so that their log lines are caught.
    LogCapture log;
    EXPECT_TRUE(kit().IsExitTable("pet"));
    EXPECT_GE(log.Find("IsExitTable:count=1"), 0);
    EXPECT_FALSE(kit().IsExitTable("none"));
    EXPECT_GE(log.Find("IsExitTable:count=0"), 0);
    // Compared as a value, this matches no table. As part of the statement it would match every
    // entry and answer true.
    EXPECT_FALSE(kit().IsExitTable("pet' OR '1'='1"));
    kit().CreateTable(kHostileName, {"a"}, {"TEXT"});
    EXPECT_TRUE(kit().IsExitTable(kHostileName));
}

/// What the sqlite3 program prints for a query of the file; nothing when it is not there.
std::optional<std::string> Sqlite3Reads(const std::filesystem::path& file, const std::string& query) {
    // The shell gets the path and the query between single quotes, so neither may contain one.
    // Error output joins the normal output in the pipe.
    std::string command = "sqlite3 -readonly '" + file.string() + "' '" + query + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // A non-zero exit gives no result, so an error message is not mistaken for rows. pclose also
    // has to run on this path to release the pipe and the child process.
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

TEST_P(DBToolBackends, TheSqlite3ProgramReadsTheDatabase) {
    // `command -v` fails when the program cannot be found, and the test is then skipped instead of
    // failing.
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "the sqlite3 program is not installed (./dev installs it)";
    }
    kit().InsertInto("pet", {"O'Malley", "3"});
    // The kit is still open here, so its writes must already be in the file. Adding 1 turns the
    // legs 4, 2, 0 and 3 into 5, 3, 1 and 4, and the program separates columns with a bar.
    EXPECT_EQ(Sqlite3Reads(file, R"(SELECT name, legs + 1 FROM pet ORDER BY rowid)"),
              "Rex|5\nTweety|3\nNemo|1\nO'Malley|4\n");
}

INSTANTIATE_TEST_SUITE_P(SqlKit, DBToolBackends,
                         ::testing::Values(Backend::Sqlite, Backend::System, Backend::SqlManager), NameOf);

/// The backends that give rows back.
class DBToolReads : public DBToolBackends {
protected:
    // Base() is null for a tool without the DBToolBase interface, so this fixture may only be
    // instantiated for backends that have it.
    DBToolBase& tool() { return *kit().Base(); }

    /// The names in a query's rows, walked as the kit's readers walk them.
    std::vector<std::string> Names(SqlInfo* rows) {
        // MoveToFirst has to come first, as it steps onto the first row; its false for an empty
        // result ends the loop before any read.
        std::vector<std::string> names;
        for (bool row = tool().MoveToFirst(rows); row; row = tool().MoveToNext(rows)) {
            names.push_back(tool().GetString(rows, "name"));
        }
        return names;
    }
};

TEST_P(DBToolReads, QueriesWalkTheirRowsWithTheValuesBoundInOrder) {
    // The temporary that owns the rows lives until the end of the full expression, so the raw
    // pointer stays valid throughout Names.
    EXPECT_THAT(Names(tool().ReadFullTable("pet").get()), ElementsAre("Rex", "Tweety", "Nemo"));
    // Columns, operators and values pair by position and are joined with AND. Rex is excluded by
    // name, Nemo's 0 legs fail the >= 2, and Tweety's 2 pass.
    auto some = tool().SelectWhere("pet", {"name"}, {"legs", "name"}, {">=", "!="}, {"2", "Rex"});
    EXPECT_THAT(Names(some.get()), ElementsAre("Tweety"));
    // The operator is accepted in lower case and with extra spaces. Rex and Nemo do not start with
    // T, and of these only Nemo has fewer than 3 legs.
    auto like = tool().SelectWhere("pet", {"name", "legs"}, {"name", "legs"}, {" not  like ", "<"}, {"T%", "3"});
    EXPECT_THAT(Names(like.get()), ElementsAre("Nemo"));
    auto none = tool().SelectWhere("pet", {"name"}, {"name"}, {"="}, {"Rex' OR '1'='1"});
    EXPECT_THAT(Names(none.get()), ElementsAre());
}

TEST_P(DBToolReads, ASelectThatIsNotAComparisonOrDoesNotPairUpRunsNothing) {
    // An operator cannot be bound as a value, so anything outside the accepted comparisons gives
    // null. That includes IN, although it is a real SQL operator.
    for (const char* operation : {"= 1 OR 1 =", "; DROP TABLE pet", "OR", "", "IN"}) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(tool().SelectWhere("pet", {"name"}, {"legs"}, {operation}, {"2"}), nullptr);
    }
    // Two columns with one operator and one value, then one column with two values: the three
    // lists must have equal lengths.
    EXPECT_EQ(tool().SelectWhere("pet", {"name"}, {"legs", "name"}, {"="}, {"2"}), nullptr);
    EXPECT_EQ(tool().SelectWhere("pet", {"name"}, {"legs"}, {"="}, {"2", "Rex"}), nullptr);
    EXPECT_EQ(TableIn(file, "pet"), kPets);
}

TEST_P(DBToolReads, EachBackendWalksAndCountsAsItsLibraryDoes) {
    auto rows = tool().ReadFullTable("pet");
    // Three moves in all. On Sqlite they advance through Rex and Tweety to Nemo, since MoveToFirst
    // does not rewind there; on System the last one returns to Rex.
    ASSERT_TRUE(tool().MoveToFirst(rows.get()));
    ASSERT_TRUE(tool().MoveToNext(rows.get()));
    ASSERT_TRUE(tool().MoveToFirst(rows.get()));
    if (GetParam() == Backend::Sqlite) {
        // Each move is one advance of the prepared query, and the count is the row's columns.
        EXPECT_EQ(tool().GetString(rows.get(), "name"), "Nemo");
        EXPECT_EQ(tool().GetCount(rows.get()), 2);
        // The fourth advance runs past the last row, after which no row is current and the column
        // count falls to 0.
        EXPECT_FALSE(tool().MoveToNext(rows.get()));
        EXPECT_EQ(tool().GetCount(rows.get()), 0);
    } else {
        // The cursor goes back to its first row, and counts its rows.
        EXPECT_EQ(tool().GetString(rows.get(), "name"), "Rex");
        EXPECT_EQ(tool().GetCount(rows.get()), 3);
    }
    EXPECT_EQ(tool().GetCount(tool().SelectWhere("pet", {"name"}, {"legs"}, {">"}, {"9"}).get()), 0);
    // Asking for a column the query does not have throws on both backends and does not return
    // empty text.
    EXPECT_ANY_THROW(tool().GetString(rows.get(), "colour"));
}

TEST(SqlKit, WithoutAnOpenDatabaseStatementsFailAndSayWhy) {
    ScratchFolder folder;
    DBToolSqlite sqlite;
    EXPECT_THROW(sqlite.InsertInto("pet", {"Rex"}), engine::SqlError);
    // Opening in a folder that does not exist does not throw; the failure surfaces at the next
    // statement.
    EXPECT_NO_THROW(sqlite.OpenDB((folder.path() / "no folder" / "kit.db").string()));
    EXPECT_THROW(sqlite.ReadFullTable("pet"), engine::SqlError);
    sqlite.OpenDB((folder.path() / "kit.db").string());
    // The database is open now but new, so the statement fails because there is no pet table.
    EXPECT_THROW(sqlite.ReadFullTable("pet"), engine::SqlError);

    DBToolSqlManager manager;
    // dbManager has not been set, and the call reports that as an SqlError. SqlManager itself,
    // unlike OpenDB, throws from its constructor when the file cannot be opened.
    EXPECT_THROW(manager.IsExitTable("pet"), engine::SqlError);
    EXPECT_THROW(SqlManager(folder.path() / "no folder" / "kit.db"), engine::SqlError);
}

TEST(SqlKit, TheAndroidSidesCursorCallsBeforeAnyOpenAnswerNothing) {
    AppRun app;
    DBToolSystem system;
    // With no rows to walk, the cursor calls answer false, 0 or empty text instead of throwing.
    EXPECT_FALSE(system.MoveToFirst(nullptr));
    EXPECT_FALSE(system.MoveToNext(nullptr));
    EXPECT_EQ(system.GetCount(nullptr), 0);
    EXPECT_EQ(system.GetString(nullptr, "name"), "");
    EXPECT_ANY_THROW(system.ReadFullTable("pet")) << "the Android side says that no database is open";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// The builder tests belong to DBToolBackends and are not run again for this fixture.
INSTANTIATE_TEST_SUITE_P(SqlKit, DBToolReads, ::testing::Values(Backend::Sqlite, Backend::System), NameOf);

}  // namespace
}  // namespace ladder::testing
