/*
 * Copies a text's lines out in one forward pass.
 */
#include "ui/MemoText.h"

#include <algorithm>

std::vector<std::string> SplitMemoLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    // For "a\nb", `start` goes 0, 2, 4, beyond size 3.
    start = end + 1;
  }
  return lines;
}
