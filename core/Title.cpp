#include "Title.h"

#include <algorithm>

#include "TextRoutines.h"

std::vector<std::string> SplitTitleLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string ComposeTitle(const std::vector<std::string>& titleLines) {
  const auto end = std::find(titleLines.begin(), titleLines.end(), std::string());
  std::size_t size = 0;
  for (auto line = titleLines.begin(); line != end; ++line) {
    size += line->size();
  }
  std::string title;
  title.reserve(size);
  for (auto line = titleLines.begin(); line != end; ++line) {
    title += *line;
  }
  if (EndsWithChar(title, U'.')) {
    title.pop_back();
  }
  return title;
}

bool TitleIsMissing(const std::vector<std::string>& titleLines) {
  // Read as ComposeTitle joins the lines, without joining them: only
  // blanks and control characters, and perhaps the full stop it drops at
  // the very end.
  bool fullStop = false;
  for (const std::string& line : titleLines) {
    if (line.empty()) {
      break;
    }
    for (const char c : line) {
      if (fullStop || (static_cast<unsigned char>(c) > 0x20U && c != '.')) {
        return false;
      }
      fullStop = c == '.';
    }
  }
  return true;
}
