#include "TextRoutines.h"

#include "Utf8.h"

namespace {

// Advances from the character boundary `pos` until reaching or passing `target`.
std::size_t BoundaryAtOrAfter(std::string_view text, std::size_t pos, std::size_t target) {
  while (pos < target) {
    pos += DecodeUtf8Char(text, pos).size;
  }
  return pos;
}

bool IsBlankOrControl(char byte) {
  return static_cast<unsigned char>(byte) <= 0x20U;
}

}  // namespace

std::string ReplaceEvery(std::string_view text, std::string_view oldText,
                         std::string_view newText) {
  if (oldText.empty()) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t found = text.find(oldText, pos);
    if (found == std::string_view::npos) {
      break;
    }
    // A byte match counts only when it starts and ends on character boundaries.
    const std::size_t start = BoundaryAtOrAfter(text, pos, found);
    if (start != found) {
      out.append(text.substr(pos, start - pos));
      pos = start;
      continue;
    }
    const std::size_t end = found + oldText.size();
    if (BoundaryAtOrAfter(text, found, end) != end) {
      const std::size_t next = found + DecodeUtf8Char(text, found).size;
      out.append(text.substr(pos, next - pos));
      pos = next;
      continue;
    }
    out.append(text.substr(pos, found - pos));
    out.append(newText);
    pos = end;
  }
  out.append(text.substr(pos));
  return out;
}

std::string_view TrimmedView(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlankOrControl(text[first])) {
    ++first;
  }
  while (last > first && IsBlankOrControl(text[last - 1])) {
    --last;
  }
  return text.substr(first, last - first);
}

std::string TrimText(std::string_view text) {
  return std::string(TrimmedView(text));
}

bool EndsWithChar(std::string_view text, char32_t c) {
  if (!IsScalarValue(c)) {
    return false;
  }
  // A lead byte never continues another character, so a text that ends with
  // the encoding of `c` also ends with the character `c`.
  std::string encoded;
  AppendUtf8(encoded, c);
  return text.size() >= encoded.size() && text.substr(text.size() - encoded.size()) == encoded;
}

std::string IntToText(int value) {
  return std::to_string(value);
}
