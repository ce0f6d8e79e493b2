#pragma once
/// The Android side's database, for the database kit's `DBToolSystem`: copy a database packed with the app to
/// writable storage, open and close it, run statements with their values bound, and walk a query's rows through
/// the Android side's cursor. A facade (`Sql`) over a base wrapper with empty operations and the Android wrapper;
/// unlike the other bridges, the facade makes its wrapper once and keeps it, and the wrapper keeps one handle to the
/// Java class and the database object of the last open.
///
///     Sql sql;
///     sql.Open("pets.db");
///     sql.ExecSQL(R"(INSERT INTO "pet" VALUES (?, ?))", {"Rex", "4"});
///     std::unique_ptr<SqlInfo> rows = sql.Query(R"(SELECT * FROM "pet")", {});
///     for (bool row = sql.MoveToFirst(rows.get()); row; row = sql.MoveToNext(rows.get()))
///         Log::Debug(sql.GetString(rows.get(), "name"));
///
/// A failure of the Android side is thrown to the caller (engine::NativeError). `Open` comes before `ExecSQL` and
/// `Query`. Main thread only.

#include <memory>
#include <string>

#include "app/sql/sql_statement.h"
#include "engine/native/native_value.h"
#include "engine/storage/sql_database.h"

/// The result of one query: the Android side's cursor (`obj`) on this bridge, or the in-app library's prepared
/// query (`sq`) for `DBToolSqlite`. The cursor is let go with the result.
class SqlInfo {
public:
    SqlInfo() = default;
    ~SqlInfo();
    SqlInfo(const SqlInfo&) = delete;
    SqlInfo& operator=(const SqlInfo&) = delete;

    engine::NativeObject obj;
    engine::SqlQuery sq;
};

class SqlBasePlatformWrapper {
public:
    virtual ~SqlBasePlatformWrapper() = default;
    virtual void Open(const std::string& /*dbfile*/) {}
    virtual void Close() {}
    virtual void CopyFromAsset(const std::string& /*dbfile*/) {}
    virtual std::unique_ptr<SqlInfo> Query(const std::string& /*sql*/, const SqlValues& /*values*/) { return nullptr; }
    virtual void ExecSQL(const std::string& /*sql*/, const SqlValues& /*values*/) {}
    virtual std::string GetString(SqlInfo* /*info*/, const std::string& /*key*/) { return ""; }
    virtual int GetCount(SqlInfo* /*info*/) { return 0; }
    virtual bool MoveToFirst(SqlInfo* /*info*/) { return false; }
    virtual bool MoveToNext(SqlInfo* /*info*/) { return false; }
    virtual std::unique_ptr<SqlInfo> ReadFullTable(const std::string& /*tableName*/) { return nullptr; }
    virtual void Update(const std::string& /*tableName*/, const SqlNames& /*cols*/, const SqlValues& /*colsValues*/,
                        const std::string& /*selectKey*/, const std::string& /*selectValue*/) {}
    virtual void Delete(const std::string& /*tableName*/, const SqlNames& /*cols*/, const SqlValues& /*colsvalues*/) {}
    /// Deletes all rows of the table, as a query.
    virtual std::unique_ptr<SqlInfo> DeleteTable(const std::string& tableName);
    virtual bool IsExitTable(const std::string& /*name*/) { return false; }
    virtual void CreateTable(const std::string& /*name*/, const SqlNames& /*col*/, const SqlNames& /*colType*/) {}
    virtual void SelectWhere(const std::string& /*tableName*/, const SqlNames& /*items*/, const SqlNames& /*col*/,
                             const SqlNames& /*operation*/, const SqlValues& /*values*/) {}
    void Insert(const std::string& /*tableName*/, const SqlValues& /*values*/) {}
};

/// Each operation is one call of the Java class `DBInterfaceKorrun`, or of the cursor a query gave.
class SqlAndroidWrapper : public SqlBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.quorvat.common.DBInterfaceKorrun";
    /// The class handle, opened once by `Init` and kept.
    engine::NativeObject javaClass;
    /// The database object of the last `Open`.
    engine::NativeObject objDb;

    ~SqlAndroidWrapper() override;
    void Init();

    void Open(const std::string& dbfile) override;
    void Close() override;
    void CopyFromAsset(const std::string& dbfile) override;
    /// The cursor of the statement; a write takes effect once. Two diagnostic calls follow, whose texts are only
    /// logged.
    std::unique_ptr<SqlInfo> Query(const std::string& sql, const SqlValues& values) override;
    void ExecSQL(const std::string& sql, const SqlValues& values) override;
    /// The current row's text in the column named `key`.
    std::string GetString(SqlInfo* info, const std::string& key) override;
    /// The cursor's number of rows.
    int GetCount(SqlInfo* info) override;
    /// Without a cursor these log and answer false.
    bool MoveToFirst(SqlInfo* info) override;
    bool MoveToNext(SqlInfo* info) override;
};

/// One database user's way to the Android side's database.
class Sql {
public:
    /// Made on first use and kept.
    std::unique_ptr<SqlBasePlatformWrapper> platform;

    void Init() {}
    void CopyFromAsset(const std::string& dbfile);
    void Open(const std::string& dbfile);
    void Close();
    std::unique_ptr<SqlInfo> Query(const std::string& sql, const SqlValues& values);
    /// For a statement that returns no rows.
    void ExecSQL(const std::string& sql, const SqlValues& values);
    bool MoveToFirst(SqlInfo* info);
    bool MoveToNext(SqlInfo* info);
    std::string GetString(SqlInfo* info, const std::string& key);
    int GetCount(SqlInfo* info);

    std::unique_ptr<SqlInfo> ReadFullTable(const std::string& tableName);
    std::unique_ptr<SqlInfo> DeleteTable(const std::string& tableName);
    bool IsExitTable(const std::string& name);
    /// These three do nothing.
    void Insert(const std::string& tableName, const SqlValues& values);
    void Update(const std::string& tableName, const SqlNames& cols, const SqlValues& colsValues,
                const std::string& selectKey, const std::string& selectValue);
    void Delete(const std::string& tableName, const SqlNames& cols, const SqlValues& colsvalues);
    /// Through `Query`; nothing when the lists differ in length.
    void CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType);
    /// Through `Query`, the result dropped; nothing when the lists differ in length or an operator does not compare.
    void SelectWhere(const std::string& tableName, const SqlNames& items, const SqlNames& col,
                     const SqlNames& operation, const SqlValues& values);

private:
    SqlBasePlatformWrapper& Platform();
};
