#pragma once

#include <cstddef>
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

// Decodes the character that starts at byte `pos` (which must be < text.size()).
TUtf8Char DecodeUtf8Char(std::string_view text, std::size_t pos);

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
