#pragma once

#include <QRect>
#include <QSize>

#include "PageMessages.h"

// The pixels of `area`, given in parts of a page, on the page shown `page`
// pixels large.
inline QRect PixelsOfArea(const TPageArea& area, const QSize& page) {
  return QRect(
      QPoint(PixelAtPart(area.left, page.width()), PixelAtPart(area.top, page.height())),
      QPoint(PixelAtPart(area.right, page.width()), PixelAtPart(area.bottom, page.height())));
}
