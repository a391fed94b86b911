#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text as code points and back, for the rules that read text letter
// by letter. An invalid byte becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

// `text` in small letters, letter by letter, as ICU maps each one alone.
std::u32string Lowered(std::u32string_view text);

// The words of `text`, parted by runs of the characters in `blanks`.
std::vector<std::u32string> WordsOf(std::u32string_view text, std::u32string_view blanks);
