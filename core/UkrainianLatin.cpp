#include "UkrainianLatin.h"

#include <unicode/uchar.h>

#include <array>

#include "Utf32Text.h"

namespace {

struct TLetter {
  char32_t letter;              // in small letters
  std::u32string_view latin;    // inside a word
  std::u32string_view atStart;  // at a word's start, where it differs
};

constexpr auto kLetters = std::to_array<TLetter>({
    {U'а', U"a", U""},    {U'б', U"b", U""},    {U'в', U"v", U""},  {U'г', U"h", U""},
    {U'ґ', U"g", U""},    {U'д', U"d", U""},    {U'е', U"e", U""},  {U'є', U"ie", U"ye"},
    {U'ж', U"zh", U""},   {U'з', U"z", U""},    {U'и', U"y", U""},  {U'і', U"i", U""},
    {U'ї', U"i", U"yi"},  {U'й', U"i", U"y"},   {U'к', U"k", U""},  {U'л', U"l", U""},
    {U'м', U"m", U""},    {U'н', U"n", U""},    {U'о', U"o", U""},  {U'п', U"p", U""},
    {U'р', U"r", U""},    {U'с', U"s", U""},    {U'т', U"t", U""},  {U'у', U"u", U""},
    {U'ф', U"f", U""},    {U'х', U"kh", U""},   {U'ц', U"ts", U""}, {U'ч', U"ch", U""},
    {U'ш', U"sh", U""},   {U'щ', U"shch", U""}, {U'ь', U"", U""},   {U'ю', U"iu", U"yu"},
    {U'я', U"ia", U"ya"},
});

// The apostrophes that may stand between the letters of a word.
constexpr std::u32string_view kApostrophes = U"'’ʼ`";

const TLetter* LetterOf(char32_t c) {
  const auto small = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  for (const TLetter& letter : kLetters) {
    if (letter.letter == small) {
      return &letter;
    }
  }
  return nullptr;
}

bool IsLetter(char32_t c) {
  return u_isalpha(static_cast<UChar32>(c)) != 0;
}

bool IsUpper(char32_t c) {
  return u_isupper(static_cast<UChar32>(c)) != 0;
}

}  // namespace

std::string UkrainianToLatin(std::string_view text) {
  const std::u32string codes = ToUtf32(text);
  std::u32string latin;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t c = codes[i];
    const bool inWord =
        i > 0 && i + 1 < codes.size() && IsLetter(codes[i + 1]) && IsLetter(codes[i - 1]);
    if (kApostrophes.find(c) != std::u32string_view::npos && inWord) {
      continue;
    }
    const TLetter* letter = LetterOf(c);
    if (letter == nullptr) {
      latin += c;
      continue;
    }
    // A word begins after anything but a letter or an apostrophe inside it.
    std::size_t before = i;
    while (before > 0 && kApostrophes.find(codes[before - 1]) != std::u32string_view::npos) {
      --before;
    }
    const bool wordStart = before == 0 || !IsLetter(codes[before - 1]);
    std::u32string_view out =
        wordStart && !letter->atStart.empty() ? letter->atStart : letter->latin;
    // "зг" is "zgh", to tell it from "ж".
    if (letter->letter == U'г' && i > 0 && LetterOf(codes[i - 1]) != nullptr &&
        LetterOf(codes[i - 1])->letter == U'з') {
      out = U"gh";
    }
    if (out.empty()) {
      continue;
    }
    if (!IsUpper(c)) {
      latin += out;
      continue;
    }
    // A capital: the whole word in capitals when a letter beside it is one.
    const bool capitals =
        (i + 1 < codes.size() && IsUpper(codes[i + 1])) || (i > 0 && IsUpper(codes[i - 1]));
    latin += static_cast<char32_t>(u_toupper(static_cast<UChar32>(out[0])));
    for (std::size_t k = 1; k < out.size(); ++k) {
      latin += capitals ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(out[k]))) : out[k];
    }
  }
  return ToUtf8(latin);
}
