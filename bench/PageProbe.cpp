// Draws page PAGE (from 1) of a scan WIDTH pixels wide, as the desk draws
// it, writes it to OUT in the format its extension names (PNG, PPM), and
// quits: the desk's path from a scan to a page, started as a fresh process
// as the page tools it is compared with are.
//
// Usage: page_probe FILE PAGE WIDTH OUT

#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "PageRender.h"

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
  return page.image.save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
