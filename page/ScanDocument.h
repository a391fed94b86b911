#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "PageInfo.h"
#include "PageMessages.h"
#include "ScanFiles.h"
#include "UniqueFd.h"

// One page of a scan drawn at a width, or why it could not be.
struct TDrawnPage {
  QImage image;   // null when the page could not be drawn
  int pages = 0;  // how many pages the scan has, when that is known
  TPageFailure failure = TPageFailure::None;
  // The page's full size, when it is too large to draw.
  std::uint32_t fullWidth = 0;
  std::uint32_t fullHeight = 0;
  // The resolution a part of the page was drawn at, for reading it.
  int dpi = 0;
};

// The text of an area of a page, a line of it to a line, or why there is
// none to read.
struct TPageText {
  std::string text;  // empty when no word lies in the area
  int pages = 0;
  TPageFailure failure = TPageFailure::None;
};

// What a page tells besides its pixels, or why it cannot be read.
struct TPageFacts {
  TPageInfo info;
  int pages = 0;
  TPageFailure failure = TPageFailure::None;
};

// Asked now and then while a page is drawn: false gives the drawing up.
using TKeepDrawing = std::function<bool()>;

// A scan open for drawing, from a file descriptor open for reading: the
// file is read through it and never written, and no path is ever opened.
// A PDF or a DjVu is read once and kept, so that its next page is drawn
// without reading the document again.
class TScanDocument {
 public:
  TScanDocument(TUniqueFd file, TScanKind kind);
  ~TScanDocument();
  TScanDocument(const TScanDocument&) = delete;
  TScanDocument& operator=(const TScanDocument&) = delete;

  // Draws page `page` (from 0) `width` pixels wide, never at its full size
  // first. A damaged, encrypted, empty or huge file, or one that is not of
  // its kind, gives a failure instead of a page, and so does a drawing that
  // `keepDrawing` gives up.
  TDrawnPage Draw(
      int page, int width, const TKeepDrawing& keepDrawing = [] { return true; });

  // Draws the part `area` of page `page` at about `dpi`, for its text to
  // be recognised: a scanned image coarser than that at its own resolution,
  // which the drawing's `dpi` then says. Fails as Draw does, and when the
  // part would be more than kMostPagePixels.
  TDrawnPage DrawArea(
      int page, const TPageArea& area, int dpi,
      const TKeepDrawing& keepDrawing = [] { return true; });

  // Reads the words of page `page` whose middles lie in `area`, from the
  // page's own layer of text (a DjVu's hidden text, a PDF's text), each
  // line of them on a line. A page of an image, or one with no text of its
  // own, gives NoTextLayer.
  TPageText ReadText(
      int page, const TPageArea& area, const TKeepDrawing& keepDrawing = [] { return true; });

  // The titles and authors the document's own metadata holds (a PDF's
  // document information and XMP, a DjVu's metadata), each once, and the
  // lines of page `page`'s layer of text with their boxes. An image has
  // none of them.
  TPageFacts ReadFacts(
      int page, const TKeepDrawing& keepDrawing = [] { return true; });

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
