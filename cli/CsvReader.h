#pragma once

#include <cstddef>
#include <memory>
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

// Reads the records of a CSV text a slice at a time, so that the first
// ones can be used while the rest is still read: UTF-8 with or without a
// byte-order mark, CRLF or LF line ends. Cells are kept exactly as written,
// blanks included; blank lines give no record but count as rows.
class TCsvReader {
 public:
  // `text` must outlive the reader. A whole text may begin with a
  // byte-order mark; a piece after the first, cut by CsvPiece, is read as
  // it is, with its rows counted from 1.
  explicit TCsvReader(std::string_view text, bool whole = true);
  ~TCsvReader();
  TCsvReader(const TCsvReader&) = delete;
  TCsvReader& operator=(const TCsvReader&) = delete;

  // Appends the next records to `records`, at least `least` of them unless
  // the text ends first; false once every record has been read. A CSV
  // error is thrown after the records before it have been appended.
  bool Read(std::vector<TCsvRecord>& records, std::size_t least);

  // The row a record would start on now: one more than the rows read.
  std::size_t Row() const;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

// Every record of `text` at once.
std::vector<TCsvRecord> ReadCsv(std::string_view text);

// The first piece of `text`, which starts a record, that can be read on its
// own: up to the first line end outside quotes at byte `least` or after, or
// the whole text. Quotes are counted, not parsed, so that the text is cut
// far faster than it is read; the pieces read as the whole text would up to
// its first CSV error, which the piece that holds it finds.
std::string_view CsvPiece(std::string_view text, std::size_t least);
