#pragma once

#include <memory>

#include "PdfScanLook.h"
#include "PositionedFile.h"
#include "ScanBackend.h"
#include "UniqueFd.h"

namespace Poppler {
class Document;
class Page;
}  // namespace Poppler

// A PDF, read once and kept, so that its next page is drawn without
// reading the document again: its pages, their text and the document's
// information and XMP, and the resolution and colours of a scanned page
// by its image.
class TPdfBackend : public TScanBackend {
 public:
  explicit TPdfBackend(TUniqueFd fd);
  ~TPdfBackend() override;

  TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) override;
  TPageText ReadText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing) override;
  TPageFacts ReadFacts(int page, const TKeepDrawing& keepDrawing) override;

 private:
  // Page `page` of the PDF and its count of pages, or why it cannot be had.
  struct TPdfPage {
    std::unique_ptr<Poppler::Page> page;
    int pages = 0;
    TPageFailure failure = TPageFailure::None;
  };
  TPdfPage Page(int page);
  bool Read();

  TUniqueFd fd_;
  TPositionedFile file_;
  std::unique_ptr<Poppler::Document> pdf_;
  bool read_ = false;
  TPdfImages images_;
};
