// Transliterates fuzzed text and checks it character by character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "Transliterate.h"
#include "Utf8.h"

namespace {

bool IsRussianLetter(const TUtf8Char& c) {
  return c.valid && ((c.code >= U'А' && c.code <= U'я') || c.code == U'Ё' || c.code == U'ё');
}

// What one Russian letter may become: Latin letters, "~" and "'", nothing else.
bool IsLatinText(std::string_view text) {
  if (text.empty() || text.size() > 4) {
    return false;
  }
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != '~' && c != '\'') {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string out = Transliterate(text);

  // The output is the texts of the input's characters, one after another.
  std::string joined;
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    const std::string_view source = text.substr(pos, c.size);
    const std::string piece = Transliterate(source);
    if (IsRussianLetter(c)) {
      Require(IsLatinText(piece), "a Russian letter becomes Latin text");
    } else if (c.valid && c.code == U':') {
      Require(piece == "..", "a colon becomes two full stops");
    } else {
      Require(piece == source, "every other character is copied");
    }
    joined += piece;
    pos += c.size;
  }
  Require(out == joined, "the text is transliterated character by character");
  Require(Transliterate(out) == out, "nothing is left to transliterate");
  Require(out.size() <= 2 * text.size(), "at most twice as long");
  return 0;
}
