/*
 * Runs the SQL wrapper against a database file in each test's scratch folder. Open comes first;
 * Prepare then checks the statement and its values and returns a query, and Step runs it,
 * returning true while there is a row to read by column name or index.
 */
#include "engine/storage/sql_database.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

using engine::SqlDatabase;
using engine::SqlError;
using engine::SqlQuery;

TEST(SqlDatabase, ValuesAreBoundNeverPartOfTheStatement) {
    ScratchFolder folder;
    SqlDatabase db;
    db.Open(folder.path() / "kit.db");
    db.Prepare(R"(CREATE TABLE "pet" ("name" TEXT, "legs" INTEGER))", {}).Step();
    // Spliced into the statement, the quote would close the literal and let the DROP run; bound,
    // the text comes back unchanged below.
    const std::string tricky = "Rex'); DROP TABLE \"pet\"; --";
    EXPECT_FALSE(db.Prepare(R"(INSERT INTO "pet" VALUES (?, ?))", {tricky, "4"}).Step());
    db.Prepare(R"(INSERT INTO "pet" VALUES (?, ?))", {"Tweety", "2"}).Step();

    // Sorted by legs, 2 comes before 4, so Tweety is first although inserted second.
    SqlQuery rows = db.Prepare(R"(SELECT "name" FROM "pet" WHERE "legs" > ? ORDER BY "legs")", {"1"});
    // No row is current before the first Step or after the last, so the count is 0 at both ends.
    EXPECT_EQ(rows.RowColumnCount(), 0);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text("name"), "Tweety");
    EXPECT_EQ(rows.RowColumnCount(), 1);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), tricky);
    EXPECT_FALSE(rows.Step());
    EXPECT_EQ(rows.RowColumnCount(), 0);
    EXPECT_THROW(rows.Text(0), SqlError);
    EXPECT_TRUE(rows.ReadOnly());
}

TEST(SqlDatabase, RefusesWhatWouldRunOtherwiseThanWritten) {
    ScratchFolder folder;
    SqlDatabase db;
    EXPECT_THROW(db.Prepare("SELECT 1", {}), SqlError);
    db.Open(folder.path() / "kit.db");
    db.Prepare(R"(CREATE TABLE "t" ("a"))", {}).Step();
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    // One value too few, one too many, a second statement, a syntax error.
    for (const Case& bad : std::vector<Case>{{R"(SELECT * FROM "t" WHERE "a" = ?)", {}},
                                             {R"(SELECT * FROM "t")", {"1"}},
                                             {R"(DELETE FROM "t"; DROP TABLE "t")", {}},
                                             {R"(SELEC * FROM "t")", {}}}) {
        SCOPED_TRACE(bad.text);
        EXPECT_THROW(db.Prepare(bad.text, bad.values), SqlError);
    }
    EXPECT_NO_THROW(db.Prepare(R"(DELETE FROM "t"; -- all of it)", {}).Step());
    EXPECT_THROW(db.Prepare(R"(INSERT INTO "none" VALUES (1))", {}), SqlError);
    // db was open until here: a failed Open also leaves the earlier database closed.
    EXPECT_THROW(db.Open(folder.path() / "no folder" / "kit.db"), SqlError);
    EXPECT_FALSE(db.IsOpen());
}

TEST(SqlDatabase, AQueryOutlivesItsDatabaseObject) {
    ScratchFolder folder;
    // Outlives db, but is destroyed before folder, which is declared first.
    SqlQuery rows;
    {
        SqlDatabase db;
        db.Open(folder.path() / "kit.db");
        db.Prepare(R"(CREATE TABLE "t" ("a"))", {}).Step();
        db.Prepare(R"(INSERT INTO "t" VALUES (?))", {"kept"}).Step();
        rows = db.Prepare(R"(SELECT * FROM "t")", {});
    }
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text("a"), "kept");
    EXPECT_THROW(rows.Text("b"), SqlError);
}

}  // namespace
}  // namespace ladder::testing
