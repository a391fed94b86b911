#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Plain C++17 and no header of qpdf's: the reading is built apart, as
// C++17, since clang cannot build qpdf 11.3's headers as C++20.

class QPDF;

// What a scanned PDF page tells of its scan through the image it is drawn
// from: the resolution it was scanned at and its colours. A page that is
// no scan, or whose image cannot be read, tells neither.
struct TPdfScanLook {
  int dpi = 0;
  bool bitonal = false;
  // Whether a page that is not bitonal is held in grey alone; untold
  // where the image's colour space does not say.
  std::optional<bool> grey = std::nullopt;
};

// The images of a PDF's pages, read with qpdf through a descriptor: the
// document is read once and kept. Whatever the file holds, a page that
// cannot be read only tells nothing.
class TPdfImages {
 public:
  // `fd` stays the caller's and is never closed here; a resolution above
  // `mostDpi` is none a scan has, and is not told.
  TPdfImages(int fd, int mostDpi);
  ~TPdfImages();

  // The look of page `page` (from 0) by its largest image, which must
  // cover half the page at least; `keepGoing` false gives the reading up,
  // and the page then tells nothing.
  TPdfScanLook Look(int page, const std::function<bool()>& keepGoing);

 private:
  bool Read();

  int fd_;
  int mostDpi_;
  std::unique_ptr<QPDF> pdf_;
  bool read_ = false;
  // The page looked at last and its look, read again for every drawing.
  std::optional<std::pair<int, TPdfScanLook>> last_;
};
