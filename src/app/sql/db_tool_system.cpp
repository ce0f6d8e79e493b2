/*
 * Forwards the kit's operations to an Sql object, which does the database work. Selects come back
 * as a cursor that the caller walks with the move methods, while inserts, deletes and table
 * creation go through Write and return null even on success. The Sql object is created on first
 * need by Facade, and Opened guards the statements by requiring that it exists.
 */
#include "app/sql/db_tool_system.h"

#include "engine/scene/log.h"

namespace {
// The Android side's cursor does not need advancing to run its statement.
constexpr bool kUnused = false;
}  // namespace

// For calls that may come first, such as copying or opening a database; it creates the object when
// there is none.
Sql& DBToolSystem::Facade() {
    if (!db) db = std::make_unique<Sql>();
    return *db;
}

// For statements: it creates nothing and throws when the object is missing. It checks the object
// alone, not whether a file is open.
Sql& DBToolSystem::Opened() {
    if (!db) throw engine::SqlError("DBToolSystem: no database was opened");
    return *db;
}

void DBToolSystem::CopyFromAsset(const std::string& dbfile) {
    // Uses Facade because a packaged database may be copied out before it is opened.
    Facade().CopyFromAsset(dbfile);
}

void DBToolSystem::OpenDB(const std::string& dbfile) {
    Facade().Open(dbfile);
}

void DBToolSystem::CloseDB() {
    // The object outlives the close, so Opened still returns it afterwards.
    if (db) db->Close();
}

// The step flag is ignored; both values give the same query.
std::unique_ptr<SqlInfo> DBToolSystem::ExecuteQuery(const std::string& sqlQuery, const SqlValues& values,
                                                    bool /*isStep*/) {
    engine::Log::Debug("ExecuteQuery::", sqlQuery);
    return Opened().Query(sqlQuery, values);
}

void DBToolSystem::ExecSQL(const std::string& sqlQuery, const SqlValues& values) {
    engine::Log::Debug("ExecSQL::", sqlQuery);
    Opened().ExecSQL(sqlQuery, values);
}

// The null result fits the base's return type and says nothing about success, because failures
// arrive as exceptions. Without a statement nothing runs, and the result is null as well.
std::unique_ptr<SqlInfo> DBToolSystem::Write(const std::optional<SqlStatement>& statement) {
    if (statement) ExecSQL(statement->text, statement->values);
    return nullptr;
}

std::unique_ptr<SqlInfo> DBToolSystem::ReadFullTable(const std::string& tableName) {
    return RunStatement(SqlStatement::ReadFullTable(tableName), kUnused);
}

std::unique_ptr<SqlInfo> DBToolSystem::InsertInto(const std::string& tableName, const SqlValues& values) {
    return Write(SqlStatement::InsertInto(tableName, values));
}

std::unique_ptr<SqlInfo> DBToolSystem::UpdateInto(const std::string& tableName, const SqlNames& cols,
                                                  const SqlValues& colsValues, const std::string& selectKey,
                                                  const std::string& selectValue) {
    return RunStatement(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue), kUnused);
}

std::unique_ptr<SqlInfo> DBToolSystem::Delete(const std::string& tableName, const SqlNames& cols,
                                              const SqlValues& colsvalues) {
    return Write(SqlStatement::Delete(tableName, cols, colsvalues));
}

std::unique_ptr<SqlInfo> DBToolSystem::DeleteContents(const std::string& tableName) {
    return Write(SqlStatement::DeleteContents(tableName));
}

bool DBToolSystem::IsExitTable(const std::string& name) {
    // The loop relies on a fresh cursor standing before its first row, so that the first
    // MoveToNext lands on row one. MoveToFirst is not called beforehand, as the loop would then
    // miss that row: one match would count 0 instead of 1.
    std::unique_ptr<SqlInfo> found = RunStatement(SqlStatement::IsExitTable(name), kUnused);
    int count = 0;
    while (MoveToNext(found.get())) ++count;
    return FoundTables(count);
}

std::unique_ptr<SqlInfo> DBToolSystem::CreateTable(const std::string& name, const SqlNames& col,
                                                   const SqlNames& colType) {
    return Write(SqlStatement::CreateTable(name, col, colType));
}

std::unique_ptr<SqlInfo> DBToolSystem::SelectWhere(const std::string& tableName, const SqlNames& items,
                                                   const SqlNames& col, const SqlNames& operation,
                                                   const SqlValues& values) {
    return RunStatement(SqlStatement::SelectWhere(tableName, items, col, operation, values), kUnused);
}

bool DBToolSystem::MoveToFirst(SqlInfo* info) {
    // The cursor methods pass info on unchecked, null included, and leave its handling to the Sql
    // object. They go through Facade, so they do not throw for a missing object as the statements
    // do.
    return Facade().MoveToFirst(info);
}

bool DBToolSystem::MoveToNext(SqlInfo* info) {
    return Facade().MoveToNext(info);
}

std::string DBToolSystem::GetString(SqlInfo* info, const std::string& key) {
    return Facade().GetString(info, key);
}

int DBToolSystem::GetCount(SqlInfo* info) {
    return Facade().GetCount(info);
}
