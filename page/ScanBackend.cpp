/*
 * Holds what the backends of the scan formats have in common: answers for a format without text,
 * facts or page files of its own, makers of drawn and failed pages, and the arithmetic between a
 * page's own measures, pixels and kWholePage parts.
 */
#include "ScanBackend.h"

#include <algorithm>

int TWanted::WidthFor(double inches) const {
  if (width > 0) {
    return width;
  }
  // Clamped while still a double, so that a huge page cannot overflow the int; the 0.5 makes the
  // cut round to the nearest: 8.27 inches at 300 dpi give 2481.
  return static_cast<int>(std::clamp(inches * dpi + 0.5, 1.0, double{kMostPageWidth}));
}

TPageText TScanBackend::ReadText(int, const TPageArea&, const TKeepDrawing&) {
  return {{}, 0, TPageFailure::NoTextLayer};
}

TPageFacts TScanBackend::ReadFacts(int, const TKeepDrawing&) {
  return {{}, 0, TPageFailure::None};
}

void TScanBackend::TakePageFiles(TPageFiles) {}

std::vector<std::string> TScanBackend::NeededFiles() const {
  return {};
}

TDrawnPage Failure(TPageFailure failure, int pages) {
  return {QImage(), pages, failure, 0, 0};
}

TDrawnPage Drawn(QImage image, int pages, int dpi) {
  TDrawnPage drawn{std::move(image), pages, TPageFailure::None, 0, 0};
  drawn.dpi = dpi;
  return drawn;
}

int ScaledHeight(double pageWidth, double pageHeight, int width) {
  // A page of 600 × 800 drawn 300 wide is 800 * 300 / 600 = 400 high.
  return static_cast<int>(pageHeight * width / pageWidth + 0.5);
}

bool TooHuge(std::int64_t width, std::int64_t height) {
  // The product is made in 64 bits, as two int sides could overflow 32.
  return width * height > kMostPagePixels;
}

QRect PixelsOf(const TPageArea& area, int width, int height) {
  const int left = PixelAtPart(area.left, width);
  const int top = PixelAtPart(area.top, height);
  // An area thinner than a pixel has both its edges at the same one, a difference of 0 that is
  // raised to 1.
  return {left, top, std::max(PixelAtPart(area.right, width) - left, 1),
          std::max(PixelAtPart(area.bottom, height) - top, 1)};
}

std::optional<TPageArea> PartsOf(double width, double height, double left, double top, double right,
                                 double bottom) {
  // Asked as what must hold and then negated, so that a NaN coordinate, which fails its
  // comparison, gives nothing too.
  if (!(left <= right && top <= bottom && left >= 0 && top >= 0 && right <= width &&
        bottom <= height)) {
    return std::nullopt;
  }
  const auto part = [](double at, double whole) {
    return static_cast<std::uint32_t>(at / whole * kWholePage);
  };
  return TPageArea{part(left, width), part(top, height), part(right, width), part(bottom, height)};
}

void AddFact(std::vector<std::string>& facts, const QString& fact) {
  const std::string text = fact.simplified().toStdString();
  // Compared after its blanks are made single, so "A  B" is not added beside "A B"; the facts stay
  // in the order they were first met.
  if (!text.empty() && std::find(facts.begin(), facts.end(), text) == facts.end()) {
    facts.push_back(text);
  }
}
