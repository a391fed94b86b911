#pragma once

#include <QByteArray>

#include "PositionedFile.h"
#include "ScanBackend.h"
#include "UniqueFd.h"

// A scan that is an image (TIFF, PNG, JPEG), one or more pages to a file,
// read by the image reader's plugin `format` alone. Its pages are shown as
// they are meant to be seen: an orientation the file gives is applied
// before a page is fitted to a width and before an area is found on it.
// It has no layer of text and no metadata.
class TImageBackend : public TScanBackend {
 public:
  TImageBackend(TUniqueFd fd, QByteArray format);

  TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) override;

 private:
  TUniqueFd fd_;
  TPositionedFile file_;
  QByteArray format_;
};
