/*
 * Checks the text form in which a page's titles, authors and lines of words are passed on: one
 * fact a line, its kind, a tab, then its text, with a box before the words of a line.
 * WritePageInfo cleans and cuts what it is given, while ReadPageInfo is strict and refuses text
 * that breaks the form instead of mending it.
 */
#include "PageInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(PageInfoTest, FactsReadBackAsWrittenAndAreMadeFitForALine) {
  const TPageInfo info{{"Theory of Widgets", "Теория"},
                       {"J. K. Smith"},
                       {{{0, 10, kWholePage, 20}, "Theory of Widgets"}}};
  EXPECT_EQ(WritePageInfo(info),
            "title\tTheory of Widgets\ntitle\tТеория\nauthor\tJ. K. Smith\n"
            "line\t0 10 65536 20\tTheory of Widgets\n");
  EXPECT_EQ(ReadPageInfo(WritePageInfo(info)), info);
  // No text at all is a page without facts, not an error.
  EXPECT_EQ(ReadPageInfo(""), TPageInfo{});

  // Tabs and line breaks become blanks, blanks at either end go, and an
  // empty fact is left out; a long one is cut at a character's start.
  const TPageInfo messy{
      {" Theory\tof\r\nWidgets ", "   "}, {std::string(kMostFactBytes, 'a') + "я"}, {}};
  const std::optional<TPageInfo> cleaned = ReadPageInfo(WritePageInfo(messy));
  ASSERT_TRUE(cleaned);
  // The tab, the carriage return and the line feed each become one blank and runs are not merged,
  // hence the two blanks before Widgets.
  EXPECT_EQ(cleaned->titles, std::vector<std::string>{"Theory of  Widgets"});
  // я takes two bytes and begins just at the limit, so it goes whole and the a's before it stay.
  EXPECT_EQ(cleaned->authors, std::vector<std::string>{std::string(kMostFactBytes, 'a')});

  // Never more than a reply carries.
  TPageInfo many;
  many.lines.assign(2 * kMostFacts, {{0, 0, 1, 1}, std::string(200, 'w')});
  const std::string written = WritePageInfo(many);
  EXPECT_LE(written.size(), kMostTextBytes);
  const std::optional<TPageInfo> read = ReadPageInfo(written);
  ASSERT_TRUE(read);
  EXPECT_LE(read->lines.size(), kMostFacts);
}

TEST(PageInfoTest, TextThatIsNotFactsIsRefused) {
  // Kinds must come in the order title, author, line. A box is left, top, right, bottom: 1 20 3 10
  // is refused because its bottom, 10, lies above its top, 20, and 65537 is one past kWholePage.
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"no line break at the end", "title\tA"},
      {"no tab", "title A\n"},
      {"an unknown kind", "subject\tA\n"},
      {"a title after an author", "author\tA\ntitle\tB\n"},
      {"an author after a line", "line\t1 2 3 4\tA\nauthor\tB\n"},
      {"an empty fact", "title\t\n"},
      {"a blank at an end", "author\tA \n"},
      {"a tab in a fact", "author\tA\tB\n"},
      {"a box with three numbers", "line\t1 2 3\tA\n"},
      {"a box upside down", "line\t1 20 3 10\tA\n"},
      {"a box beyond the page", "line\t0 0 65537 10\tA\n"},
      {"a number with a zero before it", "line\t01 2 3 4\tA\n"},
      {"a line with no words", "line\t1 2 3 4\t\n"},
      {"bytes that are not UTF-8", "title\t\xff\n"},
      {"a title too long", "title\t" + std::string(kMostFactBytes + 1, 'a') + "\n"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadPageInfo(c.text)) << c.label;
  }
}

}  // namespace
