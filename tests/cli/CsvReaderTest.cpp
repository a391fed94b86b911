/*
 * Checks how CSV text becomes records, each with its cells and the spreadsheet row it starts on.
 * Fixed texts are read in one go and compared with the cells and rows written beside them, and
 * faulty quotes must give an error that names their row. A long text shows that the reader stops
 * early when asked for little and keeps what it read before an error. Last, random texts are read
 * whole and again in pieces, and both ways are reduced to the same structure and compared.
 */
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TCells = std::vector<std::string>;

// `rows` and `cells` run side by side: the record with `cells[i]` starts on row `rows[i]`, counted
// from 1.
struct TRecordCase {
  const char* what;
  std::string text;
  std::vector<std::size_t> rows;
  std::vector<TCells> cells;
};

TEST(CsvReaderTest, ReadsRecordsAsASpreadsheetShowsThem) {
  // Must equal the parser's slice for the last two cases to test a cut. With 65535 letters first,
  // the CR is the last byte of one slice and the LF the first of the next; in the other case the
  // cut falls inside an open quoted cell.
  constexpr std::size_t kSlice = 65536;
  const TRecordCase cases[] = {
      {"quoted comma", "a,\"b,c\"\n", {1}, {{"a", "b,c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x\n", {1}, {{"say \"hi\"", "x"}}},
      {"line break in a quoted cell",
       "title\n\"Theory of\nWidgets\"\nnext\n",
       {1, 2, 3},
       {{"title"}, {"Theory of\nWidgets"}, {"next"}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "file,title\n",
       {1},
       {{"file", "title"}}},
      {"CRLF", "a,b\r\nc,d\r\n", {1, 2}, {{"a", "b"}, {"c", "d"}}},
      {"CRLF inside a quoted cell", "\"x\r\ny\"\r\nz\r\n", {1, 2}, {{"x\r\ny"}, {"z"}}},
      {"blank lines count as rows", "a\n\nb\r\n\r\nc", {1, 3, 5}, {{"a"}, {"b"}, {"c"}}},
      {"blanks are kept", " a , b \n", {1}, {{" a ", " b "}}},
      {"empty cells", ",,\n", {1}, {{"", "", ""}}},
      {"no line end at the end", "a,b", {1}, {{"a", "b"}}},
      // The parser is given the text 64 KiB at a time; what a slice cuts in
      // two is read as if the text came at once.
      {"CRLF cut between its CR and LF",
       std::string(kSlice - 1, 'x') + "\r\n\r\nb\n",
       {1, 3},
       {{std::string(kSlice - 1, 'x')}, {"b"}}},
      {"quoted line break cut",
       std::string(kSlice - 6, 'y') + ",\"ab\ncd\"\ne\n",
       {1, 2},
       {{std::string(kSlice - 6, 'y'), "ab\ncd"}, {"e"}}},
  };
  for (const TRecordCase& c : cases) {
    const std::vector<TCsvRecord> records = ReadCsv(c.text);
    std::vector<std::size_t> rows;
    std::vector<TCells> cells;
    for (const TCsvRecord& record : records) {
      rows.push_back(record.row);
      cells.push_back(record.cells);
    }
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(cells, c.cells) << c.what;
  }
}

// The first text has a quote inside an unquoted cell, the second one that is still open at the
// end. The line break after it belongs to the cell, so the row stays 2.
TEST(CsvReaderTest, AStrayOrUnclosedQuoteIsAnErrorAtItsRow) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"a,b\nc,d\"e\n", 2},
      {"a\n\"never closed\n", 2},
  };
  for (const auto& [text, row] : cases) {
    try {
      ReadCsv(text);
      ADD_FAILURE() << text;
    } catch (const ECsvError& error) {
      EXPECT_EQ(error.Row(), row) << text;
    }
  }
}

// Records are read as they are asked for, and those before a CSV error are
// handed on before it.
TEST(CsvReaderTest, ReadsNoFurtherThanAskedAndKeepsTheRecordsBeforeAnError) {
  // About 349,000 bytes, more than five slices of 64 KiB, so a first small request can be met long
  // before the end.
  std::string text;
  for (int i = 0; i < 40000; ++i) {
    text += "row" + std::to_string(i) + "\n";
  }
  text += "c\"d\n";
  TCsvReader reader(text);
  std::vector<TCsvRecord> records;
  // The number asked for is a minimum: the reader may hand on more, but not the whole text.
  ASSERT_TRUE(reader.Read(records, 1));
  EXPECT_GE(records.size(), 1U);
  EXPECT_LT(records.size(), 40000U);
  try {
    // Each call adds to `records`, so the first call's records stay and the total can be checked
    // after the error.
    while (reader.Read(records, 100)) {
    }
    ADD_FAILURE() << "no error";
  } catch (const ECsvError& error) {
    EXPECT_EQ(error.Row(), 40001U);
  }
  ASSERT_EQ(records.size(), 40000U);
  EXPECT_EQ(records.back().row, 40000U);
  EXPECT_EQ(records.back().cells, TCells{"row39999"});
}

// What a reading gave, whole or in pieces. Rows count from 1, so 0 is free to mean no error.
struct TReading {
  std::vector<std::size_t> rows;
  std::vector<TCells> cells;
  std::size_t errorRow = 0;  // 0 for none
};

// Reads `text` as pieces cut by CsvPiece with `least`, numbering each
// piece's rows after the ones before, as the naming does.
TReading ReadInPieces(std::string_view text, std::size_t least) {
  TReading reading;
  // The row of the whole text on which the current piece starts.
  std::size_t row = 1;
  // Stops at the first error, as a whole reading does. Each piece must hold at least a byte, even
  // with `least` 0, or the loop would not end.
  for (std::size_t pos = 0; pos < text.size() && reading.errorRow == 0;) {
    const std::string_view piece = CsvPiece(text.substr(pos), least);
    TCsvReader reader(piece, pos == 0);
    std::vector<TCsvRecord> records;
    try {
      while (reader.Read(records, 1)) {
      }
    } catch (const ECsvError& error) {
      reading.errorRow = row + error.Row() - 1;
    }
    // Runs after an error too, so records before it are kept. In a piece that starts on row 4, its
    // own row 2 is row 4 + 2 - 1 = 5.
    for (const TCsvRecord& record : records) {
      reading.rows.push_back(row + record.row - 1);
      reading.cells.push_back(record.cells);
    }
    // Once read out, the reader stands on the row after the piece: three rows leave it at 4, and
    // the next piece starts three rows on.
    row += reader.Row() - 1;
    pos += piece.size();
  }
  return reading;
}

TReading ReadWhole(std::string_view text) {
  TReading reading;
  TCsvReader reader(text);
  std::vector<TCsvRecord> records;
  try {
    while (reader.Read(records, 1)) {
    }
  } catch (const ECsvError& error) {
    reading.errorRow = error.Row();
  }
  for (const TCsvRecord& record : records) {
    reading.rows.push_back(record.row);
    reading.cells.push_back(record.cells);
  }
  return reading;
}

// The text is cut where only quotes are counted; read piece by piece it
// gives what it gives read whole, stray quotes, CRLF and blank lines too.
TEST(CsvReaderTest, PiecesCutByCountingQuotesReadAsTheWholeText) {
  // Chosen so that quotes, doubled quotes and lone CRs meet often, in valid and faulty order.
  const std::string_view alphabet[] = {"a", "bc", ",", "\"", "\"\"", "\n", "\r", "\r\n", " "};
  // A fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937 random(20270102);
  for (int round = 0; round < 3000; ++round) {
    std::string text = round % 7 == 0 ? "\xEF\xBB\xBF" : "";
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      text += alphabet[random() % std::size(alphabet)];
    }
    const TReading whole = ReadWhole(text);
    // From cuts as early as can be to pieces that take in much of a text, which has at most 39
    // parts.
    for (const std::size_t least : {0, 1, 3, 8, 25}) {
      const TReading pieces = ReadInPieces(text, least);
      ASSERT_EQ(pieces.errorRow, whole.errorRow) << ::testing::PrintToString(text) << least;
      ASSERT_EQ(pieces.rows, whole.rows) << ::testing::PrintToString(text) << least;
      ASSERT_EQ(pieces.cells, whole.cells) << ::testing::PrintToString(text) << least;
    }
  }
}

}  // namespace
