#include "CsvReader.h"

#include <csv.h>

#include <memory>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TCollector {
  const std::function<void(TCsvRecord&)>& onRecord;
  TCsvRecord current;
  std::size_t row = 1;
  // The line end that closed the last record or blank line: a CR, an LF
  // or neither (-1 at the end of the text).
  int lastEnd = -1;
  bool recordOpen = false;
};

void OnCell(void* cell, std::size_t size, void* data) {
  auto* collector = static_cast<TCollector*>(data);
  collector->current.cells.emplace_back(static_cast<const char*>(cell), size);
  collector->recordOpen = true;
}

// Every line end outside quotes comes here: after a record's cells, or alone
// for a blank line. The LF of a CRLF is part of the line end before it.
void OnRecordEnd(int end, void* data) {
  auto* collector = static_cast<TCollector*>(data);
  if (!collector->recordOpen) {
    if (end == '\n' && collector->lastEnd == '\r') {
      collector->lastEnd = -1;
      return;
    }
    ++collector->row;
    collector->lastEnd = end;
    return;
  }
  collector->current.row = collector->row++;
  collector->onRecord(collector->current);
  collector->current.cells.clear();
  collector->recordOpen = false;
  collector->lastEnd = end;
}

// Blanks around a cell are part of it.
int NoSpace(unsigned char) {
  return 0;
}

}  // namespace

void ReadCsv(std::string_view text, const std::function<void(TCsvRecord&)>& onRecord) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  csv_parser parser{};
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> guard(&parser, csv_free);
  csv_set_space_func(&parser, NoSpace);
  TCollector collector{onRecord, {}};
  const bool parsed = csv_parse(&parser, text.data(), text.size(), OnCell, OnRecordEnd,
                                &collector) == text.size() &&
                      csv_fini(&parser, OnCell, OnRecordEnd, &collector) == 0;
  if (!parsed) {
    const int error = csv_error(&parser);
    if (error == CSV_ENOMEM || error == CSV_ETOOBIG) {
      throw std::bad_alloc();
    }
    throw ECsvError(collector.row, "a quote that does not open or close a cell");
  }
}

std::vector<TCsvRecord> ReadCsv(std::string_view text) {
  std::vector<TCsvRecord> records;
  ReadCsv(text, [&records](TCsvRecord& record) { records.push_back(record); });
  return records;
}
