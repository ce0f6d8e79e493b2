#pragma once
/// The database kit on the Android side's database, through the SQL bridge (platform/sql/sql.h): a query gives the
/// Android side's cursor, walked with its own moves, and `GetCount` is its number of rows. Writes run as statements
/// that return no rows, except `UpdateInto`, which goes through the query path and gives its result.

#include <memory>

#include "app/sql/db_tool_base.h"

class DBToolSystem : public DBToolBase {
public:
    /// Made on the first `CopyFromAsset` or `OpenDB`.
    std::unique_ptr<Sql> db;

    /// The Android side copies a database packed with the app to writable storage.
    void CopyFromAsset(const std::string& dbfile) override;
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    /// The query's cursor; `isStep` does not matter here.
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

    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;
    std::string GetString(SqlInfo* info, const std::string& key) override;
    /// The cursor's number of rows.
    int GetCount(SqlInfo* info) override;

private:
    Sql& Facade();
    /// Opened or copied before: statements need a database.
    Sql& Opened();
    /// `ExecSQL` of a built statement, when the builder gave one; writes give no result.
    std::unique_ptr<SqlInfo> Write(const std::optional<SqlStatement>& statement);
};
