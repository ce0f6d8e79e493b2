/*
 * Each operation builds its statement, prepares it on the open database and returns it inside a
 * SqlInfo, which then serves as the cursor. The step flag decides where that cursor stands: writes
 * are stepped at once so that they take effect, and reads are left before their first row for the
 * caller to walk. OpenDB has to come first, as it creates the database object that the statements
 * need.
 */
#include "app/sql/db_tool_sqlite.h"

#include "engine/scene/log.h"

namespace {
// A read must stay unstepped, or the caller's first move would land on the second row.
constexpr bool kRead = false;
constexpr bool kWrite = true;
}  // namespace

void DBToolSqlite::OpenDB(const std::string& dbfile) {
    // A second OpenDB reuses the same object.
    if (!db) db = std::make_unique<engine::SqlDatabase>();
    try {
        db->Open(dbfile);
    } catch (const engine::SqlError& error) {
        // The object exists by now, so later statements pass the null check in ExecuteQuery and
        // reach Prepare.
        engine::Log::Warn("DBToolSqlite OpenDB failed: ", error.what());
    }
}

void DBToolSqlite::CloseDB() {
    // The object is kept after closing, ready for another OpenDB.
    if (db) db->Close();
}

std::unique_ptr<SqlInfo> DBToolSqlite::ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, bool isStep) {
    engine::Log::Debug("ExecuteQuery::", sqlQuery);
    if (!db) throw engine::SqlError(sqlQuery + ": no database was opened");
    auto info = std::make_unique<SqlInfo>();
    // The prepared statement lives in the returned SqlInfo, so the cursor lasts as long as the
    // caller holds it.
    info->sq = db->Prepare(sqlQuery, values);
    if (isStep) info->sq.Step();
    return info;
}

void DBToolSqlite::ExecSQL(const std::string& sqlQuery, const SqlValues& values) {
    // The single step does the work; the returned cursor is discarded at once.
    ExecuteQuery(sqlQuery, values, kWrite);
}

std::unique_ptr<SqlInfo> DBToolSqlite::ReadFullTable(const std::string& tableName) {
    return RunStatement(SqlStatement::ReadFullTable(tableName), kRead);
}

std::unique_ptr<SqlInfo> DBToolSqlite::InsertInto(const std::string& tableName, const SqlValues& values) {
    return RunStatement(SqlStatement::InsertInto(tableName, values), kWrite);
}

std::unique_ptr<SqlInfo> DBToolSqlite::UpdateInto(const std::string& tableName, const SqlNames& cols,
                                                  const SqlValues& colsValues, const std::string& selectKey,
                                                  const std::string& selectValue) {
    return RunStatement(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue), kWrite);
}

std::unique_ptr<SqlInfo> DBToolSqlite::Delete(const std::string& tableName, const SqlNames& cols,
                                              const SqlValues& colsvalues) {
    return RunStatement(SqlStatement::Delete(tableName, cols, colsvalues), kWrite);
}

std::unique_ptr<SqlInfo> DBToolSqlite::DeleteContents(const std::string& tableName) {
    return RunStatement(SqlStatement::DeleteContents(tableName), kWrite);
}

bool DBToolSqlite::IsExitTable(const std::string& name) {
    // Left unstepped so that the loop sees every row: a lookup with one match counts 1, whereas
    // stepping it beforehand would leave 0. The pointer is not null, since the lookup always has a
    // statement and ExecuteQuery throws on a missing database.
    std::unique_ptr<SqlInfo> found = RunStatement(SqlStatement::IsExitTable(name), kRead);
    int count = 0;
    while (found->sq.Step()) ++count;
    return FoundTables(count);
}

std::unique_ptr<SqlInfo> DBToolSqlite::CreateTable(const std::string& name, const SqlNames& col,
                                                   const SqlNames& colType) {
    return RunStatement(SqlStatement::CreateTable(name, col, colType), kWrite);
}

std::unique_ptr<SqlInfo> DBToolSqlite::SelectWhere(const std::string& tableName, const SqlNames& items,
                                                   const SqlNames& col, const SqlNames& operation,
                                                   const SqlValues& values) {
    return RunStatement(SqlStatement::SelectWhere(tableName, items, col, operation, values), kRead);
}

bool DBToolSqlite::MoveToFirst(SqlInfo* info) {
    // With rows A, B and C, MoveToFirst reaches A, MoveToNext reaches B, and another MoveToFirst
    // reaches C. A null info answers false.
    return info && info->sq.Step();
}

bool DBToolSqlite::MoveToNext(SqlInfo* info) {
    return info && info->sq.Step();
}

std::string DBToolSqlite::GetString(SqlInfo* info, const std::string& key) {
    return info ? info->sq.Text(key) : std::string();
}

int DBToolSqlite::GetCount(SqlInfo* info) {
    // Counts columns, not rows: a row with name and legs gives 2.
    return info ? info->sq.RowColumnCount() : 0;
}
