#include "CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TCells = std::vector<std::string>;

struct TRecordCase {
  const char* what;
  std::string text;
  std::vector<std::size_t> rows;
  std::vector<TCells> cells;
};

TEST(CsvReaderTest, ReadsRecordsAsASpreadsheetShowsThem) {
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

// The reader gives the parser the text in slices of 64 KiB; what a slice
// cuts in two is read as if the text came at once.
TEST(CsvReaderTest, WhatASliceOfTheTextCutsInTwoIsReadWhole) {
  constexpr std::size_t kSlice = 65536;
  const TRecordCase cases[] = {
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
    TCsvReader reader(c.text);
    std::vector<TCsvRecord> records;
    while (reader.Read(records, 1)) {
    }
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

// Records are read as they are asked for, and those before a CSV error are
// handed on before it.
TEST(CsvReaderTest, ReadsNoFurtherThanAskedAndKeepsTheRecordsBeforeAnError) {
  std::string text;
  for (int i = 0; i < 40000; ++i) {
    text += "row" + std::to_string(i) + "\n";
  }
  text += "c\"d\n";
  TCsvReader reader(text);
  std::vector<TCsvRecord> records;
  ASSERT_TRUE(reader.Read(records, 1));
  EXPECT_GE(records.size(), 1U);
  EXPECT_LT(records.size(), 40000U);
  try {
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

}  // namespace
