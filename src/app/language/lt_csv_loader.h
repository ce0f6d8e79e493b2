#pragma once
/// The reader of the language tables' CSV text. Lines end at LF, CR LF or a lone CR. Fields are split at commas; a
/// field that starts with a quote runs to its closing quote, may hold commas and line ends (joined with "\n"), and
/// writes a quote as two. A line that starts with "#" is skipped wherever it stands, also inside a quoted field that
/// spans lines. A comma at the end of a record opens no further field, and blank lines are not records.
///
///     LTCSVLoader csv;
///     csv.ReadMultiLine("KEY,EN,CN\nSTR_PLAY,Play,开始\n");
///     csv.GetValueAt(1, 1);   // "Play"
///
/// A record it cannot read whole (text after a closing quote, a quoted field still open at the end) is kept with
/// its fault and the line it started on, so that the caller can name it; an open field at the end is dropped.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class LTCSVLoader {
public:
    /// A record beside the fields: where it started and what is wrong with it ("" when nothing).
    struct RecordInfo {
        int line = 0;
        std::string fault;
    };

    /// Parses a whole text into `table`.
    void ReadMultiLine(std::string_view str);
    /// The same over a file; false when it cannot be read.
    bool ReadFile(const std::string& fileName);
    /// Reads the next record into `vContent`; false at the end.
    bool readCSVNextRecord();
    /// The next record's fields; nothing at the end.
    std::optional<std::vector<std::string>> getLineContentVector();
    const std::vector<std::string>& getVContent() const { return vContent; }

    int GetRow() const;
    int GetCol() const;
    int GetFirstIndexAtRow(std::string_view str, int row) const;
    int GetFirstIndexAtCol(std::string_view str, int col) const;
    std::vector<int> GetIndexsAtRow(std::string_view str, int row) const;
    std::vector<int> GetIndexsAtCol(std::string_view str, int col) const;
    const std::string& GetValueAt(int col, int row) const;

    std::vector<std::vector<std::string>> table;
    /// One entry for each record of `table`.
    std::vector<RecordInfo> info;
    /// Records dropped because a quoted field was still open at the end of the text.
    std::vector<RecordInfo> dropped;

private:
    bool NextLine(std::string_view& line);
    void CheckTable() const;

    std::string inStream;
    size_t at_ = 0;
    int lineNumber_ = 0;
    bool tableMade_ = false;
    std::vector<std::string> vContent;
    RecordInfo vInfo;
};

/// A lookup in the table that the table cannot answer; the text says why.
class CsvTableError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};
