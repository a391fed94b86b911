#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// One character of a UTF-8 text. A byte that does not start a well-formed
// sequence is a character of its own: `valid` is false and `code` holds the
// byte's value.
struct TUtf8Char {
  char32_t code;
  std::size_t size;
  bool valid;
};

// Decodes the character or invalid byte that starts at byte `pos`, a byte
// that is not ASCII.
TUtf8Char DecodeUtf8Sequence(std::string_view text, std::size_t pos);

// Decodes the character that starts at byte `pos` (which must be < text.size()).
// ASCII and characters of two bytes, most of any text, are decoded here.
inline TUtf8Char DecodeUtf8Char(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80U) {
    return {lead, 1, true};
  }
  if (lead >= 0xC2U && lead <= 0xDFU && pos + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[pos + 1]);
    if ((next & 0xC0U) == 0x80U) {
      return {(char32_t{lead} & 0x1FU) << 6U | (next & 0x3FU), 2, true};
    }
  }
  return DecodeUtf8Sequence(text, pos);
}

// Where the run of ASCII bytes that starts at byte `pos` ends.
inline std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
  // Eight bytes at a time while they are all ASCII, then byte by byte.
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if ((word & kHighBits) != 0) {
      break;
    }
    pos += sizeof word;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80U) {
    ++pos;
  }
  return pos;
}

// True for Unicode scalar values: code points other than the surrogates.
bool IsScalarValue(char32_t code);

// Appends `code` in UTF-8; a value that is not a scalar value appends U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

// Cuts `text` to at most `most` bytes, at the start of a character: no
// character is left in part.
void CutAtCharacter(std::string& text, std::size_t most);

// The number of characters of `text`, each invalid byte counting as one.
std::size_t CountChars(std::string_view text);

// True for the 66 Unicode noncharacters: U+FDD0 to U+FDEF and every code
// point ending in FFFE or FFFF.
bool IsNoncharacter(char32_t code);

// One character as a message names it: in double quotes ("Q"), the double
// quote itself in single quotes ('"'), and as U+0009 a character that does
// not show: a control character, a line or paragraph separator or a
// noncharacter.
std::string DescribeCharacter(char32_t code);
