/*
 * Turns the text of a CSV table into records of fields and answers lookups by index. A read copies
 * the text, resets the position and gathers records until none is left, pushing to the table and
 * its parallel record info together so that one index serves both. Each record comes from a small
 * state machine fed line by line, whose state outlives a line only while a quoted field is open.
 * Lookups throw CsvTableError before a read or for an index out of range, while a text not found
 * gives -1 or an empty list.
 */
#include "app/language/lt_csv_loader.h"

#include <utility>

#include "engine/scene/assets.h"

namespace {

// Left in place, these bytes would become part of the first header cell, and a search for that
// column's name would miss it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class FieldState { Start, Plain, Quoted, AfterQuote };

}  // namespace

// Everything from an earlier read is cleared, so one loader can read several texts in turn.
void LTCSVLoader::ReadMultiLine(std::string_view str) {
    if (str.starts_with(kByteOrderMark)) str.remove_prefix(kByteOrderMark.size());
    inStream = std::string(str);
    at_ = 0;
    lineNumber_ = 0;
    table.clear();
    info.clear();
    dropped.clear();
    tableMade_ = true;
    while (readCSVNextRecord()) {
        table.push_back(vContent);
        info.push_back(vInfo);
    }
}

// On failure it returns before anything is cleared, so the table of an earlier read stays.
bool LTCSVLoader::ReadFile(const std::string& fileName) {
    auto text = engine::ReadFile(fileName);
    if (!text) return false;
    ReadMultiLine(*text);
    return true;
}

// The view points into inStream and holds only until that text is replaced. Skipped lines are
// counted too, which keeps reported numbers equal to those in the file. With no line end after the
// last line, at_ lands one past the size, hence the >= test.
bool LTCSVLoader::NextLine(std::string_view& line) {
    if (at_ >= inStream.size()) return false;
    size_t end = inStream.find_first_of("\r\n", at_);
    if (end == std::string::npos) end = inStream.size();
    line = std::string_view(inStream).substr(at_, end - at_);
    bool crlf = end + 1 < inStream.size() && inStream[end] == '\r' && inStream[end + 1] == '\n';
    at_ = end + (crlf ? 2 : 1);
    ++lineNumber_;
    return true;
}

// For example, the line a,"b,c","" gives the three fields a, then b,c, then an empty one: the
// closing quote leaves the state at AfterQuote, so the last field is still pushed.
bool LTCSVLoader::readCSVNextRecord() {
    vContent.clear();
    vInfo = {};
    std::string field;
    FieldState state = FieldState::Start;
    std::string_view line;
    while (NextLine(line)) {
        if (line.starts_with('#')) continue;
        bool continuing = state == FieldState::Quoted;
        // A blank line inside an open quoted field is content and adds a line end to it.
        if (!continuing && line.empty()) continue;
        if (continuing) {
            field += '\n';
        } else {
            // Set only on the first line of a record, so a fault in a field spanning several lines
            // names where the record began.
            vInfo.line = lineNumber_;
        }
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            switch (state) {
                case FieldState::Start:
                    if (c == '"') {
                        state = FieldState::Quoted;
                    } else if (c == ',') {
                        vContent.push_back(std::exchange(field, {}));
                    } else {
                        field += c;
                        state = FieldState::Plain;
                    }
                    break;
                case FieldState::Plain:
                    if (c == ',') {
                        vContent.push_back(std::exchange(field, {}));
                        state = FieldState::Start;
                    } else {
                        field += c;
                    }
                    break;
                case FieldState::Quoted:
                    if (c != '"') {
                        field += c;
                    } else if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        // Steps over the second quote of the pair, which would otherwise be read
                        // as the closing one.
                        ++i;
                    } else {
                        state = FieldState::AfterQuote;
                    }
                    break;
                case FieldState::AfterQuote:
                    if (c == ',') {
                        vContent.push_back(std::exchange(field, {}));
                        state = FieldState::Start;
                    } else {
                        // Only the first fault of a record is kept. The current field is not
                        // pushed yet, hence the + 1: "ab"c,d gives the fields abc and d with the
                        // fault on field 1.
                        if (vInfo.fault.empty())
                            vInfo.fault =
                                "text after the closing quote of field " + std::to_string(vContent.size() + 1);
                        field += c;
                    }
                    break;
            }
        }
        if (state == FieldState::Quoted) continue;
        // A record that ends in a comma opens no further field.
        if (state != FieldState::Start || vContent.empty()) vContent.push_back(std::move(field));
        return true;
    }
    if (state == FieldState::Quoted) {
        dropped.push_back({vInfo.line, "a quoted field is not closed before the end of the file"});
    }
    return false;
}

std::optional<std::vector<std::string>> LTCSVLoader::getLineContentVector() {
    if (!readCSVNextRecord()) return std::nullopt;
    return vContent;
}

// Tells a table that was never read from one that was read but held no records.
void LTCSVLoader::CheckTable() const {
    if (!tableMade_) throw CsvTableError("table尚未初始化,请检查是否成功读取");
    if (table.empty()) throw CsvTableError("table内容为空");
}

int LTCSVLoader::GetRow() const {
    if (!tableMade_) throw CsvTableError("table尚未初始化,请检查是否成功读取");
    return static_cast<int>(table.size());
}

// The width is that of the first record; later ones may be shorter or longer.
int LTCSVLoader::GetCol() const {
    CheckTable();
    return static_cast<int>(table[0].size());
}

int LTCSVLoader::GetFirstIndexAtRow(std::string_view str, int row) const {
    CheckTable();
    if (row < 0 || row >= GetRow()) throw CsvTableError("参数错误：cow大于最大列");
    const auto& record = table[row];
    for (size_t i = 0; i < record.size(); ++i) {
        if (record[i] == str) return static_cast<int>(i);
    }
    return -1;
}

// Records too short to have this column are passed over, not treated as an error.
int LTCSVLoader::GetFirstIndexAtCol(std::string_view str, int col) const {
    CheckTable();
    if (col < 0 || col >= GetCol()) throw CsvTableError("参数错误：col大于最大行");
    for (size_t i = 0; i < table.size(); ++i) {
        if (static_cast<size_t>(col) < table[i].size() && table[i][col] == str) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> LTCSVLoader::GetIndexsAtRow(std::string_view str, int row) const {
    CheckTable();
    if (row < 0 || row >= GetRow()) throw CsvTableError("参数错误：cow大于最大列");
    std::vector<int> found;
    for (size_t i = 0; i < table[row].size(); ++i) {
        if (table[row][i] == str) found.push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> LTCSVLoader::GetIndexsAtCol(std::string_view str, int col) const {
    CheckTable();
    if (col < 0 || col >= GetCol()) throw CsvTableError("参数错误：col大于最大行");
    std::vector<int> found;
    for (size_t i = 0; i < table.size(); ++i) {
        if (static_cast<size_t>(col) < table[i].size() && table[i][col] == str) found.push_back(static_cast<int>(i));
    }
    return found;
}

// The column comes first, then the row. The column is checked against the first record and again
// against this one, which may be shorter. The reference points into the table and ends with the
// next read.
const std::string& LTCSVLoader::GetValueAt(int col, int row) const {
    CheckTable();
    if (row < 0 || row >= GetRow()) throw CsvTableError("参数错误：row大于最大列");
    if (col < 0 || col >= GetCol()) throw CsvTableError("参数错误：col大于最大行");
    const auto& record = table[row];
    if (static_cast<size_t>(col) >= record.size()) throw CsvTableError("参数错误：col大于最大行");
    return record[col];
}
