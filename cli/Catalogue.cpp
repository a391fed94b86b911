/*
 * Turns CSV records into book descriptions and holds their text cells to the window's typing
 * rules. ReadHeader maps the header cells to columns; ReadRow then builds one TRowReader per
 * record, which sorts the cells under those columns, checks them and fills a TBookForm for
 * DescribeBook. A bad value does not stop its row: it is added to the row's errors and a default
 * stands in, while a bad header throws ECatalogueHeader. The TKeyDecisions passed in carries the
 * answers of FilterKey from cell to cell, and from row to row when the caller keeps one.
 */
#include "Catalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "BookForm.h"
#include "Choices.h"
#include "FieldBound.h"
#include "Languages.h"
#include "ProposalNotes.h"
#include "SpinRules.h"
#include "Title.h"
#include "Utf8.h"

namespace {

// Indexed by TColumn, so the names must stand in the order of the enum.
constexpr std::array<std::string_view, 14> kColumnNames = {
    "file",    "language",  "role", "and_others", "year",      "pages",   "dpi",
    "edition", "landscape", "ocr",  "color",      "processed", "problem", "note",
};
// Catches a column added to one list only; it compares the counts, not the order.
static_assert(kColumnNames.size() == static_cast<std::size_t>(TColumn::Note) + 1);

// Only ASCII letters change, whatever the locale: the bytes of a multi-byte UTF-8 character pass
// through untouched.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

// Whether `lowered` is `text` with its ASCII capitals made small, as Lower
// gives it, without making that text.
bool IsLowered(std::string_view lowered, std::string_view text) {
  // The sizes are compared first because std::equal, given three iterators, does not check where
  // the second text ends.
  return lowered.size() == text.size() &&
         std::equal(lowered.begin(), lowered.end(), text.begin(), [](char small, char c) {
           return small == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
         });
}

// `format` must take exactly one unsigned. The text is cut at 15 characters, which "byte 0xFF"
// with its 9 fits easily.
std::string Hex(unsigned value, const char* format) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

// Reads one record and serves for one call of Read, which moves the cells and the errors out. It
// holds pointers into the record, which must outlive it.
class TRowReader {
 public:
  TRowReader(const std::vector<THeaderColumn>& header, TCsvRecord& record, TKeyDecisions& decisions)
      : decisions_(decisions), row_(record.row) {
    // Stops at the shorter of the two lists. A column left without a cell keeps its null pointer
    // and reads as empty.
    for (std::size_t i = 0; i < header.size() && i < record.cells.size(); ++i) {
      std::string* cell = &record.cells[i];
      if (const auto* field = std::get_if<TTextField>(&header[i])) {
        textCells_[static_cast<std::size_t>(*field)] = cell;
      } else {
        cells_[static_cast<std::size_t>(std::get<TColumn>(header[i]))] = cell;
      }
    }
    // A row with a cell too many or too few would put a value in the wrong
    // column; a blank line gives no row at all.
    if (record.cells.size() != header.size()) {
      // Reading goes on after this, so the row's other errors are reported too.
      Error("", "",
            std::to_string(record.cells.size()) + " cells, but the header has " +
                std::to_string(header.size()) + "!");
    }
  }

  // The language comes first because the typing rules depend on it. All the checks must run before
  // the row is built at the end, since that is where the errors are handed over.
  TCatalogueRow Read() {
    TBookForm form;
    const std::optional<int> language = ReadLanguage();
    // No language and an unknown one both become -1 here; only `language` itself still tells them
    // apart, for the check of the text fields below.
    form.languageIndex = language.value_or(-1);
    form.roleIndex = ReadRole();
    bool titleTooLong = false;
    std::array<bool, kTextFields.size()> fits{};
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
      const TTextFieldRules& field = kTextFields[i];
      const std::string& text = Cell(field.field);
      fits[i] = Fits(field, text);
      if (!fits[i]) {
        // Remembered because a title that is too long never reaches the form, where it would look
        // like a missing one.
        titleTooLong = titleTooLong || field.field == TTextField::Title;
        continue;
      }
      // An unknown language leaves the rules of its fields unknown.
      if (language || field.letters == TLetterRule::AlwaysLatin) {
        CheckTyping(field, text, language.value_or(-1));
      }
    }
    // Taken only now: a field's rules may ask whether the one before is empty.
    for (std::size_t i = 0; i < kTextFields.size(); ++i) {
      if (fits[i]) {
        form.Text(kTextFields[i].field) =
            Take(textCells_[static_cast<std::size_t>(kTextFields[i].field)]);
      }
    }
    std::string& title = form.Text(TTextField::Title);
    // Done after the typing check, so the check saw the cell as it was written.
    if (title.find('\r') != std::string::npos) {
      title = UnifyLineBreaks(title);
    }
    form.year = ReadNumber(TColumn::Year, kYearRange);
    form.pages = ReadNumber(TColumn::Pages, kPagesRange);
    form.edition = ReadNumber(TColumn::Edition, kEditionRange);
    form.dpi = ReadDpi();
    form.andOthers = ReadFlag(TColumn::AndOthers);
    form.landscape = ReadFlag(TColumn::Landscape);
    form.ocr = ReadFlag(TColumn::Ocr);
    form.color = ReadFlag(TColumn::Color);
    form.kromsated = ReadFlag(TColumn::Processed);
    // Braced initialisers are evaluated from left to right, and `form` and `errors_` are given
    // away here: nothing may add an error after this point.
    TCatalogueRow row{row_,
                      Take(cells_[static_cast<std::size_t>(TColumn::File)]),
                      DescribeBook(std::move(form)),
                      std::move(errors_),
                      {}};
    if (!titleTooLong && TitleIsMissing(row.description.TitleLines)) {
      row.warnings.push_back({"title", "", "Write the title!"});
    }
    return row;
  }

  const std::string& Cell(TColumn column) const {
    return TextOf(cells_[static_cast<std::size_t>(column)]);
  }
  const std::string& Cell(TTextField field) const {
    return TextOf(textCells_[static_cast<std::size_t>(field)]);
  }
  // A missing cell yields one shared empty string, so a reference can be returned without a null
  // check by the callers.
  static const std::string& TextOf(const std::string* cell) {
    static const std::string kEmpty;
    return cell != nullptr ? *cell : kEmpty;
  }
  // The text of a cell, moved out of the record once it has been read.
  static std::string Take(std::string* cell) {
    return cell != nullptr ? std::move(*cell) : std::string();
  }

  void Error(std::string column, std::string value, std::string message) {
    errors_.push_back({std::move(column), std::move(value), std::move(message)});
  }
  // Whether a text cell is within the bound of the window's fields; a longer
  // one is an error, and its characters are not looked at one by one.
  bool Fits(const TTextFieldRules& field, const std::string& text) {
    // A character takes at least one byte, so a text with no more bytes than the limit needs no
    // counting.
    if (text.size() <= kFieldCharacters) {
      return true;
    }
    const std::size_t length = CountChars(text);
    if (length <= kFieldCharacters) {
      return true;
    }
    Error(std::string(field.column), "",
          "Too long: " + std::to_string(length) + " characters, and a field holds at most " +
              std::to_string(kFieldCharacters) + "!");
    return false;
  }

  // Quotes the cell as it stands in the record, so it must be called before Take has emptied that
  // cell.
  void ValueError(TColumn column, const std::string& message) {
    Error(std::string(ColumnName(column)), QuoteForMessage(Cell(column)), message);
  }

  // Makes each CRLF or lone CR one LF: "A\r\nB\rC" becomes "A\nB\nC".
  static std::string UnifyLineBreaks(std::string_view text) {
    std::string unified;
    unified.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r') {
        unified += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;
        }
      } else {
        unified += text[i];
      }
    }
    return unified;
  }

  // The index of the language box; -1 for no language; nothing when the
  // cell names none.
  std::optional<int> ReadLanguage() {
    const std::string value = Lower(Cell(TColumn::Language));
    if (value.empty()) {
      return -1;
    }
    for (const TLanguage& entry : kLanguages) {
      // The tag is compared as it stands, so an entry's tag must be in lower case to be found.
      if (IsLowered(value, entry.name) || value == entry.tag) {
        return static_cast<int>(entry.language);
      }
    }
    ValueError(TColumn::Language, "Unknown language (use a name or tag such as Russian or ru)!");
    return std::nullopt;
  }

  // The index of the role box; -1, an author, for an empty cell.
  int ReadRole() {
    const std::string value = Lower(Cell(TColumn::Role));
    if (value.empty()) {
      return -1;
    }
    for (std::size_t i = 0; i < kRoleNames.size(); ++i) {
      if (IsLowered(value, kRoleNames[i])) {
        return static_cast<int>(i);
      }
    }
    ValueError(TColumn::Role, "Unknown role (use Author or Editor)!");
    return -1;
  }

  // A value that is neither yes nor no is an error and counts as false.
  bool ReadFlag(TColumn column) {
    const std::string lowered = Lower(Cell(column));
    const std::string_view value = lowered;
    if (value.empty() || value == "0" || value == "no" || value == "false") {
      return false;
    }
    if (value == "1" || value == "yes" || value == "true" || value == "x") {
      return true;
    }
    ValueError(column, "Not a flag (use 1, yes, true or x; 0, no, false or nothing)!");
    return false;
  }

  // Both bounds are allowed. An empty, malformed or out-of-range cell gives the minimum, but an
  // empty one is no error.
  int ReadNumber(TColumn column, TSpinRange range) {
    const std::string& cell = Cell(column);
    if (cell.empty()) {
      return range.minValue;
    }
    const std::optional<int> value = ParseWholeNumber(cell);
    if (!value) {
      ValueError(column, "Not a whole number!");
      return range.minValue;
    }
    if (*value < range.minValue || *value > range.maxValue) {
      ValueError(column, "Out of range (" + std::to_string(range.minValue) + " to " +
                             std::to_string(range.maxValue) + ")!");
      return range.minValue;
    }
    return *value;
  }

  std::string ReadDpi() {
    const std::string& cell = Cell(TColumn::Dpi);
    // An exact comparison: case and blanks count, and an empty or absent cell passes only if
    // kDpiTexts holds an empty text.
    if (std::find(kDpiTexts.begin(), kDpiTexts.end(), cell) == kDpiTexts.end()) {
      ValueError(TColumn::Dpi, "Not a resolution of the dpi box (100 to 1200)!");
      return {};
    }
    return cell;
  }

  // Types the cell into its field, character by character, and notes each
  // refusal once.
  void CheckTyping(const TTextFieldRules& field, const std::string& text, int languageIndex) {
    const std::string_view column = field.column;
    // Looks at the cell in the record, not at the form, which is why the cells are moved out only
    // after every field has been checked.
    const bool previousEmpty = field.previous && Cell(*field.previous).empty();
    const bool title = field.field == TTextField::Title;
    // Keyed by character and message, so one character refused for two reasons is reported twice,
    // but not again each time it recurs.
    std::set<std::pair<char32_t, std::string>> reported;
    bool prerequisiteReported = false;
    const auto report = [&](char32_t c, std::string_view message) {
      if (reported.emplace(c, std::string(message)).second) {
        Error(std::string(column), DescribeCharacter(c), std::string(message));
      }
    };
    // This points at the live page: a bit that Decide sets further down already serves the next
    // such character of the same cell.
    const TKeyDecisions::TTakenKeys* taken =
        decisions_.TakenKeys(field.field, languageIndex, previousEmpty);
    for (std::size_t pos = 0; pos < text.size();) {
      const TUtf8Char c = DecodeUtf8Char(text, pos);
      pos += c.size;
      // What almost every character is: one typed as it is, that the field
      // is known to take.
      if (taken != nullptr && c.valid && c.code >= 0x20U && c.code != 0x7FU &&
          c.code < taken->size() && (*taken)[c.code]) {
        continue;
      }
      if (!c.valid) {
        // The offset lies past the last code point, 0x10FFFF, so a stray byte 0xE9 is not mistaken
        // for the character U+00E9 in `reported`.
        if (reported.emplace(c.code + 0x110000U, "byte").second) {
          Error(std::string(column), Hex(static_cast<unsigned>(c.code), "byte 0x%02X"),
                "Not UTF-8!");
        }
        continue;
      }
      const bool lineBreak = c.code == '\n' || c.code == '\r';
      if (lineBreak && !title) {
        report(c.code, "Only the title takes line breaks!");
        continue;
      }
      if (!lineBreak && (c.code < 0x20U || c.code == 0x7FU)) {
        report(c.code, "Control characters cannot be typed!");
        continue;
      }
      // The window takes a line break in the title as Enter, which passes
      // the character tests.
      const char32_t key = lineBreak ? U'\r' : c.code;
      const TKeyDecision& decision =
          decisions_.Decide(field.field, key, languageIndex, previousEmpty);
      if (decision.refusals.empty()) {
        continue;
      }
      const std::vector<std::string> warnings = KeyWarnings(field.field, decision, InEnglish);
      for (std::size_t i = 0; i < warnings.size(); ++i) {
        // The prerequisite warning, always last, is about the field, not
        // about the character: it is said once.
        const bool prerequisite = previousEmpty && i + 1 == warnings.size();
        if (prerequisite) {
          if (!prerequisiteReported) {
            prerequisiteReported = true;
            Error(std::string(column), DescribeCharacter(c.code), warnings[i]);
          }
        } else {
          report(c.code, warnings[i]);
        }
      }
    }
  }

  TKeyDecisions& decisions_;
  // Null where the header lacks the column or the row is too short.
  std::array<std::string*, kColumnNames.size()> cells_{};
  std::array<std::string*, kTextFields.size()> textCells_{};
  std::size_t row_;
  std::vector<TCellProblem> errors_;
};

}  // namespace

std::vector<THeaderColumn> ReadHeader(const std::vector<std::string>& cells) {
  std::vector<THeaderColumn> header;
  std::vector<std::string> notes;
  for (const std::string& cell : cells) {
    const std::string name = Lower(cell);
    const bool note =
        std::find(kProposalNotes.begin(), kProposalNotes.end(), name) != kProposalNotes.end();
    // All the notes share TColumn::Note, so `header` cannot tell one from another; repeats among
    // them are found by name in `notes`.
    const std::optional<THeaderColumn> known =
        note ? THeaderColumn(TColumn::Note) : ColumnNamed(name);
    if (!known) {
      throw ECatalogueHeader("unknown column " + QuoteForMessage(cell));
    }
    const bool repeated = note ? std::find(notes.begin(), notes.end(), name) != notes.end()
                               : std::find(header.begin(), header.end(), *known) != header.end();
    // Added only after `repeated` is worked out, or each note would find itself.
    if (note) {
      notes.push_back(name);
    }
    if (repeated) {
      throw ECatalogueHeader("column " + QuoteForMessage(cell) + " appears twice");
    }
    header.push_back(*known);
  }
  return header;
}

std::optional<THeaderColumn> ColumnNamed(std::string_view name) {
  for (const TTextFieldRules& field : kTextFields) {
    if (field.column == name) {
      return field.field;
    }
  }
  for (std::size_t i = 0; i < kColumnNames.size(); ++i) {
    // "note" only fills the slot of TColumn::Note; the real note names are matched in ReadHeader.
    if (kColumnNames[i] == name && static_cast<TColumn>(i) != TColumn::Note) {
      return static_cast<TColumn>(i);
    }
  }
  return std::nullopt;
}

std::string_view ColumnName(THeaderColumn column) {
  if (const auto* field = std::get_if<TTextField>(&column)) {
    return RulesOf(*field).column;
  }
  return kColumnNames[static_cast<std::size_t>(std::get<TColumn>(column))];
}

const TKeyDecision& TKeyDecisions::Decide(TTextField field, char32_t key, int languageIndex,
                                          bool previousEmpty) {
  // Field, language (-1 to 7), previous empty and the 21 bits of the key.
  const std::uint64_t question = (std::uint64_t{static_cast<unsigned>(field)} << 40U) |
                                 (std::uint64_t{static_cast<std::uint8_t>(languageIndex)} << 32U) |
                                 (std::uint64_t{previousEmpty} << 24U) | key;
  // References into an unordered_map survive its growth, so the decision returned stays valid as
  // long as this object.
  auto known = decisions_.find(question);
  if (known == decisions_.end()) {
    known = decisions_.emplace(question, FilterKey(field, key, languageIndex, previousEmpty)).first;
    // Keeps the index inside the right page: language 8 would land on the next field's page for
    // language -1.
    if (key < kDirectKeys && languageIndex >= -1 && languageIndex <= 7) {
      taken_[Page(field, languageIndex, previousEmpty)][key] = known->second.refusals.empty();
    }
  }
  return known->second;
}

// Passing the same `decisions` for every row is what saves asking FilterKey again.
TCatalogueRow ReadRow(const std::vector<THeaderColumn>& header, TCsvRecord&& record,
                      TKeyDecisions& decisions) {
  return TRowReader(header, record, decisions).Read();
}

// The quote and the backslash are escaped too, so a written-out escape differs from the same
// characters in the cell: a"b and a tab give "a\"b\t".
std::string QuoteForMessage(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    if (!c.valid || c.code < 0x20U || c.code == 0x7FU) {
      quoted += c.code == '\n'   ? "\\n"
                : c.code == '\r' ? "\\r"
                : c.code == '\t' ? "\\t"
                                 : Hex(static_cast<unsigned>(c.code), "\\x%02X");
    } else if (c.code == '"' || c.code == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c.code);
    } else {
      AppendUtf8(quoted, c.code);
    }
  }
  return quoted + "\"";
}
