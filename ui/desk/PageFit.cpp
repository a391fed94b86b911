#include "PageFit.h"

#include <algorithm>

TPageFit DefaultFit(QSize room) {
  return room.height() > room.width() ? TPageFit::WholePage : TPageFit::Width;
}

int FittedPageWidth(QSize room, std::optional<QSize> drawn, TPageFit fit, double zoom,
                    int narrowest, int widest) {
  if (room.width() < narrowest) {
    return 0;
  }
  int fitted = room.width();
  if (fit == TPageFit::WholePage && drawn && !drawn->isEmpty()) {
    // A pixel to spare: the page program rounds the height of a page drawn
    // at a width.
    const qint64 height = std::max(1, room.height() - 1);
    fitted = std::clamp(static_cast<int>(height * drawn->width() / drawn->height()), narrowest,
                        room.width());
  }
  return std::min(static_cast<int>(fitted * zoom), widest);
}
