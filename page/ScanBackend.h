#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PageInfo.h"
#include "PageMessages.h"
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
  // The scan's own resolution, where its format tells it, and whether it
  // holds the page in black and white alone.
  int ownDpi = 0;
  bool bitonal = false;
  // Whether a page that is not bitonal is held in grey alone, where its
  // format tells it; untold, the pixels drawn show it.
  std::optional<bool> grey = std::nullopt;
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

// The page files of a document kept as an index beside them, by the names
// the index gives them.
using TPageFiles = std::vector<std::pair<std::string, TUniqueFd>>;

// Asked now and then while a page is drawn: false gives the drawing up.
using TKeepDrawing = std::function<bool()>;

// What is to be drawn of a page: all of it `width` pixels wide, or the
// part `area` of it at `dpi`.
struct TWanted {
  int width = 0;
  int dpi = 0;
  std::optional<TPageArea> area;
  // Whether the scan's own resolution and colours are to be told too where
  // the format keeps them apart from its pixels (a PDF's page images).
  bool look = false;

  // The page's width in pixels, for a page `inches` wide: at most
  // kMostPageWidth, whatever its file claims.
  int WidthFor(double inches) const;
};

// The reader of one format of scan: draws its pages and, where the format
// has them, reads their layer of text and the document's metadata. A
// format without them keeps the defaults, which say there is none.
class TScanBackend {
 public:
  virtual ~TScanBackend() = default;

  // Draws what `wanted` says of page `page` (from 0).
  virtual TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) = 0;

  // The words of the page's layer of text whose middles lie in `area`, a
  // line of them to a line; NoTextLayer by default.
  virtual TPageText ReadText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing);

  // The document's titles and authors and the page's lines of text; none
  // by default.
  virtual TPageFacts ReadFacts(int page, const TKeepDrawing& keepDrawing);

  // Takes page files the document's index names; a format that has no
  // such index lets them go.
  virtual void TakePageFiles(TPageFiles files);

  // The page files a page needs that have not been taken, after a failure
  // of NeedsFiles; none for a format without them.
  virtual std::vector<std::string> NeededFiles() const;
};

// The parts the backends share.
TDrawnPage Failure(TPageFailure failure, int pages = 0);
// A page drawn, at `dpi` when a part of it was drawn for reading.
TDrawnPage Drawn(QImage image, int pages, int dpi = 0);
// The height of a page `width` wide that is `pageWidth` × `pageHeight`.
int ScaledHeight(double pageWidth, double pageHeight, int width);
// Whether a page of `width` × `height` is more than kMostPagePixels.
bool TooHuge(std::int64_t width, std::int64_t height);
// The pixels of the part `area` of a page drawn `width` × `height`, at
// least one across and down.
QRect PixelsOf(const TPageArea& area, int width, int height);
// A box on a page `width` × `height` in kWholePage parts, from its pixels
// with y growing downwards; nothing for a box upside down or off the page.
std::optional<TPageArea> PartsOf(double width, double height, double left, double top, double right,
                                 double bottom);
// Adds `fact`, its blanks made single, to `facts` unless empty or there.
void AddFact(std::vector<std::string>& facts, const QString& fact);
