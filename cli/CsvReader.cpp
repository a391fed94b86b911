#include "CsvReader.h"

#include <csv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

TCsvReader::TCsvReader(std::string_view text, bool whole) : state_(std::make_unique<TState>()) {
  if (whole && text.starts_with(kByteOrderMark)) {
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

std::size_t TCsvReader::Row() const {
  return state_->collector.row;
}

std::vector<TCsvRecord> ReadCsv(std::string_view text) {
  std::vector<TCsvRecord> records;
  TCsvReader reader(text);
  while (reader.Read(records, kSliceBytes)) {
  }
  return records;
}

namespace {

// The number of double quotes in `text`, eight bytes at a time: a byte of
// the word XORed with the quote is zero where the quote was, and a zero byte
// is one whose high bit stays clear when its low seven bits are added to
// 0x7F and the byte itself is ORed in. Those high bits, shifted down and
// multiplied by 0x0101..., add up in the top byte.
std::size_t CountQuotes(std::string_view text) {
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FU;
  constexpr std::uint64_t kQuotes = 0x2222222222222222U;
  constexpr std::uint64_t kOnes = 0x0101010101010101U;
  std::size_t count = 0;
  std::size_t pos = 0;
  for (; pos + sizeof(std::uint64_t) <= text.size(); pos += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    const std::uint64_t zeroWhereQuote = word ^ kQuotes;
    const std::uint64_t highWhereNot = ((zeroWhereQuote & kLowBits) + kLowBits) | zeroWhereQuote;
    count += static_cast<std::size_t>((((~highWhereNot & ~kLowBits) >> 7U) * kOnes) >> 56U);
  }
  return count + static_cast<std::size_t>(
                     std::count(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), '"'));
}

}  // namespace

std::string_view CsvPiece(std::string_view text, std::size_t least) {
  std::size_t pos = std::min(least, text.size());
  // A doubled quote inside a quoted cell counts twice, so the count's
  // parity tells whether `pos` is inside quotes.
  bool quoted = CountQuotes(text.substr(0, pos)) % 2 != 0;
  // A CRLF is one line end: the text is not cut between its CR and LF.
  if (pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n') {
    ++pos;
  }
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '\n' || c == '\r')) {
      const bool crlf = c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
      return text.substr(0, pos + (crlf ? 2 : 1));
    }
  }
  return text;
}
