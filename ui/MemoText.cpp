/*
 * Splits and measures a box's text.
 */
#include "ui/MemoText.h"

#include <algorithm>

#include "core/Utf8.h"

std::vector<std::string> SplitMemoLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further "\n", `find` gives npos; the minimum makes the rest of the text the last
    // line.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::size_t MemoLength(std::string_view text) {
  return CountChars(text) + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}
