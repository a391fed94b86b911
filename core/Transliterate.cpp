/*
 * Copies UTF-8 text and swaps Russian letters for Latin ones through a table indexed by code
 * point, which is built at compile time from a readable list of rows. An empty table entry means
 * that the source bytes are copied. The output is written through a bare pointer with no bounds
 * check, so a row whose Latin text is longer than four bytes would overrun the buffer.
 */
#include "Transliterate.h"

#include <array>

#include "Utf8.h"

namespace {

// Capitals have a text of their own rather than a computed one, so "Щ" gives "Shch" even in a word
// of capitals: "ЩИ" becomes "ShchI".
struct TTransliterationRow {
  char32_t upper;
  std::string_view upperLatin;
  char32_t lower;
  std::string_view lowerLatin;
};

constexpr std::array<TTransliterationRow, 33> kRows{{
    {U'А', "A", U'а', "a"},   {U'Б', "B", U'б', "b"},   {U'В', "V", U'в', "v"},
    {U'Г', "G", U'г', "g"},   {U'Д', "D", U'д', "d"},   {U'Е', "E", U'е', "e"},
    {U'Ё', "Yo", U'ё', "yo"}, {U'Ж', "Zh", U'ж', "zh"}, {U'З', "Z", U'з', "z"},
    {U'И', "I", U'и', "i"},   {U'Й', "J", U'й', "j"},   {U'К', "K", U'к', "k"},
    {U'Л', "L", U'л', "l"},   {U'М', "M", U'м', "m"},   {U'Н', "N", U'н', "n"},
    {U'О', "O", U'о', "o"},   {U'П', "P", U'п', "p"},   {U'Р', "R", U'р', "r"},
    {U'С', "S", U'с', "s"},   {U'Т', "T", U'т', "t"},   {U'У', "U", U'у', "u"},
    {U'Ф', "F", U'ф', "f"},   {U'Х', "X", U'х', "x"},   {U'Ц', "C", U'ц', "c"},
    {U'Ч', "Ch", U'ч', "ch"}, {U'Ш', "Sh", U'ш', "sh"}, {U'Щ', "Shch", U'щ', "shch"},
    {U'Ъ', "~", U'ъ', "~"},   {U'Ы', "Y", U'ы', "y"},   {U'Ь', "'", U'ь', "'"},
    {U'Э', "E'", U'э', "e'"}, {U'Ю', "Yu", U'ю', "yu"}, {U'Я', "Ya", U'я', "ya"},
}};

// Code points U+0400 to U+045F, the block that holds every letter of the table.
constexpr char32_t kBlockStart = 0x400U;
constexpr std::size_t kBlockSize = 0x60U;

// Letters of the block without a row, such as "є" at index 0x54, keep an empty view. A row outside
// the block would index past the array, which stops the constant evaluation and so the build.
constexpr std::array<std::string_view, kBlockSize> MakeBlockTable() {
  std::array<std::string_view, kBlockSize> table{};
  for (const TTransliterationRow& row : kRows) {
    table[row.upper - kBlockStart] = row.upperLatin;
    table[row.lower - kBlockStart] = row.lowerLatin;
  }
  return table;
}

constexpr std::array<std::string_view, kBlockSize> kBlockTable = MakeBlockTable();

}  // namespace

std::string Transliterate(std::string_view text) {
  // No character gives more than twice its bytes: a letter of two gives at
  // most four, a colon two.
  std::string out(text.size() * 2, '\0');
  char* next = out.data();
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char byte = text[pos];
    // ASCII bytes never occur inside a longer UTF-8 character, so they need no decoding.
    if (static_cast<unsigned char>(byte) < 0x80U) {
      if (byte == ':') {
        *next++ = '.';
        *next++ = '.';
      } else {
        *next++ = byte;
      }
      ++pos;
      continue;
    }
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    const bool inBlock = c.valid && c.code >= kBlockStart && c.code < kBlockStart + kBlockSize;
    const std::string_view latin = inBlock ? kBlockTable[c.code - kBlockStart] : std::string_view();
    // Pieces are a few bytes long: copied here rather than by a call.
    for (const char piece : latin.empty() ? text.substr(pos, c.size) : latin) {
      *next++ = piece;
    }
    pos += c.size;
  }
  // Cuts off the unused tail: "Щи: 1" is 7 bytes, gets a buffer of 14 and fills 9 with "Shchi..
  // 1".
  out.resize(static_cast<std::size_t>(next - out.data()));
  return out;
}
