/*
 * Feeds short CSV texts to LTCSVLoader and checks the records, the faults it notes and the
 * lookups. ReadMultiLine fills table with the records, info with the first line and fault of each,
 * at the same index, and dropped with a record that never ended. The lookups work on that table,
 * so a text has to be read first.
 */
#include "app/language/lt_csv_loader.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

using Records = std::vector<std::vector<std::string>>;

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct CsvCase {
    const char* name;
    const char* text;
    Records records;
};

class CsvRules : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvRules, ReadsTheRecords) {
    LTCSVLoader csv;
    csv.ReadMultiLine(GetParam().text);
    EXPECT_EQ(csv.table, GetParam().records);
    for (const auto& info : csv.info) EXPECT_EQ(info.fault, "") << "line " << info.line;
}

// One trailing comma ends a record without adding a field: "k,v," has two fields, while "k,v,,"
// has three, the last one empty. A line starting with # is dropped even inside an open quoted
// field, and a CRLF inside quotes is read as a single newline.
INSTANTIATE_TEST_SUITE_P(
    LTCSVLoader, CsvRules,
    ::testing::Values(CsvCase{"Plain", "KEY,EN\nA,Play\n", {{"KEY", "EN"}, {"A", "Play"}}},
                      CsvCase{"SpacesKept", "A, Play ,x", {{"A", " Play ", "x"}}},
                      CsvCase{"QuotedComma", "A,\"Hello, you\"\n", {{"A", "Hello, you"}}},
                      CsvCase{"DoubledQuote", "A,\"Say \"\"hi\"\"\"\n", {{"A", "Say \"hi\""}}},
                      CsvCase{"EmptyQuoted", "A,\"\",b\n", {{"A", "", "b"}}},
                      CsvCase{"MultiLine", "A,\"one\ntwo, three\"\nB,x\n", {{"A", "one\ntwo, three"}, {"B", "x"}}},
                      CsvCase{"HashLinesSkipped", "#note\nA,x\n# more\nB,y", {{"A", "x"}, {"B", "y"}}},
                      CsvCase{"HashInsideQuotedField", "A,\"one\n# dropped\ntwo\"\n", {{"A", "one\ntwo"}}},
                      CsvCase{"TrailingComma", "k,v,\nk2,v2,\n", {{"k", "v"}, {"k2", "v2"}}},
                      CsvCase{"EmptyLastField", "k,v,,\n", {{"k", "v", ""}}},
                      CsvCase{"CrLf", "A,x\r\nB,\"y\r\nz\"\r\n", {{"A", "x"}, {"B", "y\nz"}}},
                      CsvCase{"LoneCr", "A,x\rB,y\r", {{"A", "x"}, {"B", "y"}}},
                      CsvCase{"ByteOrderMark", "\xEF\xBB\xBFKEY,EN\n", {{"KEY", "EN"}}},
                      CsvCase{"BlankLinesAreNoRecords", "A,x\n\n\nB,y\n\n", {{"A", "x"}, {"B", "y"}}},
                      CsvCase{"QuoteInsidePlainField", "A,5\" screen\n", {{"A", "5\" screen"}}}),
    [](const auto& info) { return info.param.name; });

TEST(LTCSVLoader, NamesTheLineOfARecordItCannotRead) {
    LTCSVLoader csv;
    csv.ReadMultiLine("KEY,EN\nA,\"x\"y\nB,\"multi\nline\"\nC,\"never closed\nD,z\n");
    // Heading, A and B. The faulty record A keeps its place in the table, so indexes into table
    // and info still agree.
    ASSERT_EQ(csv.table.size(), 3u);
    EXPECT_EQ(csv.info[1].line, 2);
    EXPECT_THAT(csv.info[1].fault, ::testing::HasSubstr("after the closing quote"));
    EXPECT_EQ(csv.info[2].line, 3);
    EXPECT_EQ(csv.info[2].fault, "");
    // The open field swallows the rest of the text and is dropped at the end.
    ASSERT_EQ(csv.dropped.size(), 1u);
    EXPECT_EQ(csv.dropped[0].line, 5);
}

TEST(LTCSVLoader, LookupsByRowAndColumn) {
    LTCSVLoader csv;
    EXPECT_THROW(csv.GetRow(), CsvTableError);
    csv.ReadMultiLine("KEY,EN,CN\nA,a,甲\nB,a,乙\n");
    // The heading row is counted.
    EXPECT_EQ(csv.GetRow(), 3);
    EXPECT_EQ(csv.GetCol(), 3);
    // The column comes first, then the row, both from 0: column 2 of row 1. Swapped, it would read
    // "a".
    EXPECT_EQ(csv.GetValueAt(2, 1), "甲");
    // Searches row 0 and returns a column; the next call searches column 0 and returns a row.
    EXPECT_EQ(csv.GetFirstIndexAtRow("CN", 0), 2);
    EXPECT_EQ(csv.GetFirstIndexAtCol("B", 0), 2);
    EXPECT_THAT(csv.GetIndexsAtCol("a", 1), ElementsAre(1, 2));
    // A text that is not found gives -1, while a position outside the table throws.
    EXPECT_EQ(csv.GetFirstIndexAtRow("XX", 0), -1);
    EXPECT_THROW(csv.GetValueAt(0, 3), CsvTableError);
    EXPECT_THROW(csv.GetValueAt(3, 0), CsvTableError);
}

}  // namespace
