#pragma once

#include <memory>

#include "ScanBackend.h"
#include "ScanFiles.h"
#include "UniqueFd.h"

// A scan open for drawing, from a file descriptor open for reading: the
// file is read through it, at places of its own (never by the
// descriptor's offset, which other processes may share), and never
// written, and no path is ever opened. The backend of the scan's format
// does the reading.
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
  // Draws as DrawArea does, and tells the scan's own resolution and colours
  // too where its format keeps them apart from its pixels (a PDF's page
  // images), which reading its structure costs: for a book's reading, not
  // for every page shown.
  TDrawnPage LookAt(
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

  // Takes the page files of a document kept as an index beside them, for
  // the pages that need them: after a drawing, a reading or the facts fail
  // with NeedsFiles, those NeededFiles names.
  void TakePageFiles(TPageFiles files);
  std::vector<std::string> NeededFiles() const;

 private:
  TDrawnPage DrawPart(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing);

  // Whether the descriptor is of a regular file.
  bool readable_ = false;
  std::unique_ptr<TScanBackend> backend_;
};
