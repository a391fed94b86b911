#include "Title.h"

#include <algorithm>

#include "TextRoutines.h"

std::vector<std::string> SplitTitleLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string ComposeTitle(const std::vector<std::string>& titleLines) {
  std::string title;
  for (const std::string& line : titleLines) {
    if (line.empty()) {
      break;
    }
    title += line;
  }
  if (EndsWithChar(title, U'.')) {
    title.pop_back();
  }
  return title;
}

bool TitleIsMissing(const std::vector<std::string>& titleLines) {
  return TrimmedView(ComposeTitle(titleLines)).empty();
}
