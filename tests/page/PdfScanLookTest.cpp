// The resolution and colours a PDF page tells by the image it is drawn
// from: PDFs made here object by object, printed books, and files that lie.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "BookReading.h"
#include "PageServer.h"
#include "PdfScanLook.h"
#include "PrintedBook.h"

// Stands outside the unnamed namespace so that gtest's templates find it through the type of the
// arguments. As grey is optional, a look that says nothing of colours differs from one that says
// colour.
bool operator==(const TPdfScanLook& one, const TPdfScanLook& other) {
  return one.dpi == other.dpi && one.bitonal == other.bitonal && one.grey == other.grey;
}

// A look as the tests say it, where one is not what it should be.
void PrintTo(const TPdfScanLook& look, std::ostream* out) {
  *out << look.dpi << " dpi" << (look.bitonal ? ", bitonal" : "")
       << (look.grey ? *look.grey ? ", grey" : ", colour" : "");
}

namespace {

// A PDF of `objects`, numbered from 1 in their order, the first its
// catalogue, with a table of where each begins.
std::string Pdf(const std::vector<std::string>& objects) {
  // The header is nine bytes long, so the first object begins at offset 9.
  std::string pdf = "%PDF-1.5\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The offset has to be taken before the object is appended, as the table points at the
    // object's number.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t table = pdf.size();
  // The table counts one entry more than there are objects, because entry 0 is the head of the
  // list of free ones.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    const std::string digits = std::to_string(offset);
    // An entry is exactly 20 bytes, which lets a reader find it by its number: 9 is written
    // 0000000009, then come the generation, the letter n, a space and a line end. An offset of
    // more than ten digits would not fit.
    pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
  }
  // The trailer names object 1 as the root, which is why the catalogue must come first, and
  // startxref repeats the offset at which the table was begun.
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
  return pdf;
}

std::string Stream(const std::string& dictionary, const std::string& data) {
  // The length counts the data alone, without the line end put before endstream. A filter has to
  // be named in the dictionary by the caller, with the data already packed.
  return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
         "\nendstream";
}

// What a page of one image is made of: its page's entries besides its
// parent and content, those of its image besides its type, its content,
// and objects from 6 on.
struct TOnePage {
  // The default page is 72 by 96 points, that is 1 inch wide, and its image is 150 pixels wide, so
  // a page left as it is tells 150 dpi.
  std::string page = "/MediaBox [0 0 72 96] /Resources << /XObject << /Im0 5 0 R >> >>";
  std::string image = "/Width 150 /Height 200 /ColorSpace /DeviceGray /BitsPerComponent 8";
  // An image fills a unit square, which this matrix stretches over the page; q and Q keep the
  // matrix from reaching what is drawn later.
  std::string content = "q 72 0 0 96 0 0 cm /Im0 Do Q";
  std::string contentEntries = "";
  std::vector<std::string> more = {};
  std::string pages = "";  // the entries of the page tree besides its kids
};

// A PDF of the page `made`; its image's data is zeros, as many as a grey
// image of a byte a pixel holds, whatever the image says of itself.
std::string OnePagePdf(const TOnePage& made) {
  // The place in this list is the object's number: catalogue 1, page tree 2, page 3, content 4,
  // image 5. References such as 5 0 R in the cases rest on this order.
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 " + made.pages + " >>",
      "<< /Type /Page /Parent 2 0 R /Contents 4 0 R " + made.page + " >>",
      Stream(made.contentEntries, made.content),
      Stream("/Type /XObject /Subtype /Image " + made.image, std::string(150 * 200, '\0')),
  };
  objects.insert(objects.end(), made.more.begin(), made.more.end());
  return Pdf(objects);
}

// A descriptor of a file in memory that holds `bytes`.
TUniqueFd FileOf(const std::string& bytes) {
  TUniqueFd file(memfd_create("scan", MFD_CLOEXEC));
  EXPECT_TRUE(file.Valid());
  // These are EXPECTs because gtest's ASSERTs return without a value and cannot stand in a
  // function that returns one.
  EXPECT_EQ(write(file.Get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // Writing left the offset at the end; LookOf relies on its being 0 here to tell afterwards that
  // it did not move.
  EXPECT_EQ(lseek(file.Get(), 0, SEEK_SET), 0);
  return file;
}

TPdfScanLook LookOf(const std::string& bytes, int page = 0) {
  const TUniqueFd file = FileOf(bytes);
  // The reader gets the bare descriptor, so the file is declared first and outlives it.
  TPdfImages images(file.Get(), kMostScanDpi);
  // The callback is asked whether to go on; true lets the reading run to its end.
  const TPdfScanLook look = images.Look(page, [] { return true; });
  // The descriptor's own offset is never moved.
  EXPECT_EQ(lseek(file.Get(), 0, SEEK_CUR), 0);
  return look;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

// Takes a plain function pointer, so a lambda passed here cannot capture. A change replaces a
// whole string of entries, which is why cases that set the image repeat its width and height.
TOnePage With(void (*change)(TOnePage&)) {
  TOnePage made;
  change(made);
  return made;
}

TEST(PdfScanLookTest, APageTellsTheResolutionAndColoursOfTheImageItIsDrawnFrom) {
  const TPdfScanLook grey150{150, false, true};
  // A bitonal look leaves grey unset, even where the image names DeviceGray as its colour space.
  const TPdfScanLook bitonal150{150, true, std::nullopt};
  const struct {
    const char* label;
    TOnePage made;
    TPdfScanLook look;
  } cases[] = {
      {"grey, over the whole page", {}, grey150},
      {"of one bit a pixel", With([](TOnePage& m) {
         m.image =
             "/Width 150 /Height 200 /ColorSpace /DeviceGray "
             "/BitsPerComponent 1";
       }),
       bitonal150},
      {"a mask", With([](TOnePage& m) { m.image = "/Width 150 /Height 200 /ImageMask true"; }),
       bitonal150},
      {"coded as a fax", With([](TOnePage& m) {
         // No bits per component are given here, so the fax filter alone must tell that the image
         // is bitonal; it stands in an array, the other form a filter may take.
         m.image =
             "/Width 150 /Height 200 /ColorSpace /DeviceGray "
             "/Filter [/CCITTFaxDecode]";
       }),
       bitonal150},
      {"in colour",
       With([](TOnePage& m) {
         m.image =
             "/Width 150 /Height 200 /ColorSpace /DeviceRGB "
             "/BitsPerComponent 8";
       }),
       {150, false, false}},
      {"in CMYK",
       With([](TOnePage& m) {
         m.image =
             "/Width 150 /Height 200 /ColorSpace /DeviceCMYK "
             "/BitsPerComponent 8";
       }),
       {150, false, false}},
      {"of a palette of greys", With([](TOnePage& m) {
         // The samples are indices into a palette, so the colours are told by the palette's base
         // space, here grey and in the next case RGB.
         m.image =
             "/Width 150 /Height 200 /BitsPerComponent 8 "
             "/ColorSpace [/Indexed /DeviceGray 1 <00ff>]";
       }),
       grey150},
      {"of a palette of colours",
       With([](TOnePage& m) {
         m.image =
             "/Width 150 /Height 200 /BitsPerComponent 8 "
             "/ColorSpace [/Indexed /DeviceRGB 1 <000000ff0000>]";
       }),
       {150, false, false}},
      {"of a grey ICC profile", With([](TOnePage& m) {
         m.image = "/Width 150 /Height 200 /BitsPerComponent 8 /ColorSpace [/ICCBased 6 0 R]";
         // One component in the profile's stream means grey. The next case gives no count, so its
         // alternate space has to tell.
         m.more = {Stream("/N 1", "")};
       }),
       grey150},
      {"of a colour ICC profile by its alternate",
       With([](TOnePage& m) {
         m.image = "/Width 150 /Height 200 /BitsPerComponent 8 /ColorSpace [/ICCBased 6 0 R]";
         m.more = {Stream("/Alternate /DeviceRGB", "")};
       }),
       {150, false, false}},
      {"of a colour space it does not name",
       With([](TOnePage& m) { m.image = "/Width 150 /Height 200 /BitsPerComponent 8"; }),
       {150, false, std::nullopt}},
      {"placed within a margin by two matrices",
       With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 144 192] /Resources << /XObject << /Im0 5 0 R >> >>";
         // The matrices multiply: the outer one only shifts by 10 points, the inner one makes the
         // image 120 points wide. 150 pixels over 120/72 inch are 90 dpi.
         m.content = "q 1 0 0 1 10 10 cm q 120 0 0 160 0 0 cm /Im0 Do Q Q";
       }),
       {90, false, true}},
      {"turned a quarter on a page turned back", With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 96 72] /Rotate 90 /Resources << /XObject << /Im0 5 0 R >> >>";
         // The image's width runs up the page here, over 72 points, and its height across 96. The
         // resolution must come from the length of the turned side, since the matrix's first
         // number is 0.
         m.content = "q 0 72 -96 0 96 0 cm /Im0 Do Q";
       }),
       grey150},
      {"on a page of units of two points", With([](TOnePage& m) {
         // A unit of two points makes the 36 by 48 box 72 by 96 points; without it the width would
         // give 300 dpi.
         m.page = "/MediaBox [0 0 36 48] /UserUnit 2 /Resources << /XObject << /Im0 5 0 R >> >>";
         m.content = "36 0 0 48 0 0 cm /Im0 Do";
       }),
       grey150},
      {"within a form of its own matrix", With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 72 96] /Resources << /XObject << /Fm0 6 0 R >> >>";
         m.content = "/Fm0 Do";
         // This form becomes object 6, the first after the fixed five. Its matrix doubles the 36
         // by 48 drawing to the whole page, and the image is found through the form's own
         // resources.
         m.more = {
             Stream("/Type /XObject /Subtype /Form /BBox [0 0 36 48] /Matrix [2 0 0 2 0 0] "
                    "/Resources << /XObject << /Im0 5 0 R >> >>",
                    "36 0 0 48 0 0 cm /Im0 Do")};
       }),
       grey150},
      {"whose page takes its box and resources from the page tree", With([](TOnePage& m) {
         m.page = "";
         m.pages = "/MediaBox [0 0 72 96] /Resources << /XObject << /Im0 5 0 R >> >>";
       }),
       grey150},
      {"the largest of two, after a small one of one bit", With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 72 96] /Resources << /XObject << /Im0 5 0 R /Im1 6 0 R >> >>";
         // The mask covers 10 by 10 points and is drawn first, so a reader that took the first
         // image would call the page bitonal.
         m.content = "q 10 0 0 10 0 0 cm /Im1 Do Q q 72 0 0 96 0 0 cm /Im0 Do Q";
         m.more = {Stream("/Type /XObject /Subtype /Image /Width 8 /Height 8 /ImageMask true",
                          std::string(8, '\0'))};
       }),
       grey150},
      {"drawn half as wide, over half the page",
       With([](TOnePage& m) { m.content = "q 72 0 0 96 0 0 cm 0.5 0 0 1 0 0 cm /Im0 Do Q"; }),
       {300, false, true}},
      {"over a little less than half the page",
       With([](TOnePage& m) {
         // 36 of 73 points is 49.3% of the page, too little to speak for it, while the case before
         // covers exactly half, 36 of 72, and is told.
         m.page = "/MediaBox [0 0 73 96] /Resources << /XObject << /Im0 5 0 R >> >>";
         m.content = "36 0 0 96 0 0 cm /Im0 Do";
       }),
       {}},
      {"of a resolution between whole numbers, rounded to the nearest",
       With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 37 96] /Resources << /XObject << /Im0 5 0 R >> >>";
         // 150 pixels over 37/72 inch are 291.89 dpi, so cutting off the fraction would give 291.
         m.content = "37 0 0 96 0 0 cm /Im0 Do";
       }),
       {292, false, true}},
      {"after an inline image that holds what looks like content", With([](TOnePage& m) {
         // The inline image holds 14 bytes, just the length of "0 0 0 0 0 0 cm". Read as content,
         // they would be a matrix of zeros that shrinks the drawing after them to nothing.
         m.content = "BI /W 14 /H 1 /CS /G /BPC 8 ID 0 0 0 0 0 0 cm\nEI 72 0 0 96 0 0 cm /Im0 Do";
       }),
       grey150},
      {"on a page of text with a small picture",
       With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 612 792] /Resources << /XObject << /Im0 5 0 R >> >>";
         // The picture covers 150 by 200 of 612 by 792 points, about 6% of the page, so it says
         // nothing of the page as a whole.
         m.content = "BT /F1 12 Tf 72 700 Td (Chapter 1) Tj ET q 150 0 0 200 72 72 cm /Im0 Do Q";
       }),
       {}},
      {"on a page of text alone",
       With([](TOnePage& m) { m.content = "BT /F1 12 Tf 10 50 Td (Chapter 1) Tj ET"; }),
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(LookOf(OnePagePdf(c.made)), c.look);
  }
}

TEST(PdfScanLookTest, AFileThatLiesTellsNothingAndNothingBreaks) {
  const std::string whole = OnePagePdf({});
  // The undamaged file must tell its look first; otherwise the empty looks expected below would
  // prove nothing.
  ASSERT_EQ(LookOf(whole), (TPdfScanLook{150, false, true}));
  // Content that would draw the image, after more blanks than a page's
  // content may hold decoded, packed in zlib's own form (Qt's without the
  // length before it).
  TOnePage flooded;
  // 40 << 20 is 41,943,040 blanks, which pack into a small stream. The drawing stands after them,
  // so a reader that decoded everything would tell 150 dpi and fail the case.
  const QByteArray blanks = QByteArray(40 << 20, ' ') + " 72 0 0 96 0 0 cm /Im0 Do";
  flooded.content = qCompress(blanks).mid(4).toStdString();
  flooded.contentEntries = "/Filter /FlateDecode";
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"no PDF", "just some words"},
      {"cut to its header", whole.substr(0, 9)},
      {"cut before its image", whole.substr(0, whole.find("5 0 obj"))},
      {"an absurd width",
       OnePagePdf(With([](TOnePage& m) { m.image = "/Width 99999999999 /Height 200"; }))},
      {"a width below one",
       OnePagePdf(With([](TOnePage& m) { m.image = "/Width -150 /Height 200"; }))},
      {"a width of words",
       OnePagePdf(With([](TOnePage& m) { m.image = "/Width (wide) /Height 200"; }))},
      {"a width of an object not there",
       OnePagePdf(With([](TOnePage& m) { m.image = "/Width 9 0 R /Height 200"; }))},
      {"a page tree that holds itself",
       [&whole] {
         // Both strings are 13 characters long, so the offsets in the table still hold and the
         // loop is the only thing wrong with the file.
         std::string looped = whole;
         looped.replace(looped.find("/Kids [3 0 R]"), 13, "/Kids [2 0 R]");
         return looped;
       }()},
      {"parents that go round, with no box", OnePagePdf(With([](TOnePage& m) {
         m.page = "/Resources << /XObject << /Im0 5 0 R >> >>";
         // The page is object 3 and its parent is the tree, object 2, so the search for an
         // inherited box goes from 3 to 2 and back to 3.
         m.pages = "/Parent 3 0 R";
       }))},
      {"images behind a loop of references", OnePagePdf(With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 72 96] /Resources << /XObject 6 0 R >>";
         // Objects 6 and 7 are nothing but references to each other, so following them reaches no
         // dictionary.
         m.more = {"7 0 R", "6 0 R"};
       }))},
      {"a form that draws itself", OnePagePdf(With([](TOnePage& m) {
         m.page = "/MediaBox [0 0 72 96] /Resources << /XObject << /Fm0 6 0 R >> >>";
         m.content = "/Fm0 Do";
         // The form calls itself before it draws the image over the whole page. Skipping just the
         // inner call would still tell 150 dpi; the empty look expected shows that the whole
         // reading is dropped.
         m.more = {
             Stream("/Type /XObject /Subtype /Form /BBox [0 0 72 96] "
                    "/Resources << /XObject << /Fm0 6 0 R /Im0 5 0 R >> >>",
                    "/Fm0 Do 72 0 0 96 0 0 cm /Im0 Do")};
       }))},
      {"a matrix of absurd size", OnePagePdf(With([](TOnePage& m) {
         m.content = "99999999999999999999999999 0 0 99999999999999999999999999 0 0 cm /Im0 Do";
       }))},
      {"states saved beyond bound",
       OnePagePdf(With([](TOnePage& m) { m.content = Repeated("q ", 300) + m.content; }))},
      {"content that decodes beyond its bound", OnePagePdf(flooded)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(LookOf(c.bytes), TPdfScanLook{});
  }
  // Pages count from 0, so 1 is already past the end of this file of one page.
  EXPECT_EQ(LookOf(whole, 1), TPdfScanLook{});
  EXPECT_EQ(LookOf(whole, -1), TPdfScanLook{});
  // A colour space based on itself says nothing of the colours; the size
  // is still told.
  EXPECT_EQ(LookOf(OnePagePdf(With([](TOnePage& m) {
              m.image = "/Width 150 /Height 200 /BitsPerComponent 8 /ColorSpace 6 0 R";
              m.more = {"[/Indexed 6 0 R 1 <0000>]"};
            }))),
            (TPdfScanLook{150, false, std::nullopt}));
}

TEST(PdfScanLookTest, AReadingGivenUpTellsNothingAndTheNextTellsAll) {
  // Content long enough to be asked along the way whether to go on.
  const TUniqueFd file = FileOf(
      OnePagePdf(With([](TOnePage& m) { m.content = Repeated("0 0 m ", 10000) + m.content; })));
  // The same reader serves both calls below, so a reading given up must not be kept as the page's
  // answer.
  TPdfImages images(file.Get(), kMostScanDpi);
  int asked = 0;
  EXPECT_EQ(images.Look(0,
                        [&] {
                          ++asked;
                          return false;
                        }),
            TPdfScanLook{});
  // Shows that the callback was reached, so the empty look above comes from giving up.
  EXPECT_GT(asked, 0);
  EXPECT_EQ(images.Look(0, [] { return true; }), (TPdfScanLook{150, false, true}));
}

// The book's reading, as the page program answers a request for it.
std::optional<TBookPages> ReadingOf(const QString& path, TScanKind kind) {
  TPageAnswerer answerer("");
  const TBookRequest request{{static_cast<std::uint32_t>(kind), 1, 1, 0}, 1, 0, {}};
  const TPageAnswer answer = answerer.Answer(
      request, TUniqueFd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)), {},
      [] { return true; });
  // The reply can hold other types as well; one that is no book's reply gives a null pointer here
  // and no reading.
  const auto* reply = std::get_if<TBookReply>(&answer.reply);
  if (reply == nullptr) {
    return std::nullopt;
  }
  std::string text(reply->bytes, '\0');
  // Reads from offset 0 wherever the descriptor stands, and takes a short read for a failure, so
  // no half-filled text is parsed.
  if (pread(answer.memory.Get(), text.data(), text.size(), 0) !=
      static_cast<ssize_t>(text.size())) {
    return std::nullopt;
  }
  return ReadBookPages(text);
}

TEST(PdfScanLookTest, APrintedBooksReadingTellsItsResolutionAndColoursInEachFormat) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* label;
    TBookKind kind;
    TScanColour colour;
  } cases[] = {
      {"bitonal, 600 dpi", {blEnglish, false, 1, false, 600, true, 0, 0}, TScanColour::Bitonal},
      {"grey, 300 dpi", {blRussian, false, 1, false, 300, false, 0, 0}, TScanColour::Grey},
  };
  // The file names are used again for the second book, so a file must be written anew before it is
  // read.
  const struct {
    const char* file;
    TScanKind kind;
    bool (*write)(const TPrintedBook&, const QString&);
  } formats[] = {
      {"book.pdf", TScanKind::Pdf, WriteBookPdf},
      {"book.djvu", TScanKind::DjVu, WriteBookDjvu},
      {"book.tif", TScanKind::Tiff, WriteBookTiff},
  };
  for (const auto& c : cases) {
    // Made once for its three formats, so that they differ in nothing but the file they are kept
    // in.
    const TPrintedBook book = PrintedBook(c.kind);
    for (const auto& format : formats) {
      SCOPED_TRACE(std::string(c.label) + ", " + format.file);
      const QString path = folder.filePath(format.file);
      ASSERT_TRUE(format.write(book, path));
      const std::optional<TBookPages> reading = ReadingOf(path, format.kind);
      // Has to stop the test on failure, because the lines below dereference the reading.
      ASSERT_TRUE(reading.has_value());
      // The resolution the book was made with is the one expected back, 600 or 300 dpi, whatever
      // the format.
      EXPECT_EQ(reading->dpi, c.kind.dpi);
      EXPECT_EQ(reading->colour, c.colour);
    }
  }
}

}  // namespace
