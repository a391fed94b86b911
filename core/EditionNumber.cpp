/*
 * Finds the number of an edition in a line of print by looking for a word for "edition" and
 * reading an ordinal near it. EditionIn lowers the text, which the tables need since they hold
 * small letters, parts it into words and hands the neighbours of each edition word to OrdinalOf.
 * That reads digits with an ending, or an ordinal word by its start. The first number within
 * kEditionRange is the answer, and a text without an edition word gives nothing.
 */
#include "EditionNumber.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "SpinRules.h"
#include "Utf32Text.h"

namespace {

// The words for an edition, in small letters.
constexpr auto kEditionWords = std::to_array<std::u32string_view>({
    U"издание",
    U"изд.",
    U"изд",
    U"видання",
    U"вид.",
    U"edition",
    U"ed.",
    U"edn.",
    U"auflage",
    U"aufl.",
    U"wydanie",
    U"wyd.",
    U"édition",
    U"éd.",
    U"edición",
    U"ed",
    U"editio",
});

// The first entry whose start fits wins, so a new start that begins a longer one with another
// number must stand after it.
struct TOrdinal {
  std::u32string_view start;  // how the word begins, in small letters
  int number;
};

// Ordinal words by how they begin, whatever their ending.
constexpr auto kOrdinals = std::to_array<TOrdinal>({
    {U"перв", 1},    {U"втор", 2},    {U"трет", 3},   {U"четв", 4},     {U"пят", 5},
    {U"шест", 6},    {U"седьм", 7},   {U"восьм", 8},  {U"девят", 9},    {U"десят", 10},
    {U"перш", 1},    {U"друг", 2},    {U"п'ят", 5},   {U"пʼят", 5},     {U"п’ят", 5},
    {U"шост", 6},    {U"сьом", 7},    {U"дев'ят", 9}, {U"девʼят", 9},   {U"дев’ят", 9},
    {U"first", 1},   {U"second", 2},  {U"third", 3},  {U"fourth", 4},   {U"fifth", 5},
    {U"sixth", 6},   {U"seventh", 7}, {U"eighth", 8}, {U"ninth", 9},    {U"tenth", 10},
    {U"erst", 1},    {U"zweit", 2},   {U"dritt", 3},  {U"viert", 4},    {U"fünft", 5},
    {U"sechst", 6},  {U"sieb", 7},    {U"acht", 8},   {U"neunt", 9},    {U"zehnt", 10},
    {U"pierwsz", 1}, {U"drug", 2},    {U"trzeci", 3}, {U"czwart", 4},   {U"piąt", 5},
    {U"szóst", 6},   {U"siódm", 7},   {U"ósm", 8},    {U"dziewiąt", 9}, {U"dziesiąt", 10},
    {U"premi", 1},   {U"deuxi", 2},   {U"troisi", 3}, {U"quatri", 4},   {U"cinqui", 5},
    {U"sixi", 6},    {U"septi", 7},   {U"huiti", 8},  {U"neuvi", 9},    {U"dixi", 10},
    {U"primer", 1},  {U"segund", 2},  {U"tercer", 3}, {U"cuart", 4},    {U"quint", 5},
    {U"sext", 6},    {U"séptim", 7},  {U"octav", 8},  {U"noven", 9},    {U"décim", 10},
    {U"secund", 2},  {U"altera", 2},  {U"terti", 3},  {U"quart", 4},
});

// What may follow the digits of an ordinal: "2-е", "2nd", "3.", "2e".
constexpr auto kOrdinalEndings = std::to_array<std::u32string_view>({
    U"",  U"-е", U"-ое", U"-ье", U"е", U"-є", U"-ге", U"nd", U"st", U"rd", U"th",  U".",
    U"e", U"-e", U"ème", U"eme", U"è", U"ª",  U"a",   U"º",  U"o",  U"-я", U"-ie",
});

std::optional<int> OrdinalOf(const std::u32string& word) {
  std::size_t digits = 0;
  int number = 0;
  // At most three digits are read, so a year is refused: "1990" gives 199 and leaves "0", which is
  // no ordinal ending.
  while (digits < word.size() && digits < 3 && word[digits] >= '0' && word[digits] <= '9') {
    number = number * 10 + static_cast<int>(word[digits] - '0');
    ++digits;
  }
  if (digits > 0) {
    const std::u32string_view ending = std::u32string_view(word).substr(digits);
    if (std::find(kOrdinalEndings.begin(), kOrdinalEndings.end(), ending) ==
        kOrdinalEndings.end()) {
      return std::nullopt;
    }
    return number;
  }
  for (const TOrdinal& ordinal : kOrdinals) {
    if (word.starts_with(ordinal.start)) {
      return ordinal.number;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> EditionIn(std::string_view text) {
  // The full stop is no separator, so "изд." and "2." keep theirs and match the tables: "2-е изд.,
  // испр." parts into "2-е", "изд." and "испр.".
  const std::vector<std::u32string> words = WordsOf(Lowered(ToUtf32(text)), U" \t\n\r,;:()");
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (std::find(kEditionWords.begin(), kEditionWords.end(), words[i]) == kEditionWords.end()) {
      continue;
    }
    // The ordinal nearest the word, before it or after it.
    for (const int offset : {-1, 1, -2, 2}) {
      // Signed, so that an offset before the first word comes out negative and is skipped instead
      // of wrapping round.
      const auto at = static_cast<std::ptrdiff_t>(i) + offset;
      if (at < 0 || at >= static_cast<std::ptrdiff_t>(words.size())) {
        continue;
      }
      const std::optional<int> number = OrdinalOf(words[static_cast<std::size_t>(at)]);
      // A number out of range doesn't end the search: the next offset is tried, then the next
      // edition word.
      if (number && *number >= kEditionRange.minValue && *number <= kEditionRange.maxValue) {
        return number;
      }
    }
  }
  return std::nullopt;
}
