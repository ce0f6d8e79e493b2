#pragma once
/// The common statements of the database kit, built once for every backend: the text holds only the table and
/// column names (each quoted as a name, whatever it holds), the column types and the comparison operators that the
/// calling code gives; every value travels beside it, bound in order to a placeholder.
///
///     SqlStatement select = *SqlStatement::SelectWhere("pet", {"name"}, {"legs", "name"}, {">", "="}, {"2", "Rex"});
///     // select.text == R"(SELECT "name" FROM "pet" WHERE "legs" > ? AND "name" = ?)", select.values == {"2", "Rex"}
///
/// A builder that cannot make a sound statement (lists of different lengths, an operator that does not compare)
/// gives nothing, and the backend then runs nothing. Column types are taken as written, constraints and all
/// ("INTEGER PRIMARY KEY"): they are the calling code's own words, never data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The values of a statement, in the order of its placeholders.
using SqlValues = std::vector<std::string>;
/// Table or column names.
using SqlNames = std::vector<std::string>;

struct SqlStatement {
    std::string text;
    SqlValues values;

    /// `name` as an SQL name: in double quotes, inner ones doubled.
    static std::string QuoteName(std::string_view name);
    /// Whether `operation` compares a column with a value: = == != <> < <= > >=, LIKE, NOT LIKE, GLOB, IS, IS NOT
    /// (any case, spaces around).
    static bool IsComparison(std::string_view operation);

    /// All columns of all rows.
    static SqlStatement ReadFullTable(const std::string& tableName);
    /// One row; the values fill the table's columns in their order.
    static SqlStatement InsertInto(const std::string& tableName, const SqlValues& values);
    /// Sets `cols[i]` to `colsValues[i]` in the rows whose `selectKey` equals `selectValue`.
    static std::optional<SqlStatement> UpdateInto(const std::string& tableName, const SqlNames& cols,
                                                  const SqlValues& colsValues, const std::string& selectKey,
                                                  const std::string& selectValue);
    /// Deletes the rows in which at least one `cols[i]` equals `colsvalues[i]`.
    static std::optional<SqlStatement> Delete(const std::string& tableName, const SqlNames& cols,
                                              const SqlValues& colsvalues);
    /// Deletes all rows.
    static SqlStatement DeleteContents(const std::string& tableName);
    /// The schema's entries of type table named `name`.
    static SqlStatement IsExitTable(const std::string& name);
    /// The table with the columns `col[i]` of type `colType[i]`, in order.
    static std::optional<SqlStatement> CreateTable(const std::string& name, const SqlNames& col,
                                                   const SqlNames& colType);
    /// The columns `items` of the rows for which every `col[i] operation[i] values[i]` holds.
    static std::optional<SqlStatement> SelectWhere(const std::string& tableName, const SqlNames& items,
                                                   const SqlNames& col, const SqlNames& operation,
                                                   const SqlValues& values);
};
