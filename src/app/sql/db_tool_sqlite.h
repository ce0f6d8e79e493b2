#pragma once
/// The database kit on the in-app SQLite library: a query's rows are walked by advancing its prepared statement.
/// `MoveToFirst` is one more advance, so on a fresh query it reaches the first row and after others it does not go
/// back. Writes are advanced once as they are made.

#include <memory>

#include "app/sql/db_tool_base.h"
#include "engine/storage/sql_database.h"

class DBToolSqlite : public DBToolBase {
public:
    /// Made on the first `OpenDB`.
    std::unique_ptr<engine::SqlDatabase> db;

    /// A failure to open is logged and the database stays closed; statements then fail.
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    std::unique_ptr<SqlInfo> ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, bool isStep) override;
    void ExecSQL(const std::string& sqlQuery, const SqlValues& values) override;

    std::unique_ptr<SqlInfo> ReadFullTable(const std::string& tableName) override;
    std::unique_ptr<SqlInfo> InsertInto(const std::string& tableName, const SqlValues& values) override;
    std::unique_ptr<SqlInfo> UpdateInto(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                                        const std::string& selectKey, const std::string& selectValue) override;
    std::unique_ptr<SqlInfo> Delete(const std::string& tableName, const SqlNames& cols,
                                    const SqlValues& colsvalues) override;
    std::unique_ptr<SqlInfo> DeleteContents(const std::string& tableName) override;
    bool IsExitTable(const std::string& name) override;
    std::unique_ptr<SqlInfo> CreateTable(const std::string& name, const SqlNames& col,
                                         const SqlNames& colType) override;
    std::unique_ptr<SqlInfo> SelectWhere(const std::string& tableName, const SqlNames& items, const SqlNames& col,
                                         const SqlNames& operation, const SqlValues& values) override;

    /// Both advance the query by one row: true while there is one.
    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;
    /// The current row's text in the column named `key`.
    std::string GetString(SqlInfo* info, const std::string& key) override;
    /// The number of columns that the current row holds; 0 without one.
    int GetCount(SqlInfo* info) override;
};
