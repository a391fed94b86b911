/*
 * Converts text through the codec in Utf8.h and handles code points one at a time.
 */
#include "Utf32Text.h"

#include <unicode/uchar.h>

#include "Utf8.h"

std::u32string ToUtf32(std::string_view text) {
  std::u32string codes;
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    // An invalid byte's code is its raw value, so E9 alone would pass for U+00E9 without this
    // test.
    codes += c.valid ? c.code : U'\uFFFD';
  }
  return codes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t c : text) {
    AppendUtf8(bytes, c);
  }
  return bytes;
}

std::u32string Lowered(std::u32string_view text) {
  std::u32string lowered;
  for (const char32_t c : text) {
    lowered += static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  }
  return lowered;
}

std::vector<std::u32string> WordsOf(std::u32string_view text, std::u32string_view blanks) {
  // The last word is the one being filled, so back() needs one from the start; trailing blanks
  // leave it empty.
  std::vector<std::u32string> words(1);
  for (const char32_t c : text) {
    if (blanks.find(c) != std::u32string_view::npos) {
      if (!words.back().empty()) {
        words.emplace_back();
      }
      continue;
    }
    words.back() += c;
  }
  if (words.back().empty()) {
    words.pop_back();
  }
  return words;
}
