#pragma once

// Scans of every kind, made for the tests in a temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

// A page of `size` pixels with a title written on it.
inline QImage TitlePage(QSize size, const QString& title) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawText(image.rect(), Qt::AlignCenter, title);
  return image;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one of the tools that make the test files, and says if it failed.
inline void RunTool(const QString& tool, const QStringList& arguments, const char* package) {
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(30000))
      << tool.toStdString() << " (" << package << ") is needed";
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
}

// A PNG that says it is `side` × `side` pixels, and holds no pixels.
inline QByteArray PngHeaderOfSide(quint32 side) {
  const auto bigEndian = [](quint32 value) {
    QByteArray bytes;
    for (const int shift : {24, 16, 8, 0}) {
      bytes.append(static_cast<char>(value >> shift));
    }
    return bytes;
  };
  QByteArray chunk = "IHDR" + bigEndian(side) + bigEndian(side) + QByteArray("\x08\x02\0\0\0", 5);
  quint32 crc = 0xFFFFFFFFU;
  for (const char byte : chunk) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
  }
  // The reader wants an image data chunk before the end; an empty one.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(~crc) +
         bigEndian(0) + "IDAT" + bigEndian(0x35AF061EU) + bigEndian(0) + "IEND" +
         bigEndian(0xAE426082U);
}

// A grey TIFF that says it is `side` × `side` pixels, and holds one byte.
inline QByteArray TiffHeaderOfSide(quint32 side) {
  QByteArray tiff("II*\0\x08\0\0\0", 8);
  const auto put = [&tiff](quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      tiff.append(static_cast<char>(value >> (8 * i)));
    }
  };
  const struct {
    quint16 tag;
    quint16 type;  // 3 SHORT, 4 LONG
    quint32 value;
  } entries[] = {{256, 4, side}, {257, 4, side}, {258, 3, 8},    {259, 3, 1}, {262, 3, 1},
                 {273, 4, 8},    {277, 3, 1},    {278, 4, side}, {279, 4, 1}};
  put(std::size(entries), 2);
  for (const auto& entry : entries) {
    put(entry.tag, 2);
    put(entry.type, 2);
    put(1, 4);
    put(entry.value, 4);
  }
  put(0, 4);
  return tiff;
}

// A one-page PDF whose line of text is in Helvetica, which it names and does
// not hold: the PDF drawer finds a font of the system's for it.
inline QByteArray PdfInAFontItDoesNotHold() {
  const QByteArray text = "BT /F1 40 Tf 10 40 Td (Hello) Tj ET";
  return "%PDF-1.4\n"
         "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R\n"
         "/Resources << /Font << /F1 5 0 R >> >> >> endobj\n"
         "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n"
         "4 0 obj << /Length " +
         QByteArray::number(text.size()) + " >> stream\n" + text +
         "\nendstream endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
}

// Scans of every kind, made here: a PDF of two pages with Qt's PDF writer, a
// DjVu with DjVuLibre's encoder, a TIFF of two pages written page by page by
// Qt's TIFF writer and joined by libtiff's tiffcp, a PNG, a JPEG; and files
// that are no scans.
class ScanFolder {
 public:
  ScanFolder() {
    EXPECT_TRUE(folder.isValid());
    QPdfWriter pdf(Path("scan 10.pdf"));
    pdf.setResolution(72);
    QPainter painter(&pdf);
    painter.drawText(100, 100, "Theory of Widgets");
    pdf.newPage();
    painter.drawText(100, 100, "Chapter 1");
    painter.end();

    const QString ppm = Path("page.ppm");
    TitlePage(QSize(850, 1100), "Teoriya").save(ppm, "PPM");
    RunTool("c44", {ppm, Path("Scan 3.djvu")}, "djvulibre-bin");
    QFile::remove(ppm);

    const QString pages[] = {Path("p1.tif"), Path("p2.tif")};
    EXPECT_TRUE(QImageWriter(pages[0], "tiff").write(TitlePage({600, 900}, "TIFF")));
    EXPECT_TRUE(QImageWriter(pages[1], "tiff").write(TitlePage({900, 600}, "Contents")));
    RunTool("tiffcp", {pages[0], pages[1], Path("scan 1.tif")}, "libtiff-tools");
    QFile::remove(pages[0]);
    QFile::remove(pages[1]);
    EXPECT_TRUE(TitlePage({400, 600}, "PNG").save(Path("scan 2.png"), "PNG"));
    EXPECT_TRUE(TitlePage({500, 700}, "JPEG").save(Path("scan 4.jpg"), "JPEG"));
    WriteBytes(Path("notes.txt"), "not a scan");
    QDir(folder.path()).mkdir("inner");
    TitlePage({10, 10}, "").save(Path("inner/scan 0.png"), "PNG");
  }

  QString Path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
};
