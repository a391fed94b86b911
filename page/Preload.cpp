#include "Preload.h"

#include <fontconfig/fontconfig.h>
#include <libdjvu/ddjvuapi.h>
#include <poppler/qt6/poppler-qt6.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

namespace {

// A one-page PDF with a line in each of the standard fonts, so that drawing
// it loads the font configuration, the fonts themselves and the parts of
// the PDF drawer that text needs.
QByteArray FontSampler() {
  QByteArray body =
      "%PDF-1.4\n"
      "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
      "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
      "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R\n"
      "/Resources << /Font << /F1 5 0 R /F2 6 0 R /F3 7 0 R >> >> >> endobj\n"
      "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n"
      "6 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >> endobj\n"
      "7 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Courier >> endobj\n";
  const QByteArray text =
      "BT /F1 12 Tf 10 80 Td (Aa) Tj /F2 12 Tf 0 -20 Td (Aa) Tj /F3 12 Tf 0 -20 Td (Aa) Tj ET";
  body += "4 0 obj << /Length " + QByteArray::number(text.size()) + " >> stream\n" + text +
          "\nendstream endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
  return body;
}

}  // namespace

std::vector<std::string> PreloadDecoders() {
  // What the decoders say of broken files, of these samples or of the
  // scans to come, is kept off the window's standard error: a hostile file
  // could fill it.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
  // The DjVu decoder reads its messages' languages once, with its first
  // context.
  ddjvu_context_release(ddjvu_context_create("quillory"));
  // Asking the plugins of the kinds drawn whether they read these bytes
  // loads them; PNG is Qt's own.
  QByteArray bytes(64, '\0');
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  for (const char* format : {"jpeg", "tiff"}) {
    buffer.seek(0);
    QImageReader(&buffer, format).canRead();
  }
  const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::loadFromData(FontSampler());
  if (pdf) {
    const std::unique_ptr<Poppler::Page> page(pdf->page(0));
    if (page) {
      page->renderToImage(72, 72);
    }
  }
  // Poppler's data (its character maps) is where Debian's poppler-data puts it.
  std::vector<std::string> folders{"/usr/share/poppler"};
  FcStrList* fontFolders = FcConfigGetFontDirs(nullptr);
  while (const FcChar8* folder = FcStrListNext(fontFolders)) {
    folders.emplace_back(reinterpret_cast<const char*>(folder));
  }
  FcStrListDone(fontFolders);
  // The font configuration names every folder it looked in; a folder
  // beneath another is read with it.
  std::sort(folders.begin(), folders.end());
  const auto beneathThePrevious = [](const std::string& above, const std::string& folder) {
    return folder.rfind(above + '/', 0) == 0;
  };
  folders.erase(std::unique(folders.begin(), folders.end(),
                            [&](const std::string& above, const std::string& folder) {
                              return folder == above || beneathThePrevious(above, folder);
                            }),
                folders.end());
  return folders;
}
