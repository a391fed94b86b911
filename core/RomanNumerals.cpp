/*
 * Reads Roman numerals and puts Arabic ones in their place within a text. WithArabicNumerals
 * splits the text into words, copies what lies between them, and asks RomanValue about each word
 * made of Roman letters alone. RomanValue and RomanOf walk the same table in opposite directions,
 * so that one checks the other.
 */
#include "RomanNumerals.h"

#include <unicode/uchar.h>

#include <array>

#include "TextRoutines.h"
#include "Utf8.h"

namespace {

// Largest first, with the subtractive pairs as parts of their own: both the reading and the
// writing are greedy and rely on this order.
constexpr std::array<std::pair<int, std::string_view>, 13> kRoman = {{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

std::string RomanOf(int value) {
  std::string roman;
  for (const auto& [part, letters] : kRoman) {
    while (value >= part) {
      roman += letters;
      value -= part;
    }
  }
  return roman;
}

// Where the word that starts at `pos` ends: its letters and digits.
std::size_t WordEnd(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    if (!c.valid || u_isalnum(static_cast<UChar32>(c.code)) == 0) {
      break;
    }
    pos += c.size;
  }
  return pos;
}

}  // namespace

std::optional<int> RomanValue(std::string_view word) {
  int value = 0;
  std::size_t pos = 0;
  for (const auto& [part, letters] : kRoman) {
    // "XIX" gives X, then IX: 10 + 9 = 19. "IIII" also adds up, to 4, but 4 is written "IV", so
    // the comparison below refuses it.
    while (word.substr(pos).starts_with(letters)) {
      value += part;
      pos += letters.size();
    }
  }
  // Written the usual way: its value written back gives the same letters.
  if (word.empty() || pos != word.size() || RomanOf(value) != word) {
    return std::nullopt;
  }
  return value;
}

std::string WithArabicNumerals(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = WordEnd(text, pos);
    if (end == pos) {
      const std::size_t size = DecodeUtf8Char(text, pos).size;
      out += text.substr(pos, size);
      pos += size;
      continue;
    }
    const std::string_view word = text.substr(pos, end - pos);
    // Small letters don't count, so "xix" stays as it is.
    const bool roman = word.find_first_not_of("IVXLCDM") == std::string_view::npos;
    const std::optional<int> value = roman ? RomanValue(word) : std::nullopt;
    out += value ? IntToText(*value) : std::string(word);
    pos = end;
  }
  return out;
}
