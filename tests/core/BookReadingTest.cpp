/*
 * Checks the text form in which a book's recognised pages are passed on: a scan record with dpi
 * and colour, then for each page a record with its number and reader, followed by its lines with
 * box, height and text, all parted by tabs. WriteBookPages cleans and limits what it writes, while
 * ReadBookPages is strict and gives no book at all for text that breaks a rule. The two must
 * therefore keep to the same rules, and LinesOf turns the stored whole numbers into parts of the
 * page.
 */
#include "BookReading.h"

#include <gtest/gtest.h>

namespace {

// A box is left, top, right and bottom, in units of which kWholePage, 65536, make the full page.
// The page numbers 0, 1 and 5 leave a gap, which is allowed as long as they rise.
const TBookPages kBook{
    600,
    TScanColour::Grey,
    {{0, TPageReader::Recognised, {{{10, 20, 30000, 900}, 700, "ТЕОРИЯ ПОЛЯ"}}},
     {1, TPageReader::Failed, {}},
     {5,
      TPageReader::Layer,
      {{{0, 0, kWholePage, kWholePage}, kWholePage, "A"}, {{1, 2, 3, 4}, 0, "Тираж 1000 экз."}}}}};

TEST(BookReadingTest, ABookReadsBackAsWrittenAndIsMadeFitForTheWire) {
  EXPECT_EQ(WriteBookPages(kBook),
            "scan\t600\tgrey\n"
            "page\t0\tocr\nline\t10 20 30000 900 700\tТЕОРИЯ ПОЛЯ\n"
            "page\t1\tfailed\n"
            "page\t5\tlayer\nline\t0 0 65536 65536 65536\tA\nline\t1 2 3 4 0\tТираж 1000 экз.\n");
  EXPECT_EQ(ReadBookPages(WriteBookPages(kBook)), kBook);
  // A dpi of 0 is accepted and gives the same value as a default TBookPages.
  EXPECT_EQ(ReadBookPages("scan\t0\tbitonal\n"), TBookPages{});

  // A line's tabs and breaks become blanks, and an empty line is left out.
  TBookPages messy{300, TScanColour::Colour, {{2, TPageReader::Recognised, {}}}};
  // The first text loses its outer blanks and its inner tab becomes a blank; the second has
  // nothing left. The writer must do this, since the reader refuses a blank at the end and an
  // empty line.
  messy.pages[0].lines = {{{1, 1, 2, 2}, 5, " Курс\tфизики\n"}, {{1, 1, 2, 2}, 5, " \n "}};
  const std::optional<TBookPages> cleaned = ReadBookPages(WriteBookPages(messy));
  ASSERT_TRUE(cleaned);
  ASSERT_EQ(cleaned->pages.size(), 1U);
  ASSERT_EQ(cleaned->pages[0].lines.size(), 1U);
  EXPECT_EQ(cleaned->pages[0].lines[0].text, "Курс физики");

  // Never more than a reply carries, and still a book.
  TBookPages many{300, TScanColour::Bitonal, {{0, TPageReader::Layer, {}}}};
  // 20000 lines of 100 bytes make 2,000,000 bytes of text before any box is written.
  many.pages[0].lines.assign(20000, {{0, 0, 1, 1}, 1, std::string(100, 'w')});
  const std::string written = WriteBookPages(many);
  EXPECT_LE(written.size(), kMostTextBytes);
  // The cut has to fall between whole records: a text without its last line end would be refused.
  EXPECT_TRUE(ReadBookPages(written));

  // The lines as a book's reading takes them: parts of the page.
  const TPageLines lines = LinesOf(kBook.pages[2]);
  ASSERT_EQ(lines.lines.size(), 2U);
  EXPECT_EQ(lines.lines[0].box.width, 1.0);
  EXPECT_EQ(lines.lines[0].height, 1.0);
  EXPECT_DOUBLE_EQ(lines.lines[1].box.top, 2.0 / kWholePage);
  // The height is bottom less top, 4 - 2 = 2 units, and not the stored 4.
  EXPECT_DOUBLE_EQ(lines.lines[1].box.height, 2.0 / kWholePage);
}

TEST(BookReadingTest, TextThatIsNoBookIsRefused) {
  // Limits are tried one step outside: 65537 is one more than the full page. A repeated page
  // number is refused as well as a falling one, so numbers must strictly rise. The byte \xFF never
  // occurs in UTF-8.
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"nothing", ""},
      {"no scan", "page\t0\tocr\n"},
      {"the scan twice", "scan\t300\tgrey\nscan\t300\tgrey\n"},
      {"the scan after a page", "scan\t300\tgrey\npage\t0\tocr\nscan\t300\tgrey\n"},
      {"an unknown colour", "scan\t300\tsepia\n"},
      {"a dpi beyond reason", "scan\t10001\tgrey\n"},
      {"a dpi with a zero before it", "scan\t0300\tgrey\n"},
      {"no line end", "scan\t300\tgrey"},
      {"a line before a page", "scan\t300\tgrey\nline\t1 1 2 2 1\tA\n"},
      {"pages out of order", "scan\t300\tgrey\npage\t2\tocr\npage\t1\tocr\n"},
      {"a page twice", "scan\t300\tgrey\npage\t2\tocr\npage\t2\tocr\n"},
      {"an unknown reader", "scan\t300\tgrey\npage\t0\tguess\n"},
      {"a failed page with a line", "scan\t300\tgrey\npage\t0\tfailed\nline\t1 1 2 2 1\tA\n"},
      {"a box upside down", "scan\t300\tgrey\npage\t0\tocr\nline\t1 5 2 2 1\tA\n"},
      {"a box beyond the page", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 65537 2 1\tA\n"},
      {"a height beyond the page", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 2 2 65537\tA\n"},
      {"four numbers", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 2 2\tA\n"},
      {"an empty line", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 2 2 1\t\n"},
      {"a blank at the end", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 2 2 1\tA \n"},
      {"not UTF-8", "scan\t300\tgrey\npage\t0\tocr\nline\t1 1 2 2 1\t\xFF\n"},
      {"an unknown kind", "scan\t300\tgrey\nword\t1\n"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadBookPages(c.text)) << c.label;
  }
}

}  // namespace
