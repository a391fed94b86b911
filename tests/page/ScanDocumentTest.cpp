// Drawing the pages of scans as the page program does, from a file
// descriptor: every kind, given up, damaged, and never written.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImageWriter>

#include "ScanDocument.h"
#include "ScanFolder.h"

namespace {

TScanDocument Open(const QString& path, TScanKind kind) {
  return TScanDocument(TUniqueFd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)),
                       kind);
}

TEST(ScanDocumentTest, DrawsEachKindAtTheWidthAskedFor) {
  ScanFolder scans;
  const struct {
    const char* name;
    TScanKind kind;
    int pages;
  } cases[] = {
      {"scan 10.pdf", TScanKind::Pdf, 2}, {"Scan 3.djvu", TScanKind::DjVu, 1},
      {"scan 1.tif", TScanKind::Tiff, 2}, {"scan 2.png", TScanKind::Png, 1},
      {"scan 4.jpg", TScanKind::Jpeg, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScanKindOfFile(scans.Path(c.name).toStdString()), c.kind);
    const TDrawnPage page = Open(scans.Path(c.name), c.kind).Draw(0, 300);
    EXPECT_EQ(page.failure, TPageFailure::None);
    EXPECT_EQ(page.image.width(), 300);
    EXPECT_GT(page.image.height(), 300);
    EXPECT_EQ(page.pages, c.pages);
  }
  // The second pages, from the same open documents: the TIFF's is a
  // landscape page.
  TScanDocument pdf = Open(scans.Path("scan 10.pdf"), TScanKind::Pdf);
  EXPECT_EQ(pdf.Draw(0, 100).image.width(), 100);
  EXPECT_EQ(pdf.Draw(1, 200).image.width(), 200);
  TScanDocument tiff = Open(scans.Path("scan 1.tif"), TScanKind::Tiff);
  EXPECT_EQ(tiff.Draw(1, 300).image.size(), QSize(300, 200));
  const TDrawnPage beyond = tiff.Draw(2, 300);
  EXPECT_TRUE(beyond.image.isNull());
  EXPECT_EQ(beyond.failure, TPageFailure::NotReadable);
}

// A colour A4 page at 600 dpi needs more than Qt's image readers allocate
// by default when the reader decodes it whole, as the TIFF reader does.
TEST(ScanDocumentTest, AColourA4PageAt600DpiIsDrawn) {
  ScanFolder scans;
  const QString path = scans.Path("a4.tif");
  QImageWriter writer(path, "tiff");
  writer.setCompression(1);
  ASSERT_TRUE(writer.write(TitlePage({4960, 7016}, "A4")));
  const TDrawnPage page = Open(path, TScanKind::Tiff).Draw(0, 800);
  EXPECT_EQ(page.failure, TPageFailure::None);
  EXPECT_EQ(page.image.size(), QSize(800, 1132));
}

TEST(ScanDocumentTest, ADrawingGivenUpSaysSoAndTheNextIsDrawn) {
  ScanFolder scans;
  for (const char* name : {"scan 10.pdf", "Scan 3.djvu"}) {
    SCOPED_TRACE(name);
    const QString path = scans.Path(name);
    TScanDocument scan = Open(path, ScanKindOfFile(path.toStdString()));
    int asked = 0;
    const TDrawnPage page = scan.Draw(0, 300, [&] {
      ++asked;
      return false;
    });
    EXPECT_GT(asked, 0);
    EXPECT_TRUE(page.image.isNull());
    EXPECT_EQ(page.failure, TPageFailure::GivenUp);
    // Asked again to go on, the same document draws the page.
    EXPECT_FALSE(scan.Draw(0, 300).image.isNull());
  }
}

TEST(ScanDocumentTest, ADamagedFileGivesAReasonAndIsNeverWritten) {
  ScanFolder scans;
  const QByteArray pdf = ReadBytes(scans.Path("scan 10.pdf"));
  const QByteArray djvu = ReadBytes(scans.Path("Scan 3.djvu"));
  QByteArray random(4096, '\0');
  for (int i = 0; i < random.size(); ++i) {
    random[i] = static_cast<char>((i * 7919 + 13) % 251);
  }
  const struct {
    const char* name;
    QByteArray bytes;
    TPageFailure failure;
  } cases[] = {
      {"cut.pdf", pdf.left(pdf.size() / 3), TPageFailure::None},
      {"cut.djvu", djvu.left(djvu.size() / 2), TPageFailure::None},
      {"random.djvu", random, TPageFailure::NotReadable},
      {"random.pdf", random, TPageFailure::NotReadable},
      {"random.tif", random, TPageFailure::NotReadable},
      {"text.pdf", "just some words", TPageFailure::NotReadable},
      {"huge.png", PngHeaderOfSide(100000), TPageFailure::TooLarge},
      {"huge.tif", TiffHeaderOfSide(100000), TPageFailure::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scans.Path(c.name);
    WriteBytes(path, c.bytes);
    const TDrawnPage page = Open(path, ScanKindOfFile(path.toStdString())).Draw(0, 300);
    // A file cut short may still show what it holds; one that shows
    // nothing says why.
    if (c.failure != TPageFailure::None) {
      EXPECT_EQ(page.failure, c.failure);
    }
    EXPECT_EQ(page.image.isNull(), page.failure != TPageFailure::None);
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  const TDrawnPage huge = Open(scans.Path("huge.png"), TScanKind::Png).Draw(0, 300);
  EXPECT_EQ(huge.fullWidth, 100000U);
  EXPECT_EQ(huge.fullHeight, 100000U);
  const TDrawnPage none = TScanDocument(TUniqueFd(), TScanKind::Pdf).Draw(0, 300);
  EXPECT_EQ(none.failure, TPageFailure::NotReadable);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The fixtures write PDFs, which needs the fonts of a GUI application.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
