#pragma once
/// A small database kit over SQLite, kept ready for apps that store data in a database file: one interface
/// (`DBToolBase`) with backends that run it on the in-app library (`DBToolSqlite`) or on the Android side's database
/// (`DBToolSystem`), and `DBToolSqlManager` beside them with the same statement builders. No screen of this game
/// uses it.
///
///     DBToolSqlite tool;
///     tool.OpenDB((folder / "pets.db").string());
///     tool.CreateTable("pet", {"name", "legs"}, {"TEXT", "INTEGER"});
///     tool.InsertInto("pet", {"Rex", "4"});
///     std::unique_ptr<SqlInfo> rows = tool.SelectWhere("pet", {"name"}, {"legs"}, {">"}, {"2"});
///     for (bool row = tool.MoveToFirst(rows.get()); row; row = tool.MoveToNext(rows.get()))
///         Log::Debug(tool.GetString(rows.get(), "name"));
///
/// Every value is bound to a placeholder (app/sql/sql_statement.h builds the statements). The base's operations do
/// nothing and give none, false, "" or 0. Failures of the library or the Android side are thrown to the caller
/// (engine::SqlError, engine::NativeError). Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "app/sql/sql_statement.h"
#include "platform/sql/sql.h"

class DBToolBase {
public:
    virtual ~DBToolBase() = default;

    virtual void CopyFromAsset(const std::string& /*dbfile*/) {}
    virtual void OpenDB(const std::string& /*dbfile*/) {}
    virtual void CloseDB() {}
    /// Runs a statement with its values; `isStep` advances it once, which runs one that returns no rows.
    virtual std::unique_ptr<SqlInfo> ExecuteQuery(const std::string& /*sqlQuery*/, const SqlValues& /*values*/,
                                                  bool /*isStep*/) {
        return nullptr;
    }
    virtual void ExecSQL(const std::string& /*sqlQuery*/, const SqlValues& /*values*/) {}
    virtual std::unique_ptr<SqlInfo> ReadFullTable(const std::string& /*tableName*/) { return nullptr; }
    virtual std::unique_ptr<SqlInfo> InsertInto(const std::string& /*tableName*/, const SqlValues& /*values*/) {
        return nullptr;
    }
    virtual std::unique_ptr<SqlInfo> UpdateInto(const std::string& /*tableName*/, const SqlNames& /*cols*/,
                                                const SqlValues& /*colsValues*/, const std::string& /*selectKey*/,
                                                const std::string& /*selectValue*/) {
        return nullptr;
    }
    virtual std::unique_ptr<SqlInfo> Delete(const std::string& /*tableName*/, const SqlNames& /*cols*/,
                                            const SqlValues& /*colsvalues*/) {
        return nullptr;
    }
    virtual std::unique_ptr<SqlInfo> DeleteContents(const std::string& /*tableName*/) { return nullptr; }
    virtual bool IsExitTable(const std::string& /*name*/) { return false; }
    virtual std::unique_ptr<SqlInfo> CreateTable(const std::string& /*name*/, const SqlNames& /*col*/,
                                                 const SqlNames& /*colType*/) {
        return nullptr;
    }
    virtual std::unique_ptr<SqlInfo> SelectWhere(const std::string& /*tableName*/, const SqlNames& /*items*/,
                                                 const SqlNames& /*col*/, const SqlNames& /*operation*/,
                                                 const SqlValues& /*values*/) {
        return nullptr;
    }
    virtual bool MoveToFirst(SqlInfo* /*info*/) { return false; }
    virtual bool MoveToNext(SqlInfo* /*info*/) { return false; }
    virtual std::string GetString(SqlInfo* /*info*/, const std::string& /*key*/) { return ""; }
    virtual int GetCount(SqlInfo* /*info*/) { return 0; }

protected:
    /// `ExecuteQuery` of a built statement; none when the builder gave none.
    std::unique_ptr<SqlInfo> RunStatement(const std::optional<SqlStatement>& statement, bool isStep) {
        return statement ? ExecuteQuery(statement->text, statement->values, isStep) : nullptr;
    }
    /// Logs the count that `IsExitTable` found and answers whether there was any.
    static bool FoundTables(int count);
};

/// The base of records read from a database.
class DBItemInfoBase {};
