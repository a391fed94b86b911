#include "CsvReader.h"

#include <csv.h>

#include <algorithm>
#include <new>
#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How much text one call of the parser is given: small enough that the
// first records come at once, large enough that the calls cost nothing.
constexpr std::size_t kSliceBytes = std::size_t{1} << 16U;

struct TCollector {
  std::vector<TCsvRecord>* records = nullptr;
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
  const std::size_t cells = collector->current.cells.size();
  collector->records->push_back(std::move(collector->current));
  collector->current.cells.clear();
  collector->current.cells.reserve(cells);
  collector->recordOpen = false;
  collector->lastEnd = end;
}

// Blanks around a cell are part of it.
int NoSpace(unsigned char) {
  return 0;
}

}  // namespace

struct TCsvReader::TState {
  csv_parser parser{};
  TCollector collector;
  std::string_view rest;
  bool finished = false;
};

TCsvReader::TCsvReader(std::string_view text) : state_(std::make_unique<TState>()) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  state_->rest = text;
  if (csv_init(&state_->parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
    throw std::bad_alloc();
  }
  csv_set_space_func(&state_->parser, NoSpace);
}

TCsvReader::~TCsvReader() {
  csv_free(&state_->parser);
}

bool TCsvReader::Read(std::vector<TCsvRecord>& records, std::size_t least) {
  TState& state = *state_;
  const std::size_t wanted = records.size() + least;
  state.collector.records = &records;
  while (!state.finished && records.size() < wanted) {
    const std::string_view slice = state.rest.substr(0, std::min(state.rest.size(), kSliceBytes));
    state.rest.remove_prefix(slice.size());
    const bool parsed = csv_parse(&state.parser, slice.data(), slice.size(), OnCell, OnRecordEnd,
                                  &state.collector) == slice.size() &&
                        (!state.rest.empty() ||
                         csv_fini(&state.parser, OnCell, OnRecordEnd, &state.collector) == 0);
    if (!parsed) {
      state.finished = true;
      const int error = csv_error(&state.parser);
      if (error == CSV_ENOMEM || error == CSV_ETOOBIG) {
        throw std::bad_alloc();
      }
      throw ECsvError(state.collector.row, "a quote that does not open or close a cell");
    }
    state.finished = state.rest.empty();
  }
  return !state.finished;
}

std::vector<TCsvRecord> ReadCsv(std::string_view text) {
  std::vector<TCsvRecord> records;
  TCsvReader reader(text);
  while (reader.Read(records, kSliceBytes)) {
  }
  return records;
}
