/*
 * Compiles one SQL statement at a time through SQLite, binds text values to its placeholders and
 * returns a move-only query that is stepped row by row. The usual path is `Open()`, `Prepare()`,
 * then `Step()` before each read with `Text()`. SQLite's handles are held as void pointers and
 * cast back here, which keeps sqlite3.h out of the header. Each handle has one owner, and a
 * moved-from object holds null.
 */
#include "engine/storage/sql_database.h"

#include <utility>

#include <sqlite3.h>

namespace engine {

namespace {

sqlite3_stmt* Statement(void* statement) {
    return static_cast<sqlite3_stmt*>(statement);
}

sqlite3* Connection(void* db) {
    return static_cast<sqlite3*>(db);
}

// Call it right after the failing call: the message belongs to the connection, and a later SQLite
// call may replace it. The text is copied into the exception before unwinding finalizes a query.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw SqlError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

/// Whatever follows the first statement, compiled: a statement of its own when it holds more than space, comments
/// and semicolons.
bool HoldsAnotherStatement(sqlite3* db, const char* tail) {
    while (*tail) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        // Text that does not compile counts as a second statement too, so "SELECT 1; SELEC" is
        // refused.
        if (sqlite3_prepare_v2(db, tail, -1, &next, &rest) != SQLITE_OK) return true;
        if (next) {
            sqlite3_finalize(next);
            return true;
        }
        // No progress was made, so another pass would repeat this one without end.
        if (rest == tail) return false;
        tail = rest;
    }
    return false;
}

}  // namespace

SqlQuery::~SqlQuery() {
    sqlite3_finalize(Statement(statement_));
}

// The source loses its row flag with its statement, so a read from it throws instead of reaching
// SQLite with null.
SqlQuery::SqlQuery(SqlQuery&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), hasRow_(std::exchange(other.hasRow_, false)) {}

SqlQuery& SqlQuery::operator=(SqlQuery&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(Statement(statement_));
        statement_ = std::exchange(other.statement_, nullptr);
        hasRow_ = std::exchange(other.hasRow_, false);
    }
    return *this;
}

bool SqlQuery::Step() {
    // A text of only comments prepares to no statement at all: it has nothing to do.
    if (!statement_) return false;
    int result = sqlite3_step(Statement(statement_));
    // Set before the error check, so that a failed step leaves no row to read.
    hasRow_ = result == SQLITE_ROW;
    if (result == SQLITE_ROW || result == SQLITE_DONE) return hasRow_;
    sqlite3* db = sqlite3_db_handle(Statement(statement_));
    // Copied before the reset, which may change the connection's message.
    std::string message = sqlite3_errmsg(db);
    sqlite3_reset(Statement(statement_));
    throw SqlError(std::string(sqlite3_sql(Statement(statement_))) + ": " + message);
}

int SqlQuery::RowColumnCount() const {
    return statement_ && hasRow_ ? sqlite3_data_count(Statement(statement_)) : 0;
}

std::vector<std::string> SqlQuery::ColumnNames() const {
    std::vector<std::string> names;
    int count = statement_ ? sqlite3_column_count(Statement(statement_)) : 0;
    names.reserve(count);
    for (int i = 0; i < count; ++i) names.emplace_back(sqlite3_column_name(Statement(statement_), i));
    return names;
}

std::string SqlQuery::Text(std::string_view column) const {
    int count = statement_ ? sqlite3_column_count(Statement(statement_)) : 0;
    for (int i = 0; i < count; ++i) {
        // The comparison is exact, and the first match wins: with two columns called "id", the
        // left one is read.
        if (column == sqlite3_column_name(Statement(statement_), i)) return Text(i);
    }
    throw SqlError("no column '" + std::string(column) + "' in the result");
}

std::string SqlQuery::Text(int index) const {
    // `hasRow_` is true only while there is a statement, so this check also covers an empty query.
    if (!hasRow_) throw SqlError("no current row to read");
    if (index < 0 || index >= sqlite3_data_count(Statement(statement_))) {
        throw SqlError("no column " + std::to_string(index) + " in the row");
    }
    const unsigned char* text = sqlite3_column_text(Statement(statement_), index);
    // Asked for after the text: reading a number as text converts it, and the size must be that of
    // the converted form. The explicit size also keeps zero bytes inside a value.
    int bytes = sqlite3_column_bytes(Statement(statement_), index);
    return text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string();
}

bool SqlQuery::ReadOnly() const {
    return !statement_ || sqlite3_stmt_readonly(Statement(statement_));
}

SqlDatabase::~SqlDatabase() {
    Close();
}

SqlDatabase::SqlDatabase(SqlDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqlDatabase& SqlDatabase::operator=(SqlDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqlDatabase::Open(const std::filesystem::path& file) {
    // The old connection goes first, so a failed open leaves the object closed.
    Close();
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands back a connection even when opening fails, and it has to be
        // released, after its message has been copied.
        sqlite3_close_v2(db);
        throw SqlError(file.string() + ": " + message);
    }
    db_ = db;
}

void SqlDatabase::Close() {
    // The file closes once the queries still made on it are gone.
    sqlite3_close_v2(Connection(std::exchange(db_, nullptr)));
}

SqlQuery SqlDatabase::Prepare(std::string_view text, const std::vector<std::string>& values) {
    if (!db_) throw SqlError(std::string(text) + ": the database is not open");
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    // The copy supplies the terminating zero that the length of -1 relies on. It must live as long
    // as `tail`, which points into it.
    std::string statementText(text);
    if (sqlite3_prepare_v2(Connection(db_), statementText.c_str(), -1, &prepared, &tail) != SQLITE_OK) {
        Fail(Connection(db_), statementText);
    }
    // Takes ownership before the checks below, so that each throw finalizes the statement.
    SqlQuery query(prepared);
    if (HoldsAnotherStatement(Connection(db_), tail)) throw SqlError(statementText + ": more than one statement");
    int placeholders = prepared ? sqlite3_bind_parameter_count(prepared) : 0;
    // "VALUES (?, ?)" with only {"Ann"} compares 2 with 1 and throws, so no placeholder is left
    // unbound as NULL.
    if (placeholders != static_cast<int>(values.size())) {
        throw SqlError(statementText + ": " + std::to_string(values.size()) + " values for " +
                       std::to_string(placeholders) + " placeholders");
    }
    for (int i = 0; i < placeholders; ++i) {
        const std::string& value = values[i];
        // Placeholders count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so `values` may
        // go away before the query is stepped.
        if (sqlite3_bind_text(prepared, i + 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK) {
            Fail(Connection(db_), statementText);
        }
    }
    return query;
}

}  // namespace engine
