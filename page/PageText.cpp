/*
 * Picks words by where their middle lies and joins them into lines, then into one text of at most
 * kMostTextBytes.
 */
#include "PageText.h"

#include "Utf8.h"

bool MiddleIn(const TPageArea& area, double width, double height, double left, double top,
              double right, double bottom) {
  // On a page 600 wide, a box from 100 to 200 has its middle at 150, a quarter of kWholePage.
  const double x = (left + right) / 2 / width * kWholePage;
  const double y = (top + bottom) / 2 / height * kWholePage;
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

void AddWord(std::string& line, const std::string& word, bool spaced) {
  line += (line.empty() || !spaced ? "" : " ") + word;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      text += (text.empty() ? "" : "\n") + line;
    }
  }
  CutAtCharacter(text, kMostTextBytes);
  return text;
}
