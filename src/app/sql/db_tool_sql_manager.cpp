/*
 * Builds each statement with SqlStatement and hands it to the shared SqlManager, which steps it to
 * its end. Rows are only counted, so reads return no data to the caller, and the table lookup is
 * the one operation that uses the count. dbManager has to be set before a statement runs.
 */
#include "app/sql/db_tool_sql_manager.h"

#include "engine/scene/log.h"

SqlManager::SqlManager(const std::filesystem::path& file) {
    db_.Open(file);
}

// Stepping is what runs the statement, so the loop matters for writes too. A select with three
// rows answers 3; a plain insert yields no rows and answers 0.
int SqlManager::Execute(const std::string& text, const SqlValues& values) {
    engine::SqlQuery query = db_.Prepare(text, values);
    int rows = 0;
    while (query.Step()) ++rows;
    return rows;
}

SqlManager& DBToolSqlManager::Manager() {
    // A missing manager becomes an exception here, before the pointer is followed.
    if (!dbManager) throw engine::SqlError("DBToolSqlManager: dbManager is not set");
    return *dbManager;
}

// The step flag has no effect, because Execute always runs to the end; its row count is dropped.
void DBToolSqlManager::ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, bool /*isStep*/) {
    engine::Log::Debug("ExecuteQuery::", sqlQuery);
    Manager().Execute(sqlQuery, values);
}

void DBToolSqlManager::RunStatement(const std::optional<SqlStatement>& statement) {
    // When the builder gives no statement, nothing runs and the caller is not told.
    if (statement) ExecuteQuery(statement->text, statement->values, true);
}

void DBToolSqlManager::ReadFullTable(const std::string& tableName) {
    RunStatement(SqlStatement::ReadFullTable(tableName));
}

void DBToolSqlManager::InsertInto(const std::string& tableName, const SqlValues& values) {
    RunStatement(SqlStatement::InsertInto(tableName, values));
}

void DBToolSqlManager::UpdateInto(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                                  const std::string& selectKey, const std::string& selectValue) {
    RunStatement(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue));
}

void DBToolSqlManager::Delete(const std::string& tableName, const SqlNames& cols, const SqlValues& colsvalues) {
    RunStatement(SqlStatement::Delete(tableName, cols, colsvalues));
}

void DBToolSqlManager::DeleteContents(const std::string& tableName) {
    RunStatement(SqlStatement::DeleteContents(tableName));
}

bool DBToolSqlManager::IsExitTable(const std::string& name) {
    SqlStatement lookUp = SqlStatement::IsExitTable(name);
    engine::Log::Debug("ExecuteQuery::", lookUp.text);
    // Goes to the manager directly, since RunStatement would lose the count.
    int count = Manager().Execute(lookUp.text, lookUp.values);
    engine::Log::Debug("IsExitTable:count=", count);
    return count > 0;
}

void DBToolSqlManager::CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType) {
    RunStatement(SqlStatement::CreateTable(name, col, colType));
}

void DBToolSqlManager::SelectWhere(const std::string& tableName, const SqlNames& items, const SqlNames& col,
                                   const SqlNames& operation, const SqlValues& values) {
    RunStatement(SqlStatement::SelectWhere(tableName, items, col, operation, values));
}
