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

// The number of characters of `text`, each invalid byte counting as one.
std::size_t CountChars(std::string_view text);
