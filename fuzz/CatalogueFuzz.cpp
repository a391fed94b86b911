// Reads fuzzed bytes as a catalogue, as quillory-name does, and checks what
// must hold of any file: only a CSV error can stop the reading, rows come in
// order, each problem names a known column, and a row without problems holds
// only characters the window would have let through in its fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "ComposeName.h"
#include "CsvReader.h"
#include "FuzzInput.h"
#include "Utf8.h"

namespace {

bool KnownColumn(const std::string& column) {
  return column.empty() || ColumnNamed(column).has_value();
}

// No control character outside the title's line breaks, and well-formed UTF-8.
bool Typeable(std::string_view text, bool title) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    const bool control = c.code < 0x20U || c.code == 0x7FU;
    if (!c.valid || (control && !(title && (c.code == '\n' || c.code == '\r')))) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<TCsvRecord> records;
  try {
    records = ReadCsv(text);
  } catch (const ECsvError& error) {
    Require(error.Row() >= 1, "a CSV error names a row");
    return 0;
  }
  for (std::size_t i = 1; i < records.size(); ++i) {
    Require(records[i].row > records[i - 1].row, "rows come in order");
  }
  if (records.empty()) {
    return 0;
  }
  std::vector<THeaderColumn> header;
  try {
    header = ReadHeader(records.front().cells);
  } catch (const ECatalogueHeader&) {
    return 0;
  }
  TKeyDecisions decisions;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const TCatalogueRow row = ReadRow(header, TCsvRecord(records[i]), decisions);
    Require(row.row == records[i].row, "a row keeps its number");
    for (const TCellProblem& problem : row.errors) {
      Require(KnownColumn(problem.column), "a problem names a known column");
      Require(!problem.message.empty(), "a problem says what is wrong");
    }
    const std::string name = ComposeName(row.description);
    if (!row.errors.empty()) {
      continue;
    }
    const TBookDescription& d = row.description;
    for (const std::string& author : d.Authors) {
      Require(Typeable(author, false), "a passed author holds what can be typed");
    }
    for (const std::string& line : d.TitleLines) {
      Require(Typeable(line, false), "a passed title line holds no line break");
    }
    Require(Typeable(d.Publisher, false) && Typeable(d.TopicCode, false),
            "a passed publisher and topic hold what can be typed");
    Require(d.Year >= 0 && d.Year <= 2050 && d.Pages >= 0 && d.Pages <= 9999 && d.Edition >= 1 &&
                d.Edition <= 99,
            "a passed row's numbers are in the spin boxes' ranges");
  }
  return 0;
}
