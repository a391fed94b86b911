/*
 * Builds one title from the parts of a title page, taking each through the same steps: join its
 * lines, drop it if it is no title, convert numerals, trim, strip closing marks, recase, append.
 * Only a part printed wholly in capitals is recased; mixed case is trusted as printed, apart from
 * its first letter. The recasing cuts a part into words and the text between them, so that spacing
 * and punctuation come through unchanged.
 */
#include "TitleProper.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

#include "JoinedLines.h"
#include "RomanNumerals.h"
#include "TextPattern.h"

namespace {

using icu::UnicodeString;

// The beginnings of the parts that are no part of the title.
constexpr std::string_view kNoTitlePart =
    R"((?i)^\s*(?:учебн|учеб\.|пособие|допущено|рекомендовано|утверждено|сборник (?:научных )"
    R"(трудов|статей)|монография|навчальн|посібник|підручник|допущено|затверджено|збірник )"
    R"(наукових|монографія|textbook|a textbook|a monograph|lehrbuch|mit \d+ abbildungen|with \d+ )"
    R"((?:figures|illustrations)|в (?:двух|трёх|трех|четырёх|четырех|пяти|\d+) томах|у (?:двох|)"
    R"(трьох|чотирьох|п'яти|\d+) томах|in (?:two|three|four|five|\d+) volumes|in (?:zwei|drei|)"
    R"(vier|fünf|\d+) bänden|перевод с|пер\. с|переклад з|translated (?:from|by)|aus dem \S+ )"
    R"(übersetzt|übersetzt von|traduit))";

// English words that keep a small letter inside a title.
constexpr auto kSmallEnglish = std::to_array<std::string_view>(
    {"a",  "an", "the", "and", "or",   "nor",  "but", "of",   "in",  "on",
     "at", "to", "for", "by",  "with", "from", "as",  "into", "via", "vs"});
constexpr auto kGermanArticles = std::to_array<std::string_view>(
    {"der", "die", "das", "den", "dem", "des", "ein", "eine", "einer", "eines", "einem", "einen"});
// Only the end of a word is compared, so plurals need entries of their own: "schwingungen" ends in
// "ungen", not in "ung".
constexpr auto kGermanNounEndings = std::to_array<std::string_view>(
    {"ung", "heit", "keit", "schaft", "tät", "ion", "nis", "tum", "ik", "ungen", "heiten", "keiten",
     "schaften", "täten", "ionen", "nisse"});

std::string Utf8(const UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// One small letter is enough to say no. Digits and marks have no case and are passed over: "ТОМ 2"
// has three capitals and counts, while "V" has one and does not.
bool InCapitals(const UnicodeString& text) {
  int capitals = 0;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_islower(c) != 0) {
      return false;
    }
    capitals += u_isupper(c) != 0 ? 1 : 0;
  }
  return capitals >= 2;
}

// The words of `text` with what lies between them: blanks and marks.
std::vector<UnicodeString> Pieces(const UnicodeString& text) {
  // Word and non-word pieces alternate, none is empty, and together they give back `text`. Hyphens
  // and apostrophes count as part of a word, so "X-RAY" is one piece.
  std::vector<UnicodeString> pieces;
  bool inWord = false;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    const bool letter = u_isalnum(c) != 0 || c == '-' || c == '\'' || c == 0x2019;
    if (pieces.empty() || letter != inWord) {
      pieces.emplace_back();
      inWord = letter;
    }
    pieces.back().append(c);
  }
  return pieces;
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& table, const std::string& word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

// Needs a word that is not empty: char32At gives U+FFFF past the end, and that would be inserted
// as text. U16_LENGTH covers a first letter stored as two UTF-16 units.
UnicodeString Capitalised(UnicodeString word) {
  return word.replace(0, U16_LENGTH(word.char32At(0)),
                      static_cast<UChar32>(u_toupper(word.char32At(0))));
}

// A part in capitals in the case of the catalogue.
UnicodeString CatalogueCase(const UnicodeString& part, std::string_view locale) {
  const icu::Locale letterCase(std::string(locale).c_str());
  const bool english = locale == "en";
  const bool german = locale == "de";
  UnicodeString out;
  bool afterArticle = false;
  bool first = true;
  for (const UnicodeString& piece : Pieces(part)) {
    // Blanks and marks, a hyphen standing alone among them, are copied and leave `first` and
    // `afterArticle` as they were, so an article still acts on the next word across the blank.
    if (u_isalnum(piece.char32At(0)) == 0) {
      out += piece;
      continue;
    }
    const std::string printed = Utf8(piece);
    UnicodeString lower = piece;
    lower.toLower(letterCase);
    const std::string small = Utf8(lower);
    // Only these four letters make a numeral here; a C, D or M makes the piece a word, as in
    // "CIVIL".
    const bool roman = printed.find_first_not_of("IVXL") == std::string::npos;
    bool capital = first;
    if (english) {
      capital = capital || !IsOneOf(kSmallEnglish, small);
    }
    if (german) {
      // Uses `afterArticle` as the previous word left it, before this word sets it anew. "DIE
      // THEORIE DER WÄRME" becomes "Die Theorie der Wärme": "die" is first, "Theorie" and "Wärme"
      // follow articles, and "der" follows none.
      capital = capital || afterArticle ||
                std::any_of(kGermanNounEndings.begin(), kGermanNounEndings.end(),
                            [&small](std::string_view ending) { return small.ends_with(ending); });
      afterArticle = IsOneOf(kGermanArticles, small);
    }
    // A numeral stays as printed outside Russian, so "VOL II" in English gives "Vol II".
    out += roman && locale != "ru" ? piece : capital ? Capitalised(lower) : lower;
    first = false;
  }
  return out;
}

}  // namespace

bool IsNoTitlePart(std::string_view part) {
  // The pattern is tied to the start of the part, so a title with such a word further on is still
  // a title.
  return FirstMatch(kNoTitlePart, part).has_value();
}

std::string TitleProper(const std::vector<std::vector<std::string>>& parts,
                        std::string_view locale) {
  UnicodeString title;
  for (const std::vector<std::string>& lines : parts) {
    std::string text = JoinedLines(lines);
    if (text.empty() || IsNoTitlePart(text)) {
      continue;
    }
    // Has to come before the recasing, which puts Roman numerals of a Russian part into small
    // letters.
    if (locale == "ru") {
      text = WithArabicNumerals(text);
    }
    UnicodeString part = UnicodeString::fromUTF8(text);
    part.trim();
    // The parts are joined by ". ", so a full stop left here would be doubled. The loop also takes
    // off several marks in a row.
    while (part.endsWith(UnicodeString(u".")) || part.endsWith(UnicodeString(u":"))) {
      part.truncate(part.length() - 1);
    }
    if (InCapitals(part)) {
      part = CatalogueCase(part, locale);
    }
    // A part made only of full stops or colons is empty by now; it would add a stray separator,
    // and Capitalised cannot take it.
    if (part.isEmpty()) {
      continue;
    }
    title += (title.isEmpty() ? UnicodeString() : UnicodeString(u". ")) + Capitalised(part);
  }
  return Utf8(title);
}
