/*
 * Turns table names, column names and values into statement text with ? placeholders and a
 * matching list of values; nothing is run here. Names enter the text through one quoting function,
 * and values go only into the list, so the list must follow the order of the placeholders.
 * Builders that take paired lists compare the lengths before they join or index them, and give
 * nothing on a mismatch. Comparison operators pass through a normalizing step and a fixed list
 * before they reach the text.
 */
#include "app/sql/sql_statement.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/scene/log.h"

namespace {

// Entries must be upper case with single spaces, the form `Normalized` gives, or the search in
// `IsComparison` can't match them.
constexpr std::array<std::string_view, 13> kComparisons = {"=",  "==",   "!=",       "<>",   "<",  "<=",    ">",
                                                           ">=", "LIKE", "NOT LIKE", "GLOB", "IS", "IS NOT"};

/// Upper case, with runs of space made one and the ends trimmed: "  is  not " is "IS NOT".
std::string Normalized(std::string_view operation) {
    std::string out;
    for (char c : operation) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is added only after a non-space character, which drops leading space and
            // leaves at most one at the end for the last step to remove.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

/// "a", "b" as `"a"<glue>"b"`, each name followed by `after`.
std::string JoinNames(const SqlNames& names, std::string_view after, std::string_view glue) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += glue;
        out += SqlStatement::QuoteName(names[i]);
        out += after;
    }
    return out;
}

std::string Placeholders(size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += i == 0 ? "?" : ", ?";
    return out;
}

// Guards the builders that walk two lists with one index or bind one list to the other's
// placeholders; the mismatch is logged under the builder's name.
bool SameLengths(std::string_view builder, size_t a, size_t b) {
    if (a == b) return true;
    engine::Log::Debug("SqlStatement ", builder, " lists of different lengths: ", a, " and ", b);
    return false;
}

}  // namespace

std::string SqlStatement::QuoteName(std::string_view name) {
    std::string quoted = "\"";
    // An undoubled quote would end the name early and let the rest be read as SQL: `a"b` becomes
    // `"a""b"`.
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool SqlStatement::IsComparison(std::string_view operation) {
    std::string normalized = Normalized(operation);
    return std::find(kComparisons.begin(), kComparisons.end(), normalized) != kComparisons.end();
}

SqlStatement SqlStatement::ReadFullTable(const std::string& tableName) {
    return {"SELECT * FROM " + QuoteName(tableName), {}};
}

SqlStatement SqlStatement::InsertInto(const std::string& tableName, const SqlValues& values) {
    // No column names are listed, so SQLite expects as many values as the table has columns.
    return {"INSERT INTO " + QuoteName(tableName) + " VALUES (" + Placeholders(values.size()) + ")", values};
}

std::optional<SqlStatement> SqlStatement::UpdateInto(const std::string& tableName, const SqlNames& cols,
                                                     const SqlValues& colsValues, const std::string& selectKey,
                                                     const std::string& selectValue) {
    if (!SameLengths("UpdateInto", cols.size(), colsValues.size())) return std::nullopt;
    SqlValues values = colsValues;
    // The WHERE placeholder is the last in the text, so its value must come last: two columns give
    // the values first, second, `selectValue`.
    values.push_back(selectValue);
    return SqlStatement{"UPDATE " + QuoteName(tableName) + " SET " + JoinNames(cols, " = ?", ", ") + " WHERE " +
                            QuoteName(selectKey) + " = ?",
                        std::move(values)};
}

std::optional<SqlStatement> SqlStatement::Delete(const std::string& tableName, const SqlNames& cols,
                                                 const SqlValues& colsvalues) {
    if (!SameLengths("Delete", cols.size(), colsvalues.size())) return std::nullopt;
    // The conditions are joined by OR: id 3 and name Rex also delete a Rex whose id is 7.
    return SqlStatement{"DELETE FROM " + QuoteName(tableName) + " WHERE " + JoinNames(cols, " = ?", " OR "),
                        colsvalues};
}

SqlStatement SqlStatement::DeleteContents(const std::string& tableName) {
    return {"DELETE FROM " + QuoteName(tableName), {}};
}

SqlStatement SqlStatement::IsExitTable(const std::string& name) {
    // The schema table lists indexes and views too, hence the test on type; the table exists when
    // a row comes back.
    return {"SELECT * FROM sqlite_master WHERE type = ? AND name = ?", {"table", name}};
}

std::optional<SqlStatement> SqlStatement::CreateTable(const std::string& name, const SqlNames& col,
                                                      const SqlNames& colType) {
    if (!SameLengths("CreateTable", col.size(), colType.size())) return std::nullopt;
    std::string columns;
    // Only the column name is quoted. Quoting the type would turn "INTEGER PRIMARY KEY" into a
    // single name and lose the constraint.
    for (size_t i = 0; i < col.size(); ++i) columns += (i == 0 ? "" : ", ") + QuoteName(col[i]) + " " + colType[i];
    return SqlStatement{"CREATE TABLE " + QuoteName(name) + " (" + columns + ")", {}};
}

std::optional<SqlStatement> SqlStatement::SelectWhere(const std::string& tableName, const SqlNames& items,
                                                      const SqlNames& col, const SqlNames& operation,
                                                      const SqlValues& values) {
    // Both lists are measured against `col`, so the loop below can index `operation` safely and
    // each placeholder has its value.
    if (!SameLengths("SelectWhere", col.size(), operation.size()) ||
        !SameLengths("SelectWhere", col.size(), values.size())) {
        return std::nullopt;
    }
    // Items are quoted as names, so "*" does not mean all columns here. With `col` empty no WHERE
    // is added and every row is read.
    std::string text = "SELECT " + JoinNames(items, "", ", ") + " FROM " + QuoteName(tableName);
    for (size_t i = 0; i < col.size(); ++i) {
        if (!IsComparison(operation[i])) {
            engine::Log::Warn("SqlStatement SelectWhere: \"", operation[i], "\" is not a comparison; nothing is run");
            return std::nullopt;
        }
        // The normalized operator is written, not the caller's spelling: " like " goes in as LIKE.
        text += (i == 0 ? " WHERE " : " AND ") + QuoteName(col[i]) + " " + Normalized(operation[i]) + " ?";
    }
    return SqlStatement{std::move(text), values};
}
