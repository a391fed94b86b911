#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PageMessages.h"

// What the page program tells of a page besides its pixels: the titles and
// the authors its document's own metadata holds, and where the lines of
// its layer of text lie. It travels as UTF-8 text, a fact to a line, each
// line a kind, a tab and what the kind holds:
//
//   title<TAB>Theory of Widgets
//   author<TAB>J. K. Smith
//   line<TAB>LEFT TOP RIGHT BOTTOM<TAB>Theory of Widgets
//
// A line's box is in kWholePage parts of the page's width and height from
// its top left corner. No fact holds a tab or a line break.

// One line of a page's layer of text, and its box.
struct TTextLine {
  TPageArea box;
  std::string text;

  bool operator==(const TTextLine&) const = default;
};

struct TPageInfo {
  std::vector<std::string> titles;
  std::vector<std::string> authors;
  std::vector<TTextLine> lines;

  bool operator==(const TPageInfo&) const = default;
};

// The most characters a title or an author keeps, and the most of each
// fact a page tells: more is no metadata a book has.
inline constexpr std::size_t kMostFactBytes = 4000;
inline constexpr std::size_t kMostFacts = 10000;

// `info` as the page program sends it: each fact's tabs and line breaks
// become blanks, its blanks at either end go, and an empty one is left
// out; what would be more than kMostTextBytes is left out with it, as is
// every fact beyond kMostFacts, and a title or an author is cut (at a
// character's start) at kMostFactBytes.
std::string WritePageInfo(const TPageInfo& info);

// The facts in `text`, or nothing when it is not what WritePageInfo
// writes: an unknown kind, the kinds out of their order (titles, authors,
// lines), a box out of its page or upside down, a fact
// that is empty, too long or has a blank at either end, text that is not
// UTF-8. What it reads, WritePageInfo writes back as it was.
std::optional<TPageInfo> ReadPageInfo(std::string_view text);

// What the texts the page program sends share. `fact` with its tabs and
// line breaks as blanks and its blanks at either end gone, cut at a
// character's start at `most` bytes.
std::string CleanedFact(std::string_view fact, std::size_t most);
// Whether `fact` is as CleanedFact leaves one: not empty, with no tab, line
// break or carriage return, and no blank at either end.
bool IsCleanFact(std::string_view fact);
bool ValidUtf8(std::string_view text);
// Reads `numbers.size()` numbers, a blank between two, each as
// std::to_string writes one (no zero before a digit), and nothing more.
bool ReadNumbers(std::string_view text, std::span<std::uint32_t> numbers);
// Whether `box` lies on its page, its left before its right and its top
// above its bottom.
bool BoxOnPage(const TPageArea& box);
