/*
 * Checks the statements as text, without a database: each builder's result is compared with the
 * expected SQL and with the list of values to bind to its placeholders. Table and column names
 * must appear quoted in the text, and a call that cannot be turned into a statement must return an
 * empty optional.
 */
#include "app/sql/sql_statement.h"

#include <gtest/gtest.h>

namespace ladder::testing {
namespace {

// The builder call runs while the table is being filled, so a row holds the finished result and
// not the call.
struct Built {
    const char* what;
    std::optional<SqlStatement> statement;
    const char* text;  // nullptr: no statement
    SqlValues values;
};

TEST(SqlStatement, NamesAreQuotedAndValuesTravelBeside) {
    // Values follow the order of the placeholders: in the update, 3 and Tri fill the SET part and
    // the key's 7 comes last. A quote inside a name is doubled, and " is  not " comes out as IS
    // NOT.
    const Built cases[] = {
        {"read", SqlStatement::ReadFullTable("pet"), R"(SELECT * FROM "pet")", {}},
        {"insert",
         SqlStatement::InsertInto("pet", {"Rex's", "4"}),
         R"(INSERT INTO "pet" VALUES (?, ?))",
         {"Rex's", "4"}},
        {"update",
         SqlStatement::UpdateInto("pet", {"legs", "name"}, {"3", "Tri"}, "id", "7"),
         R"(UPDATE "pet" SET "legs" = ?, "name" = ? WHERE "id" = ?)",
         {"3", "Tri", "7"}},
        {"delete",
         SqlStatement::Delete("pet", {"name", "legs"}, {"Rex", "2"}),
         R"(DELETE FROM "pet" WHERE "name" = ? OR "legs" = ?)",
         {"Rex", "2"}},
        {"delete all", SqlStatement::DeleteContents("pet"), R"(DELETE FROM "pet")", {}},
        {"look-up",
         SqlStatement::IsExitTable("pet"),
         "SELECT * FROM sqlite_master WHERE type = ? AND name = ?",
         {"table", "pet"}},
        {"create",
         SqlStatement::CreateTable("pet", {"id", "name"}, {"INTEGER PRIMARY KEY", "TEXT"}),
         R"(CREATE TABLE "pet" ("id" INTEGER PRIMARY KEY, "name" TEXT))",
         {}},
        {"select",
         SqlStatement::SelectWhere("pet", {"name", "legs"}, {"legs", "name"}, {"<", " is  not "}, {"4", ""}),
         R"(SELECT "name", "legs" FROM "pet" WHERE "legs" < ? AND "name" IS NOT ?)",
         {"4", ""}},
        {"select all rows", SqlStatement::SelectWhere("pet", {"name"}, {}, {}, {}), R"(SELECT "name" FROM "pet")", {}},
        {"hostile names",
         SqlStatement::InsertInto(R"(a"; DROP TABLE "b)", {}),
         R"(INSERT INTO "a""; DROP TABLE ""b" VALUES ())",
         {}},
        {"update of unpaired lists", SqlStatement::UpdateInto("pet", {"a"}, {}, "id", "1"), nullptr, {}},
        {"delete of unpaired lists", SqlStatement::Delete("pet", {"a"}, {"1", "2"}), nullptr, {}},
        {"create of unpaired lists", SqlStatement::CreateTable("pet", {"a", "b"}, {"TEXT"}), nullptr, {}},
        {"select of unpaired lists", SqlStatement::SelectWhere("pet", {"a"}, {"a"}, {"="}, {}), nullptr, {}},
        {"select that does not compare",
         SqlStatement::SelectWhere("pet", {"a"}, {"a"}, {"= ? OR 1 ="}, {"1"}),
         nullptr,
         {}},
    };
    for (const Built& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows without a text expect a refusal, and skipping the rest keeps the empty optional
        // from being dereferenced.
        if (!c.text) {
            EXPECT_FALSE(c.statement.has_value());
            continue;
        }
        // Stops the test here if there is no statement, since the next lines read through it.
        ASSERT_TRUE(c.statement.has_value());
        EXPECT_EQ(c.statement->text, c.text);
        EXPECT_EQ(c.statement->values, c.values);
    }
}

}  // namespace
}  // namespace ladder::testing
