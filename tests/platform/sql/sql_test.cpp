/*
 * Checks the SQL bridge at two depths. RecordedSql gives fixed answers for the Android database
 * class, so the first tests compare the calls made, their arguments and the objects released.
 * DesktopSql opens a real database and judges statements by the rows they leave behind. Both need
 * a running app, whose native side answers for the Java class, and a query hands back a SqlInfo
 * that keeps its cursor until it is dropped.
 */
#include "platform/sql/sql.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/sql/db_tool_system.h"
#include "engine/native/native.h"
#include "platform/version/version_fixture.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* kJava = SqlAndroidWrapper::JAVA_CLASS;

// Keeps just the names, in call order, so one matcher can show a missing, extra or misplaced call.
std::vector<std::string> Members(const std::vector<engine::NativeCall>& calls) {
    std::vector<std::string> members;
    for (const engine::NativeCall& call : calls) members.push_back(call.member);
    return members;
}

/// An Android side that answers the database class with set objects.
struct RecordedSql {
    AppFixture app;
    // The ids differ from each other and from the cursor's 9, so a release list tells which object
    // was let go.
    engine::NativeObject handle{7, kJava}, database{8, "android.database.sqlite.SQLiteDatabase"};

    RecordedSql() {
        app.android->Answer(kJava, "new", handle);
        app.android->Answer(kJava, "OpenDB", database);
        app.android->Answer(kJava, "ExecSQL", {});
        app.android->Answer(kJava, "CloseDB", {});
        app.android->Answer(kJava, "QueryTest", "first check");
        app.android->Answer(kJava, "QueryTest2", "second check");
    }
};

TEST(SqlBridge, KeepsOneClassHandleAndSendsEveryValueInTheList) {
    RecordedSql side;
    engine::NativeObject cursor{9, "android.database.Cursor"};
    side.app.android->Answer(kJava, "Query", cursor);
    {
        Sql sql;
        sql.Open("pets.db");
        sql.ExecSQL(R"(INSERT INTO "pet" VALUES (?))", {"Rex's"});
        sql.Query(R"(SELECT * FROM "pet" WHERE "name" = ?)", {"Rex"});
        // A second open without a close must reuse the class handle and let go of the first
        // database; that is why "new" appears once below and OpenDB twice.
        sql.Open("pets.db");
        sql.Close();

        const auto& calls = side.app.android->calls();
        EXPECT_THAT(Members(calls),
                    ElementsAre("new", "OpenDB", "ExecSQL", "Query", "QueryTest", "QueryTest2", "OpenDB", "CloseDB"));
        // Index 2 is ExecSQL, after new and OpenDB. The apostrophe in the value arrives as written
        // and the placeholder stays in the statement, so nothing was pasted into the SQL.
        EXPECT_EQ(calls[2].args, (std::vector<engine::NativeValue>{side.database, R"(INSERT INTO "pet" VALUES (?))",
                                                                   std::vector<std::string>{"Rex's"}}));
        EXPECT_EQ(calls[3].args[2], engine::NativeValue(std::vector<std::string>{"Rex"}));
        // The second check is asked of the class handle itself.
        EXPECT_EQ(calls[5].kind, engine::NativeCallKind::Method);
        EXPECT_EQ(calls[5].target, side.handle);
        // The query's result was dropped at once, so its cursor is let go; so is the database of the first open.
        EXPECT_THAT(side.app.android->released(), ElementsAre(cursor, side.database));
    }
    // Close sent CloseDB but released nothing; the second database and then the class handle go
    // when sql is destroyed at the end of the scope.
    EXPECT_THAT(side.app.android->released(), ElementsAre(cursor, side.database, side.database, side.handle));
}

TEST(SqlBridge, AQueryWithoutACursorLogsAndItsMovesAnswerFalse) {
    RecordedSql side;
    side.app.android->Answer(kJava, "Query", {});
    Sql sql;
    sql.Open("pets.db");
    LogCapture log;
    std::unique_ptr<SqlInfo> rows = sql.Query(R"(SELECT * FROM "pet")", {});
    EXPECT_GE(log.Find("Sql:Query sql=SELECT * FROM \"pet\""), 0);
    EXPECT_GE(log.Find("Query AndroidJavaObject strtest=first check"), 0);
    EXPECT_GE(log.Find("Query AndroidJavaObject strtest2=second check"), 0);
    EXPECT_GE(log.Find("Query AndroidJavaObject obj is null"), 0);
    EXPECT_FALSE(sql.MoveToFirst(rows.get()));
    EXPECT_FALSE(sql.MoveToNext(rows.get()));
    EXPECT_GE(log.Find("MoveToFirst obj is null"), 0);
    EXPECT_GE(log.Find("MoveToNext obj is null"), 0);
    EXPECT_EQ(sql.GetCount(rows.get()), 0);
}

TEST(SqlBridge, AFailureOfTheAndroidSideReachesTheCaller) {
    RecordedSql side;
    side.app.android->Handle(kJava, "ExecSQL", [](const engine::NativeCall&) -> engine::NativeValue {
        throw engine::NativeError("near \"INSERTT\": syntax error");
    });
    DBToolSystem tool;
    // Without an open database the call ends in SqlError, so the handler above, which throws
    // NativeError, was not what answered.
    EXPECT_THROW(tool.ExecSQL("INSERT INTO", {}), engine::SqlError);
    tool.OpenDB("pets.db");
    EXPECT_THROW(tool.ExecSQL("INSERTT", {}), engine::NativeError);
    // RecordedSql registers no answer for Query, and that failure too must pass through the
    // facade.
    EXPECT_THROW(tool.ExecuteQuery("SELECT 1", {}, false), engine::NativeError);
}

/// The desktop's Android side, with real files.
class DesktopSql : public ::testing::Test {
protected:
    DesktopSql() {
        tool.OpenDB("pets.db");
        tool.CreateTable("pet", {"name", "legs"}, {"TEXT", "INTEGER"});
    }
    // The temporary result lives until the end of the full expression, so the pointer stays valid
    // while GetCount runs.
    int Pets() { return tool.GetCount(tool.ReadFullTable("pet").get()); }

    // Declared before tool, so the run exists when the tool is built and is still there when it is
    // destroyed.
    AppRun app{{.scene = "None"}};
    DBToolSystem tool;
};

TEST_F(DesktopSql, AWriteSentThroughTheQueryPathTakesEffectOnce) {
    EXPECT_EQ(Pets(), 0);
    EXPECT_FALSE(tool.MoveToFirst(tool.ReadFullTable("pet").get()));
    // An INSERT returns no rows, yet it must take effect when sent as a query. Running it twice
    // would make the next count 2.
    tool.ExecuteQuery(R"(INSERT INTO "pet" VALUES (?, ?))", {"Rex", "4"}, false);
    EXPECT_EQ(Pets(), 1);
    tool.UpdateInto("pet", {"legs"}, {"3"}, "name", "Rex");
    auto rows = tool.SelectWhere("pet", {"legs"}, {"name"}, {"="}, {"Rex"});
    ASSERT_TRUE(tool.MoveToFirst(rows.get()));
    EXPECT_EQ(tool.GetString(rows.get(), "legs"), "3");

    // The facade's own builders go through the query path too.
    tool.db->CreateTable("toy", {"name"}, {"TEXT"});
    EXPECT_TRUE(tool.IsExitTable("toy"));
    tool.db->DeleteTable("pet");
    EXPECT_EQ(Pets(), 0);
    EXPECT_EQ(app.android().Count(kJava, "Query"), app.android().Count(kJava, "QueryTest"));
}

TEST_F(DesktopSql, CursorsAreLetGoAndStaleHandlesRefused) {
    tool.InsertInto("pet", {"Rex", "4"});
    engine::NativeObject cursor;
    {
        std::unique_ptr<SqlInfo> rows = tool.ReadFullTable("pet");
        cursor = rows->obj;
    }
    auto& native = app.run().system<engine::Native>();
    // The copied handle still carries class and id, but dropping rows released the object, so the
    // call must be refused.
    EXPECT_THROW(native.Invoke({engine::NativeCallKind::Method, cursor.className, "getCount", {}, cursor}),
                 engine::NativeError);
    tool.CloseDB();
    EXPECT_THROW(tool.InsertInto("pet", {"Tweety", "2"}), engine::NativeError);
}

TEST(DesktopSqlFiles, APackedDatabaseIsCopiedOnceAndNamesStayInTheirFolder) {
    ScratchFolder overlay;
    {
        engine::SqlDatabase packed;
        std::filesystem::create_directories(overlay.path() / "StreamingAssets");
        packed.Open(overlay.path() / "StreamingAssets" / "packed.db");
        packed.Prepare(R"(CREATE TABLE "word" ("text"))", {}).Step();
        packed.Prepare(R"(INSERT INTO "word" VALUES ('ladder'))", {}).Step();
    }
    AppRun packedApp({.overlays = {overlay.path()}, .scene = "None"});
    DBToolSystem words;
    words.CopyFromAsset("packed.db");
    words.OpenDB("packed.db");
    words.InsertInto("word", {"sky"});
    // The packed file holds one word and the insert makes two; a second copy over the file would
    // bring the count back to 1.
    words.CopyFromAsset("packed.db");
    EXPECT_EQ(words.GetCount(words.ReadFullTable("word").get()), 2);

    for (const char* name : {"../packed.db", "a/b.db", "", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(words.OpenDB(name), engine::NativeError);
        EXPECT_THROW(words.CopyFromAsset(name), engine::NativeError);
    }
    EXPECT_THROW(words.CopyFromAsset("missing.db"), engine::NativeError);
}

}  // namespace
}  // namespace ladder::testing
