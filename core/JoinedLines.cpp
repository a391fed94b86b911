/*
 * Builds the text line by line, deciding at each join between dropping a hyphen and adding a
 * blank.
 */
#include "JoinedLines.h"

#include "TextPattern.h"

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // A hyphen after a blank is a dash, not a broken word, and stays.
    if (text.size() >= 2 && text.back() == '-' && text[text.size() - 2] != ' ' &&
        FirstMatch(R"(^\p{Ll})", line)) {
      text.pop_back();
    } else if (!text.empty()) {
      text += ' ';
    }
    text += line;
  }
  return text;
}
