#include "FieldEscape.h"

#include <algorithm>

std::string EscapeField(std::string_view text) {
  // Most fields have nothing to escape: they are copied whole.
  const auto special = [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; };
  const std::size_t first =
      static_cast<std::size_t>(std::find_if(text.begin(), text.end(), special) - text.begin());
  if (first == text.size()) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size() + 8);
  out.append(text.substr(0, first));
  for (const char c : text.substr(first)) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UnescapeField(std::string_view field) {
  std::string plain;
  plain.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      plain += field[i];
      continue;
    }
    const char next = field[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}
