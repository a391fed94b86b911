#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file: its cells, and its row number as a spreadsheet
// shows it (the first record is row 1; a blank line is a row too).
struct TCsvRecord {
  std::size_t row = 0;
  std::vector<std::string> cells;
};

// A file that is not CSV by RFC 4180 (a stray or unclosed quote).
class ECsvError : public std::runtime_error {
 public:
  ECsvError(std::size_t row, const std::string& message) : std::runtime_error(message), row_(row) {}
  std::size_t Row() const { return row_; }

 private:
  std::size_t row_;
};

// Hands each record of `text` to `onRecord` in order: UTF-8 with or without
// a byte-order mark, CRLF or LF line ends. Cells are kept exactly as
// written, blanks included; blank lines give no record but count as rows.
void ReadCsv(std::string_view text, const std::function<void(TCsvRecord&)>& onRecord);

// Every record of `text` at once.
std::vector<TCsvRecord> ReadCsv(std::string_view text);
