/*
 * Turns a text into a field that holds no raw tab or line break, and back again; EscapeField
 * reserves room and leaves the work to AppendEscaped.
 */
#include "FieldEscape.h"

#include <algorithm>

void AppendEscaped(std::string& out, std::string_view text) {
  // Most fields have nothing to escape: they are appended whole.
  const auto special = [](char c) {
    // Three of the four characters to escape are no higher than '\r', so for an ordinary letter
    // two comparisons settle it.
    return static_cast<unsigned char>(c) <= '\r' ? c == '\t' || c == '\n' || c == '\r' : c == '\\';
  };
  const std::size_t first =
      static_cast<std::size_t>(std::find_if(text.begin(), text.end(), special) - text.begin());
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
}

std::string EscapeField(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  AppendEscaped(escaped, text);
  return escaped;
}

std::string UnescapeField(std::string_view field) {
  std::string plain;
  plain.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash that ends the field has nothing after it to stand for, so it stays as it is.
    if (field[i] != '\\' || i + 1 == field.size()) {
      plain += field[i];
      continue;
    }
    const char next = field[++i];
    // Any other character after a backslash stands for itself, which is also how a doubled
    // backslash becomes one.
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}
