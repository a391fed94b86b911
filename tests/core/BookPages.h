#pragma once

// Pages of made-up books as lines, for the tests of reading a book.

#include <string>
#include <vector>

#include "PageLines.h"

// A page of `lines`, each a text and the size of its print in points on an
// A4 page, set one under another.
inline TPageLines PageOf(const std::vector<std::pair<std::string, double>>& lines) {
  constexpr double kPointsDown = 842;
  TPageLines page;
  double top = 0.1;
  for (const auto& [text, points] : lines) {
    const double height = points / kPointsDown;
    page.lines.push_back({text, {0.2, top, 0.6, height}, height * 0.7});
    top += height * 2;
  }
  return page;
}
