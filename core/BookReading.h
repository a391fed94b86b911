#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PageLines.h"
#include "PageMessages.h"

// What the page program reads of a book for its proposal: the scan's
// resolution and colour, and the lines of its first and last pages, each
// with its box and the size of its print. It travels as UTF-8 text, a fact
// to a line, each a kind, a tab and what the kind holds:
//
//   scan<TAB>DPI<TAB>COLOUR
//   page<TAB>NUMBER<TAB>READER
//   line<TAB>LEFT TOP RIGHT BOTTOM HEIGHT<TAB>Theory of Widgets
//
// The scan comes first, once; each page (from 0, in rising order) is
// followed by its lines, from the top down. COLOUR is "bitonal", "grey" or
// "colour"; READER "layer" (the page's own text), "ocr" or "failed" (a
// page that could not be drawn, with no lines). A line's box and height
// are in kWholePage parts of the page's width and height; its text holds
// no tab or line break and no blank at either end.

enum class TScanColour { Bitonal, Grey, Colour };
enum class TPageReader { Layer, Recognised, Failed };

struct TBookLine {
  TPageArea box;
  std::uint32_t height = 0;  // of its capitals
  std::string text;

  bool operator==(const TBookLine&) const = default;
};

struct TBookPage {
  int number = 0;
  TPageReader reader = TPageReader::Layer;
  std::vector<TBookLine> lines;

  bool operator==(const TBookPage&) const = default;
};

struct TBookPages {
  int dpi = 0;  // 0 where the scan does not say
  TScanColour colour = TScanColour::Bitonal;
  std::vector<TBookPage> pages;

  bool operator==(const TBookPages&) const = default;
};

// The languages a book's pages without text of their own are recognised
// in, those of them whose data is there: its script is not known before.
inline constexpr const char* kBookOcrLanguages = "rus+ukr+deu+eng";

// The most dots per inch a scan is believed to have.
inline constexpr int kMostScanDpi = 10000;

// `book` as the page program sends it: each line's text cleaned as a
// page's facts are, an empty one left out, and what would be more than
// kMostTextBytes left out with the rest.
std::string WriteBookPages(const TBookPages& book);

// The book in `text`, or nothing when it is not what WriteBookPages
// writes: a kind unknown or out of its place, a page out of order or a
// failed one with lines, a box off its page or upside down, a height
// beyond the page, a dpi out of range, text that is not UTF-8.
std::optional<TBookPages> ReadBookPages(std::string_view text);

// The lines of `page` as the reading of a book takes them.
TPageLines LinesOf(const TBookPage& page);
