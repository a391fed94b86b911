#include "ImageBackend.h"

#include <QImageReader>
#include <algorithm>
#include <tuple>

namespace {

// What an image reader may allocate, in MiB: a whole image of
// kMostImagePixels at four bytes a pixel.
constexpr int kImageAllocationLimit =
    static_cast<int>((kMostImagePixels * 4 + (1 << 20) - 1) >> 20);

using TTurn = QImageIOHandler::Transformations;

// The pixels of an image stored `stored` in size that become `seen` once
// it is turned by `turn`: mirrored, flipped, then turned a quarter
// clockwise, in that order, as the image reader turns it.
QRect StoredPixels(const QRect& seen, const QSize& stored, TTurn turn) {
  int left = seen.left();
  int top = seen.top();
  int right = left + seen.width();
  int bottom = top + seen.height();
  if (turn & QImageIOHandler::TransformationRotate90) {
    std::tie(left, top, right, bottom) =
        std::tuple(top, stored.height() - right, bottom, stored.height() - left);
  }
  if (turn & QImageIOHandler::TransformationMirror) {
    std::tie(left, right) = std::pair(stored.width() - right, stored.width() - left);
  }
  if (turn & QImageIOHandler::TransformationFlip) {
    std::tie(top, bottom) = std::pair(stored.height() - bottom, stored.height() - top);
  }
  return {left, top, right - left, bottom - top};
}

// The part `area` of the image `reader` reads, `size` in all as seen, at
// `dpi` or at its own resolution where that is lower or not known.
TDrawnPage DrawImageArea(QImageReader& reader, const QSize& stored, TTurn turn,
                         const TPageArea& area, int dpi, int pages) {
  const QSize seen = turn & QImageIOHandler::TransformationRotate90 ? stored.transposed() : stored;
  const QRect clip = StoredPixels(PixelsOf(area, seen.width(), seen.height()), stored, turn);
  if (TooHuge(clip.width(), clip.height())) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  reader.setClipRect(clip);
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  constexpr double kMetresToTheInch = 0.0254;
  const int own = static_cast<int>(image.dotsPerMeterX() * kMetresToTheInch + 0.5);
  const bool bitonal = image.depth() == 1;
  // Scanned finer than asked by more than a quarter, the image is scaled
  // down: the recogniser is no better for it, only slower.
  if (own * 4 > dpi * 5) {
    image = image.scaledToWidth(std::max(image.width() * dpi / own, 1), Qt::SmoothTransformation);
  } else if (own > 0) {
    dpi = own;
  }
  TDrawnPage drawn = Drawn(std::move(image), pages, dpi);
  drawn.ownDpi = own;
  drawn.bitonal = bitonal;
  return drawn;
}

}  // namespace

TImageBackend::TImageBackend(TUniqueFd fd, QByteArray format)
    : fd_(std::move(fd)), file_(fd_.Get()), format_(std::move(format)) {}

TDrawnPage TImageBackend::Draw(int page, const TWanted& wanted, const TKeepDrawing&) {
  if (!file_.seek(0)) {
    return Failure(TPageFailure::NotReadable);
  }
  // Read by the plugin of its kind alone, the only one loaded; a file that
  // is not of its kind is not readable.
  QImageReader reader(&file_, format_);
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  const int pages = std::clamp(reader.imageCount(), 1, kMostPages);
  if (page > 0 && !reader.jumpToImage(page)) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // The size as stored; the reader turns the image after it has scaled or
  // cut it.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // A reader that cannot decode at a smaller size (TIFF, PNG) decodes the
  // whole image first: one whose full size is beyond reason is not decoded
  // at all, and Qt's own bound on what a reader may allocate is raised to
  // what that size needs.
  if (static_cast<std::int64_t>(size.width()) * size.height() > kMostImagePixels) {
    TDrawnPage huge = Failure(TPageFailure::TooLarge, pages);
    huge.fullWidth = static_cast<std::uint32_t>(size.width());
    huge.fullHeight = static_cast<std::uint32_t>(size.height());
    return huge;
  }
  reader.setAllocationLimit(kImageAllocationLimit);
  const TTurn turn = reader.transformation();
  if (wanted.area) {
    return DrawImageArea(reader, size, turn, *wanted.area, wanted.dpi, pages);
  }
  const bool quarter = turn & QImageIOHandler::TransformationRotate90;
  const QSize seen = quarter ? size.transposed() : size;
  const int height = std::max(ScaledHeight(seen.width(), seen.height(), wanted.width), 1);
  if (TooHuge(wanted.width, height)) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  const QSize scaled(wanted.width, height);
  reader.setScaledSize(quarter ? scaled.transposed() : scaled);
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  return Drawn(std::move(image), pages);
}
