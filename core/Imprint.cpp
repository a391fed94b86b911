/*
 * Finds a book's printing data by matching patterns against the lines of a page. ReadImprint first
 * counts how many kinds of mark the page shows and gives up below two; then it looks for the page
 * count, the number of copies and the full names independently, so one may be missing without the
 * others.
 */
#include "Imprint.h"

#include <cmath>

#include "TextPattern.h"

namespace {

constexpr std::string_view kMarks[] = {
    R"((?i)подписано (?:в печать|к печати))",
    R"((?i)сдано в набор)",
    R"((?i)формат\s*\d)",
    R"((?i)объ[её]м\s*\d)",
    R"((?i)тираж\s*\d)",
    R"((?i)заказ\s*(?:№|\d))",
    R"((?i)підписано до друку)",
    R"((?i)наклад\s*\d)",
    R"((?i)обсяг\s*\d)",
};
constexpr std::string_view kFormat = R"((?i)формат\s*\d+\s*[×xхX]\s*\d+\s*1\s*/\s*(\d+))";
constexpr std::string_view kSheets =
    R"((?i)(?:объ[её]м|обсяг)\s*(\d+(?:[,.]\d+)?)\s*(?:физ\.\s*)?(?:печ|друк)\.?\s*(?:л|арк))";
constexpr std::string_view kCopies =
    R"((?i)(?:тираж|наклад)\s*(\d[\d\s\x{A0}\x{202F}]*\d|\d)\s*(?:экз|прим))";
// A name of three capitalised Cyrillic words, one of them a patronymic.
constexpr std::string_view kFullName =
    R"((\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?\s+\p{Lu}\p{Ll}+\s+\p{Lu}\p{Ll}+(?:-\p{Lu}\p{Ll}+)?))";
constexpr std::string_view kPatronymic = R"(\p{Ll}(?:вич|вна|ична|ич|івна|ївна)(?:\s|$))";

// Drops the blanks between groups of digits, no-break ones included: "1 000 000" gives "1000000".
std::string Digits(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  return digits;
}

}  // namespace

std::optional<TImprint> ReadImprint(const std::vector<std::string>& lines) {
  // The line feeds count as blanks for \s in the patterns, so a value printed on the line after
  // its word is still found.
  std::string text;
  for (const std::string& line : lines) {
    text += line + '\n';
  }
  int marks = 0;
  for (const std::string_view mark : kMarks) {
    // A pattern counts once however often it matches, so «Тираж» printed twice is one mark.
    marks += FirstMatch(mark, text) ? 1 : 0;
  }
  if (marks < 2) {
    return std::nullopt;
  }
  TImprint imprint;
  const auto format = FirstMatch(kFormat, text);
  const auto sheets = FirstMatch(kSheets, text);
  if (format && sheets) {
    std::string number = (*sheets)[1];
    for (char& c : number) {
      c = c == ',' ? '.' : c;
    }
    // With 1/16 and 20,5 sheets this is 20.5 × 16 = 328 pages. A product that is not nearly whole
    // is refused: 20,3 sheets would give 324.8.
    const double pages = std::stod(number) * std::stoi((*format)[1]);
    if (pages >= 1 && pages < 100000 && std::abs(pages - std::round(pages)) < 0.01) {
      imprint.pages = static_cast<int>(std::round(pages));
    }
  }
  if (const auto copies = FirstMatch(kCopies, text)) {
    imprint.copies = std::stol(Digits((*copies)[1]));
  }
  for (const std::string& line : lines) {
    for (const std::vector<std::string>& name : AllMatches(kFullName, line)) {
      // The patronymic may come second or last, so both orders of a name pass.
      if (FirstMatch(kPatronymic, name[1])) {
        imprint.fullNames.push_back(name[1]);
      }
    }
  }
  return imprint;
}
