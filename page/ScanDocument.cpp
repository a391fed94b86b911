/*
 * Stands between the callers and the one backend picked, when the scan is opened, by the kind they
 * name. Calls about a page first pass the checks that need no knowledge of the format, and then go
 * on to the backend, whose answer comes back unchanged. The backend holds the descriptor and
 * whatever state the reading needs, such as page files handed over after a NeedsFiles failure, so
 * the call that failed is to be made again on the same object.
 */
#include "ScanDocument.h"

#include <sys/stat.h>

#include "DjvuBackend.h"
#include "ImageBackend.h"
#include "PdfBackend.h"

namespace {

// The backend that reads a scan of `kind`; none for what is no scan.
std::unique_ptr<TScanBackend> BackendOf(TUniqueFd file, TScanKind kind) {
  switch (kind) {
    case TScanKind::DjVu:
      return std::make_unique<TDjvuBackend>(std::move(file));
    case TScanKind::Pdf:
      return std::make_unique<TPdfBackend>(std::move(file));
    case TScanKind::Tiff:
      // The image kinds share one backend, which is told by name which of them to read.
      return std::make_unique<TImageBackend>(std::move(file), "tiff");
    case TScanKind::Jpeg:
      return std::make_unique<TImageBackend>(std::move(file), "jpeg");
    case TScanKind::Png:
      return std::make_unique<TImageBackend>(std::move(file), "png");
    case TScanKind::None:
      break;
  }
  return nullptr;
}

bool RegularFile(const TUniqueFd& file) {
  struct stat status {};
  // A pipe or a socket cannot be read at places of its own, so what is no regular file is turned
  // away before any drawing.
  return file.Valid() && fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

// The order of the members matters: readable_ is declared before backend_, so the descriptor is
// looked at before it is moved away into the backend.
TScanDocument::TScanDocument(TUniqueFd file, TScanKind kind)
    : readable_(RegularFile(file)), backend_(BackendOf(std::move(file), kind)) {}

TScanDocument::~TScanDocument() = default;

TDrawnPage TScanDocument::Draw(int page, int width, const TKeepDrawing& keepDrawing) {
  // A width over the limit is refused, not cut down to it. Whether the page lies past the last one
  // is for the backend to find, as no count of pages is kept here.
  if (width <= 0 || width > kMostPageWidth || !readable_ || page < 0) {
    return Failure(TPageFailure::NotReadable);
  }
  // Asked after readable_, so a file that is not regular gives NotReadable even when its kind is
  // None.
  if (!backend_) {
    return Failure(TPageFailure::NotAScan);
  }
  return backend_->Draw(page, TWanted{width, 0, std::nullopt}, keepDrawing);
}

TDrawnPage TScanDocument::DrawArea(int page, const TPageArea& area, int dpi,
                                   const TKeepDrawing& keepDrawing) {
  // A width of 0 leaves it to TWanted::WidthFor to reckon the width from the dpi.
  return DrawPart(page, TWanted{0, dpi, area, false}, keepDrawing);
}

TDrawnPage TScanDocument::LookAt(int page, const TPageArea& area, int dpi,
                                 const TKeepDrawing& keepDrawing) {
  return DrawPart(page, TWanted{0, dpi, area, true}, keepDrawing);
}

TDrawnPage TScanDocument::DrawPart(int page, const TWanted& wanted,
                                   const TKeepDrawing& keepDrawing) {
  // The pixels a part comes to depend on the page's size, not known here, so of the wanted drawing
  // just the dpi is checked.
  if (wanted.dpi <= 0 || !readable_ || page < 0) {
    return Failure(TPageFailure::NotReadable);
  }
  if (!backend_) {
    return Failure(TPageFailure::NotAScan);
  }
  return backend_->Draw(page, wanted, keepDrawing);
}

TPageText TScanDocument::ReadText(int page, const TPageArea& area,
                                  const TKeepDrawing& keepDrawing) {
  if (!readable_ || page < 0) {
    return {{}, 0, TPageFailure::NotReadable};
  }
  if (!backend_) {
    return {{}, 0, TPageFailure::NotAScan};
  }
  return backend_->ReadText(page, area, keepDrawing);
}

TPageFacts TScanDocument::ReadFacts(int page, const TKeepDrawing& keepDrawing) {
  if (!readable_ || page < 0) {
    return {{}, 0, TPageFailure::NotReadable};
  }
  if (!backend_) {
    return {{}, 0, TPageFailure::NotAScan};
  }
  return backend_->ReadFacts(page, keepDrawing);
}

void TScanDocument::TakePageFiles(TPageFiles files) {
  // With no backend the files are let go with the parameter.
  if (backend_) {
    backend_->TakePageFiles(std::move(files));
  }
}

std::vector<std::string> TScanDocument::NeededFiles() const {
  return backend_ ? backend_->NeededFiles() : std::vector<std::string>();
}
