// The books the tests and the benchmark print: each read back from its
// lines into the fields its truth gives, and written as the scans a user
// has, page by page at the resolution and in the colours asked for.

#include <gtest/gtest.h>

#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BookProposal.h"
#include "PrintedBook.h"

namespace {

// Words for the trace of a failing case. Whatever is not one of the three named cases shows as
// English, so a language added to the enum needs a case here.
const char* LanguageName(TBookLanguage language) {
  switch (language) {
    case blRussian:
      return "Russian";
    case blUkrainian:
      return "Ukrainian";
    case blGerman:
      return "German";
    default:
      return "English";
  }
}

// The lines come straight from the printed book, with no file or recognition between, so a
// mismatch lies in the proposal or in the truth.
TEST(PrintedBookTest, EachBookIsReadBackFromItsLinesAsItsTruthSays) {
  const TBookKind kinds[] = {
      {blRussian, true, 2, true, 300, false, 0, 0},
      {blRussian, false, 1, true, 300, true, 0, 1},
      {blRussian, false, 3, false, 300, false, 0, 0},
      {blUkrainian, true, 3, true, 300, false, 0, 0},
      {blUkrainian, false, 1, true, 300, true, 0, 1},
      {blEnglish, false, 1, false, 300, false, 0, 0},
      {blEnglish, true, 2, false, 300, true, 0, 1},
      {blGerman, false, 2, false, 300, false, 0, 0},
      {blGerman, true, 3, false, 300, false, 0, 1},
  };
  for (const TBookKind& kind : kinds) {
    SCOPED_TRACE(testing::Message()
                 << LanguageName(kind.language) << " book " << kind.variant << ", title page "
                 << kind.titlePage << (kind.cover ? " after a cover" : ""));
    const TPrintedBook book = PrintedBook(kind);
    ASSERT_EQ(book.pages.size(), book.lines.size());
    // `firstLastPage` is an index into `lines`: pages before it go in as the first pages, the rest
    // as the last ones, so each page is given exactly once.
    const auto last = book.lines.begin() + static_cast<long>(book.firstLastPage);
    const TBookProposal proposal =
        ProposeBook({book.lines.begin(), last}, {last, book.lines.end()}, kind.language);
    const TBookTruth& truth = book.truth;
    // The kind counts its title page from 1 and the truth from 0: title page 2 is index 1.
    EXPECT_EQ(truth.titlePage + 1, static_cast<std::size_t>(kind.titlePage));
    EXPECT_EQ(proposal.titlePage, truth.titlePage);
    // Unused author places are empty strings. They are dropped from a copy before comparing, while
    // the order of the others still counts.
    std::vector<std::string> authors(proposal.book.Authors.begin(), proposal.book.Authors.end());
    std::erase(authors, std::string());
    EXPECT_EQ(authors, truth.authors);
    EXPECT_EQ(proposal.book.TitleLines, std::vector<std::string>{truth.title});
    EXPECT_EQ(proposal.book.Publisher, truth.publisher);
    EXPECT_EQ(proposal.book.Year, truth.year);
    EXPECT_EQ(proposal.book.Pages, truth.pages);
    EXPECT_EQ(proposal.isbns, std::vector<std::string>{truth.isbn});
  }
}

// The resolution a `djvudump` line gives.
int DpiIn(const QString& listing, const QString& pattern) {
  // `pattern` must capture the number in its first group. Without a match the result is 0, which
  // no case has as its resolution, so the check fails.
  const QRegularExpressionMatch match = QRegularExpression(pattern).match(listing);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Runs the tool without a shell and waits at most a minute. Its exit status is not looked at: a
// tool that cannot start gives an empty string, and the caller's expectation fails on that.
QString Output(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintedBookTest, WrittenAsPdfTiffAndDjvuAtItsResolutionAndColours) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* label;
    TBookKind kind;
  } cases[] = {
      {"grey, 300 dpi, skewed", {blRussian, true, 2, true, 300, false, 1.5, 0}},
      {"bitonal, 600 dpi", {blEnglish, false, 1, false, 600, true, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TPrintedBook book = PrintedBook(c.kind);
    const QString pages = QString::number(book.pages.size());
    const QString dpi = QString::number(c.kind.dpi);
    // A4 is 8.27 inches wide, about 2481 pixels at 300 dpi. One pixel is allowed for rounding, so
    // only a page that grew by being turned passes the width.
    for (const QImage& page : book.pages) {
      EXPECT_EQ(page.format(), c.kind.bitonal ? QImage::Format_Mono : QImage::Format_Grayscale8);
      EXPECT_EQ(DpiOf(page), c.kind.dpi);
      // A skewed page is larger than the A4 page it turned.
      EXPECT_EQ(page.width() > static_cast<int>(8.27 * c.kind.dpi) + 1, c.kind.skew != 0);
    }

    const QString pdf = folder.filePath("book.pdf");
    ASSERT_TRUE(WriteBookPdf(book, pdf));
    // The line end after the number keeps a count of 3 from matching the start of 31.
    EXPECT_TRUE(Output("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+" + pages + "\n")));
    // Each page's image in grey, of one bit or eight, at the book's resolution.
    const QString images = Output("pdfimages", {"-list", pdf});
    // Matches one row of the listing from the line end before it. The last blank stands before the
    // size column, so the next row's line end is left for the next match.
    const QRegularExpression image("\\n\\s*\\d+\\s+\\d+\\s+image\\s+\\d+\\s+\\d+\\s+gray\\s+1\\s+" +
                                   QString(c.kind.bitonal ? "1" : "8") +
                                   "\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+\\s+" + dpi + "\\s+" + dpi +
                                   "\\s");
    // As many matches as pages: a page without an image, or with one of another depth or
    // resolution, makes the count differ.
    EXPECT_EQ(images.count(image), book.pages.size()) << images.toStdString();

    const QString tiff = folder.filePath("book.tif");
    ASSERT_TRUE(WriteBookTiff(book, tiff));
    QImageReader reader(tiff);
    // Qt's TIFF reader decodes a page of 600 dpi in more than its default
    // allowance.
    QImageReader::setAllocationLimit(0);
    // The count covers the whole file, but only its first page is decoded and checked below.
    EXPECT_EQ(reader.imageCount(), static_cast<int>(book.pages.size()));
    const QImage first = reader.read();
    EXPECT_EQ(DpiOf(first), c.kind.dpi);
    EXPECT_EQ(first.depth(), c.kind.bitonal ? 1 : 8);

    const QString djvu = folder.filePath("book.djvu");
    ASSERT_TRUE(WriteBookDjvu(book, djvu));
    // The command `n` prints the number of pages, and trimming takes off the line end.
    EXPECT_EQ(Output("djvused", {"-e", "n", djvu}).trimmed(), pages);
    const QString dump = Output("djvudump", {djvu});
    // Only the first page's resolution is compared, as the pattern is matched once.
    EXPECT_EQ(DpiIn(dump, ", (\\d+) dpi"), c.kind.dpi) << dump.toStdString();
    // Sjbz is the chunk that holds a page's two-colour shapes: a bitonal book must have it and a
    // grey one must not.
    EXPECT_EQ(dump.contains("Sjbz"), c.kind.bitonal);
  }
}

}  // namespace
