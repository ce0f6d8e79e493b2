#pragma once
/// A database file and the statements prepared on it, with every value bound to a placeholder. Not a statement
/// builder: the caller writes the text, and the values never become part of it.
///
///     SqlDatabase db;
///     db.Open(folder / "scores.db");   // made when missing
///     db.Prepare(R"(INSERT INTO "score" VALUES (?, ?))", {"Ann", "12"}).Step();
///     SqlQuery rows = db.Prepare(R"(SELECT * FROM "score")", {});
///     while (rows.Step()) Log::Debug(rows.Text("name"));
///
/// Every failure throws SqlError with the library's message. Values pass as text; a column of a numeric type turns
/// them into numbers as it stores or compares them. A query may outlive its database object: the file is closed when
/// the last of them goes. Main thread only.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One prepared statement, walked a row at a time.
class SqlQuery {
public:
    SqlQuery() = default;
    ~SqlQuery();
    SqlQuery(SqlQuery&& other) noexcept;
    SqlQuery& operator=(SqlQuery&& other) noexcept;
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;

    /// Runs the statement on to its next row: true while there is one. A statement that returns no rows has done
    /// its work after the first step; later steps start it again.
    bool Step();
    /// The columns of the current row; 0 before the first row and after the last.
    int RowColumnCount() const;
    /// The names of the columns that the statement returns, current row or not.
    std::vector<std::string> ColumnNames() const;
    /// The current row's value in that column as text; "" for NULL. An unknown column, or no current row, throws.
    std::string Text(std::string_view column) const;
    std::string Text(int index) const;
    /// Whether running the statement leaves the database as it was (a select, not an insert).
    bool ReadOnly() const;

private:
    friend class SqlDatabase;
    explicit SqlQuery(void* statement) : statement_(statement) {}

    void* statement_ = nullptr;
    bool hasRow_ = false;
};

class SqlDatabase {
public:
    SqlDatabase() = default;
    ~SqlDatabase();
    SqlDatabase(SqlDatabase&& other) noexcept;
    SqlDatabase& operator=(SqlDatabase&& other) noexcept;
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Opens the file for reading and writing, making it when missing; closes the one open before.
    void Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    /// Prepares one statement and binds `values` to its placeholders in order. Throws when the database is closed,
    /// the text does not compile or holds a second statement, or the values do not match the placeholders.
    SqlQuery Prepare(std::string_view text, const std::vector<std::string>& values);

private:
    void* db_ = nullptr;
};

}  // namespace engine
