// Drawing the pages of scans as the page program does, from a file
// descriptor: every kind, given up, damaged, and never written.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "ScanDocument.h"
#include "ScanFolder.h"

namespace {

// The descriptor is opened for reading alone, so drawing cannot write to the scan through it, and
// O_CLOEXEC closes it in any program started by exec. The kind comes from the caller and is not
// checked here.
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
    // The first pages are all upright, so at a width of 300 they must be taller than 300: the
    // TIFF's 600 by 900 becomes 300 by 450.
    const TDrawnPage page = Open(scans.Path(c.name), c.kind).Draw(0, 300);
    EXPECT_EQ(page.failure, TPageFailure::None);
    EXPECT_EQ(page.image.width(), 300);
    EXPECT_GT(page.image.height(), 300);
    EXPECT_EQ(page.pages, c.pages);
  }
  // The second pages, from the same open documents: the TIFF's is a
  // landscape page.
  TScanDocument pdf = Open(scans.Path("scan 10.pdf"), TScanKind::Pdf);
  // Two widths in a row show that the size of one drawing does not stick to the next.
  EXPECT_EQ(pdf.Draw(0, 100).image.width(), 100);
  EXPECT_EQ(pdf.Draw(1, 200).image.width(), 200);
  TScanDocument tiff = Open(scans.Path("scan 1.tif"), TScanKind::Tiff);
  // The page was made 900 by 600, and a third of that is 300 by 200.
  EXPECT_EQ(tiff.Draw(1, 300).image.size(), QSize(300, 200));
  // Pages count from 0, so in a file of two pages index 2 is the first that does not exist.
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
    // The callback answers whether to go on; false at the first question gives the drawing up.
    const TDrawnPage page = scan.Draw(0, 300, [&] {
      ++asked;
      return false;
    });
    // Shows that the drawing did ask, and did not end early for some other cause.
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
  // A fixed formula, so every run gets the same bytes: 13, 151, 38 and so on.
  for (int i = 0; i < random.size(); ++i) {
    random[i] = static_cast<char>((i * 7919 + 13) % 251);
  }
  const struct {
    const char* name;
    QByteArray bytes;
    // None here means that either outcome is accepted, not that a page must appear.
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
    // The random bytes and the plain words begin like no known kind, so the extension picks the
    // reader that has to refuse them.
    const TDrawnPage page = Open(path, ScanKindOfFile(path.toStdString())).Draw(0, 300);
    // A file cut short may still show what it holds; one that shows
    // nothing says why.
    if (c.failure != TPageFailure::None) {
      EXPECT_EQ(page.failure, c.failure);
    }
    // Holds for every case: an image and a failure never come together, and one of them is always
    // there.
    EXPECT_EQ(page.image.isNull(), page.failure != TPageFailure::None);
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  // The loop above wrote this file. Its size is reported even though the page is refused.
  const TDrawnPage huge = Open(scans.Path("huge.png"), TScanKind::Png).Draw(0, 300);
  EXPECT_EQ(huge.fullWidth, 100000U);
  EXPECT_EQ(huge.fullHeight, 100000U);
  // A document with no descriptor at all must fail like an unreadable file.
  const TDrawnPage none = TScanDocument(TUniqueFd(), TScanKind::Pdf).Draw(0, 300);
  EXPECT_EQ(none.failure, TPageFailure::NotReadable);
}

// A JPEG with an EXIF segment that gives its orientation, from `jpeg`.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation) {
  QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
  exif += QByteArray("\0", 1) + static_cast<char>(orientation) + QByteArray(6, '\0');
  const int length = static_cast<int>(exif.size()) + 2;
  const QByteArray segment =
      QByteArray("\xff\xe1", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xff);
  return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

// A photograph stored on its side, 400 × 200, with a dark block in the
// quarter at its stored top left, turned upright by its file's orientation:
// 6 turns it a quarter clockwise, so that the block shows at the top right;
// 8 a quarter the other way, so that it shows at the bottom left.
TEST(ScanDocumentTest, ATurnedPhotographIsFittedAndReadAsItIsSeen) {
  ScanFolder scans;
  QImage stored(400, 200, QImage::Format_RGB32);
  stored.fill(Qt::white);
  QPainter(&stored).fillRect(0, 0, 200, 100, Qt::black);
  const QString jpeg = scans.Path("stored.jpg");
  ASSERT_TRUE(stored.save(jpeg, "JPEG", 95));
  const QByteArray plain = ReadBytes(jpeg);
  const struct {
    int orientation;
    TPageArea block;
    TPageArea opposite;
  } turns[] = {
      {6,
       {kWholePage / 2, 0, kWholePage, kWholePage / 2},
       {0, kWholePage / 2, kWholePage / 2, kWholePage}},
      {8,
       {0, kWholePage / 2, kWholePage / 2, kWholePage},
       {kWholePage / 2, 0, kWholePage, kWholePage / 2}},
  };
  const auto darkness = [](const QImage& image) {
    const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
    return 255 - qGray(middle);
  };
  for (const auto& turn : turns) {
    const QString tiff = scans.Path(QString("turned %1.tif").arg(turn.orientation));
    ASSERT_TRUE(stored.save(tiff, "TIFF"));
    RunTool("tiffset", {"-s", "274", QString::number(turn.orientation), tiff}, "libtiff-tools");
    const QString photo = scans.Path(QString("turned %1.jpg").arg(turn.orientation));
    WriteBytes(photo, WithExifOrientation(plain, turn.orientation));
    for (const auto& [path, kind] : {std::pair{tiff, TScanKind::Tiff}, {photo, TScanKind::Jpeg}}) {
      SCOPED_TRACE(path.toStdString());
      TScanDocument scan = Open(path, kind);
      const TDrawnPage page = scan.Draw(0, 300);
      ASSERT_EQ(page.failure, TPageFailure::None);
      EXPECT_EQ(page.image.size(), QSize(300, 600));
      const auto at = [&](const TPageArea& area) {
        return page.image.copy(PixelAtPart(area.left, 300), PixelAtPart(area.top, 600), 150, 300);
      };
      EXPECT_GT(darkness(at(turn.block)), 200);
      EXPECT_LT(darkness(at(turn.opposite)), 50);
      // An area marked on the page as it is seen is the area read.
      const TDrawnPage block = scan.DrawArea(0, turn.block, 300);
      ASSERT_EQ(block.failure, TPageFailure::None);
      EXPECT_EQ(block.image.size(), QSize(100, 200));
      EXPECT_GT(darkness(block.image), 200);
      EXPECT_LT(darkness(scan.DrawArea(0, turn.opposite, 300).image), 50);
    }
  }
}

// A DjVu's metadata may name a title or an author under BibTeX's keys or
// under those of a document's information, or both.
TEST(ScanDocumentTest, ADjvusTitlesAndAuthorsComeUnderEitherKeyEachOnce) {
  ScanFolder scans;
  const struct {
    const char* metadata;
    std::vector<std::string> titles;
    std::vector<std::string> authors;
  } cases[] = {
      {"title \"Optics\"\nauthor \"A. Brown\"\n", {"Optics"}, {"A. Brown"}},
      {"Title \"Optics\"\nAuthor \"A. Brown\"\n", {"Optics"}, {"A. Brown"}},
      {"title \"Optics\"\nTitle \"Optics\"\nAuthor \"A.  Brown\"\nauthor \"A. Brown\"\n",
       {"Optics"},
       {"A. Brown"}},
      {"Title \"Optics\"\ntitle \"Optics, Second Edition\"\nAuthor \"A. Brown\"\n",
       {"Optics", "Optics, Second Edition"},
       {"A. Brown"}},
      {"Subject \"Light\"\nkeywords \"optics\"\n", {}, {}},
  };
  int made = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metadata);
    const QString path = scans.Path(QString("meta %1.djvu").arg(++made));
    QFile::copy(scans.Path("Scan 3.djvu"), path);
    WriteBytes(scans.Path("meta.txt"), c.metadata);
    RunTool("djvused", {path, "-e", "set-meta " + scans.Path("meta.txt"), "-s"}, "djvulibre-bin");
    const TPageFacts facts = Open(path, TScanKind::DjVu).ReadFacts(0);
    EXPECT_EQ(facts.failure, TPageFailure::None);
    std::vector<std::string> titles = facts.info.titles;
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(facts.info.authors, c.authors);
  }
}

// A three-page DjVu bundled in `bundled`, and the same book kept as the
// index `index` with its pages in files beside it, as djvmcvt -i keeps it,
// in `folder`.
void MakeIndirectDjvu(ScanFolder& scans, const QString& bundled, const QString& folder,
                      const QString& index) {
  QStringList pages;
  for (int page = 1; page <= 3; ++page) {
    const QString ppm = scans.Path("page.ppm");
    TitlePage(QSize(850, 1100), QString("Page %1").arg(page)).save(ppm, "PPM");
    pages << scans.Path(QString("page%1.djvu").arg(page));
    RunTool("c44", {ppm, pages.back()}, "djvulibre-bin");
  }
  RunTool("djvm", QStringList{"-c", bundled} + pages, "djvulibre-bin");
  QDir().mkpath(folder);
  RunTool("djvmcvt", {"-i", bundled, folder, index}, "djvulibre-bin");
}

TEST(ScanDocumentTest, AnIndirectDjvuAsksForItsPageFilesAndDrawsAsTheBundledOne) {
  ScanFolder scans;
  const QString folder = scans.Path("indirect");
  MakeIndirectDjvu(scans, scans.Path("bundled.djvu"), folder, "index.djvu");
  TScanDocument bundled = Open(scans.Path("bundled.djvu"), TScanKind::DjVu);
  TScanDocument indirect = Open(folder + "/index.djvu", TScanKind::DjVu);
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    TDrawnPage drawn = indirect.Draw(page, 300);
    for (int round = 0; drawn.failure == TPageFailure::NeedsFiles && round < 3; ++round) {
      const std::vector<std::string> needed = indirect.NeededFiles();
      ASSERT_FALSE(needed.empty());
      TPageFiles files;
      for (const std::string& name : needed) {
        const QString path = folder + "/" + QString::fromStdString(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        files.emplace_back(name, TUniqueFd(open(QFile::encodeName(path).constData(), O_RDONLY)));
      }
      indirect.TakePageFiles(std::move(files));
      drawn = indirect.Draw(page, 300);
    }
    ASSERT_EQ(drawn.failure, TPageFailure::None);
    EXPECT_EQ(drawn.pages, 3);
    EXPECT_EQ(drawn.image, bundled.Draw(page, 300).image);
  }
  // Asked for again, a page is drawn from what was given.
  EXPECT_EQ(indirect.Draw(0, 200).failure, TPageFailure::None);
  // A page whose file never comes says which it needs, and nothing more.
  TScanDocument alone = Open(folder + "/index.djvu", TScanKind::DjVu);
  EXPECT_EQ(alone.Draw(1, 300).failure, TPageFailure::NeedsFiles);
  EXPECT_EQ(alone.NeededFiles().size(), 1U);
  EXPECT_EQ(alone.ReadText(1, {0, 0, kWholePage, kWholePage}).failure, TPageFailure::NeedsFiles);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin as it is built;
  // "offscreen" needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The fixtures write PDFs, which needs the fonts of a GUI application.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
