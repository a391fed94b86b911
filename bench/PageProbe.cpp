// Draws page PAGE (from 1) of a scan WIDTH pixels wide, as the desk draws
// it, writes it to OUT as a binary PPM, and quits: the desk's path from a
// scan to a page, started as a fresh process as the page tools it is
// compared with are. The PPM is written here, as those tools write theirs,
// so that no image-format plugin is looked for: the desk itself never
// encodes a page.
//
// Usage: page_probe FILE PAGE WIDTH OUT

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "PageRender.h"

namespace {

struct TClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes the page's rows as they come, without a converted copy of the whole
// page where it can: DjVu pages are RGB888, PDF pages opaque 32-bit RGB.
bool WritePpm(const QImage& page, const char* path) {
  const bool packed = page.format() == QImage::Format_RGB888;
  const bool opaque32 = page.format() == QImage::Format_RGB32 ||
                        page.format() == QImage::Format_ARGB32 ||
                        page.format() == QImage::Format_ARGB32_Premultiplied;
  const QImage rgb = packed || opaque32 ? page : page.convertToFormat(QImage::Format_RGB32);
  std::unique_ptr<std::FILE, TClose> out(std::fopen(path, "wb"));
  if (!out || std::fprintf(out.get(), "P6\n%d %d\n255\n", rgb.width(), rgb.height()) < 0) {
    return false;
  }
  const auto width = static_cast<std::size_t>(rgb.width());
  std::vector<unsigned char> row(width * 3);
  for (int y = 0; y < rgb.height(); ++y) {
    if (packed) {
      std::memcpy(row.data(), rgb.constScanLine(y), row.size());
    } else {
      const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (std::size_t x = 0; x < width; ++x) {
        row[x * 3] = static_cast<unsigned char>(qRed(pixels[x]));
        row[x * 3 + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
        row[x * 3 + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
      }
    }
    if (std::fwrite(row.data(), 1, row.size(), out.get()) != row.size()) {
      return false;
    }
  }
  return std::fclose(out.release()) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fputs("usage: page_probe FILE PAGE WIDTH OUT\n", stderr);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const TRenderedPage page =
      RenderPage(path, ScanKindOfFile(argv[1]), std::atoi(argv[2]) - 1, std::atoi(argv[3]));
  if (page.image.isNull()) {
    std::fprintf(stderr, "page_probe: %s\n", qPrintable(page.error));
    return 1;
  }
  return WritePpm(page.image, argv[4]) ? 0 : 1;
}
