#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "BookDescription.h"
#include "CsvReader.h"
#include "KeystrokeFilter.h"

// The columns a catalogue may have besides those of the text fields, which
// `kTextFields` names.
enum class TColumn {
  File,
  Language,
  Role,
  AndOthers,
  Year,
  Pages,
  Dpi,
  Edition,
  Landscape,
  Ocr,
  Color,
  Processed,
  // What --read says of a name that does not follow the convention; not
  // read back.
  Problem,
  // One of a proposed catalogue's notes (ProposalNotes.h); not read.
  Note,
};

// A column of the header: a text field's or another. Each appears at most
// once, in any order.
using THeaderColumn = std::variant<TTextField, TColumn>;

// A header that is not a catalogue's: an unknown or repeated column. A
// proposed catalogue's notes are known columns.
class ECatalogueHeader : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The column of each header cell, by name in any case.
std::vector<THeaderColumn> ReadHeader(const std::vector<std::string>& cells);

// The header name of a column, as the error messages use it.
std::string_view ColumnName(THeaderColumn column);

// The column of a header name in lower case.
std::optional<THeaderColumn> ColumnNamed(std::string_view name);

// Something wrong with one cell: the column, the character or value at
// fault (already quoted for display, or empty), and what is wrong.
struct TCellProblem {
  std::string column;
  std::string value;
  std::string message;
};

// One row of the catalogue read into a book description. The row failed
// when `errors` is not empty; `warnings` leave it standing.
struct TCatalogueRow {
  std::size_t row = 0;
  std::string file;
  TBookDescription description;
  std::vector<TCellProblem> errors;
  std::vector<TCellProblem> warnings;
};

// Remembers the decision on each typed character, which only depends on
// the field, the language, the character and whether the field before is
// empty, so that a large catalogue asks each question once.
class TKeyDecisions {
 public:
  const TKeyDecision& Decide(TTextField field, char32_t key, int languageIndex, bool previousEmpty);

  // Keys of one or two bytes in UTF-8 (Latin, Greek, Cyrillic ...): most of
  // what a catalogue holds.
  static constexpr char32_t kDirectKeys = 0x800;
  using TTakenKeys = std::bitset<kDirectKeys>;

  // The keys of such a size, for a field, language and previous empty, that
  // are known to be taken with no refusal at all: what almost every character
  // of a catalogue is, told by one bit with no hashing. A key whose decision
  // is not known yet is not among them. Null for a language outside the box.
  const TTakenKeys* TakenKeys(TTextField field, int languageIndex, bool previousEmpty) const {
    if (languageIndex < -1 || languageIndex > 7) {
      return nullptr;
    }
    return &taken_[Page(field, languageIndex, previousEmpty)];
  }

 private:
  static std::size_t Page(TTextField field, int languageIndex, bool previousEmpty) {
    return (static_cast<std::size_t>(field) * 9 + static_cast<std::size_t>(languageIndex + 1)) * 2 +
           std::size_t{previousEmpty};
  }

  std::array<TTakenKeys, kTextFields.size() * 9 * 2> taken_{};
  std::unordered_map<std::uint64_t, TKeyDecision> decisions_;
};

// Reads one record under `header`, taking its cells. Every character of
// every text cell goes through the rules the window applies when it is
// typed, with the row's language, so nothing is dropped or repaired:
// whatever the window would refuse is an error of the row.
TCatalogueRow ReadRow(const std::vector<THeaderColumn>& header, TCsvRecord&& record,
                      TKeyDecisions& decisions);

// A cell's text for a message: in double quotes, with control characters
// and bytes that are not UTF-8 written as escapes.
std::string QuoteForMessage(std::string_view text);
