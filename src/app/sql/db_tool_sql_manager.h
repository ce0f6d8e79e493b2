#pragma once
/// The database kit's statement builders over a manager object that runs statements and hands back no cursor. It
/// opens nothing itself: the using code makes the manager on a file and sets `dbManager`.
///
///     DBToolSqlManager tool;
///     tool.dbManager = std::make_shared<SqlManager>(folder / "pets.db");
///     tool.InsertInto("pet", {"Rex", "4"});
///     bool there = tool.IsExitTable("pet");

#include <filesystem>
#include <memory>
#include <string>

#include "app/sql/sql_statement.h"
#include "engine/storage/sql_database.h"

/// A database file kept open, whose statements are run whole.
class SqlManager {
public:
    /// Opens the file, making it when missing; throws engine::SqlError when it cannot.
    explicit SqlManager(const std::filesystem::path& file);
    /// Runs the statement with its values to the end and answers how many rows it gave.
    int Execute(const std::string& text, const SqlValues& values);

private:
    engine::SqlDatabase db_;
};

class DBToolSqlManager {
public:
    /// Set by the using code; statements without one throw engine::SqlError.
    std::shared_ptr<SqlManager> dbManager;

    void OpenDB(const std::string& /*dbfile*/) {}
    void CloseDB() {}
    void ExecuteQuery(const std::string& sqlQuery, const SqlValues& values, bool isStep);

    void ReadFullTable(const std::string& tableName);
    void InsertInto(const std::string& tableName, const SqlValues& values);
    void UpdateInto(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                    const std::string& selectKey, const std::string& selectValue);
    void Delete(const std::string& tableName, const SqlNames& cols, const SqlValues& colsvalues);
    void DeleteContents(const std::string& tableName);
    /// Whether the database has a table of that name, counted through the manager.
    bool IsExitTable(const std::string& name);
    void CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType);
    void SelectWhere(const std::string& tableName, const SqlNames& items, const SqlNames& col,
                     const SqlNames& operation, const SqlValues& values);

private:
    SqlManager& Manager();
    void RunStatement(const std::optional<SqlStatement>& statement);
};
