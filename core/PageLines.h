#pragma once

#include <string>
#include <vector>

// A box on a page, in parts of the page's width and height, from its top
// left corner.
struct TLineBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// One line of print as a page's text layer or its OCR gives it.
struct TPageLine {
  std::string text;
  TLineBox box;
  // The size of its print: the height of its capitals, in parts of the
  // page's height.
  double height = 0;
};

// The lines of one page, from the top of the page down.
struct TPageLines {
  std::vector<TPageLine> lines;
};
