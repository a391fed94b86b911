// Draws the first page of fuzzed bytes saved as a scan of each kind (the
// first byte picks the kind), and checks that a page comes out at the width
// asked for or a message says why, and that the file is never written.

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "PageRender.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  constexpr TScanKind kKinds[] = {TScanKind::DjVu, TScanKind::Pdf, TScanKind::Tiff, TScanKind::Jpeg,
                                  TScanKind::Png};
  constexpr const char* kExtensions[] = {".djvu", ".pdf", ".tif", ".jpg", ".png"};
  const std::size_t kind = input.TakeByte() % std::size(kKinds);
  const std::string_view rest = input.Rest();
  const QByteArray bytes(rest.data(), static_cast<qsizetype>(rest.size()));
  const QString path = QStringLiteral("/tmp/quillory-page-fuzz-%1%2")
                           .arg(getpid())
                           .arg(QString::fromLatin1(kExtensions[kind]));
  {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            "the scan can be written for the test");
  }
  constexpr int kWidth = 120;
  const TRenderedPage page = RenderPage(path, kKinds[kind], 0, kWidth);
  Require(page.image.isNull() ? !page.error.isEmpty() : page.image.width() == kWidth,
          "a page at the width asked for, or a message why there is none");
  QFile file(path);
  Require(file.open(QIODevice::ReadOnly) && file.readAll() == bytes, "the scan is never written");
  QFile::remove(path);
  return 0;
}
