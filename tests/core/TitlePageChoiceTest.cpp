/*
 * Checks which of a book's first pages is chosen as its title page, and how lines with names and
 * years are recognised. The sample pages are shared by both tests, so changing a line in one can
 * affect several rows.
 */
#include "TitlePageChoice.h"

#include <gtest/gtest.h>

#include "BookPages.h"

namespace {

// Has a name and a title but no year, and must not be chosen even when no better page follows.
const TPageLines kCover = PageOf({{"А. Н. КОЛМОГОРОВ", 20}, {"АЛГЕБРА", 48}});
const TPageLines kHalfTitle = PageOf({{"АЛГЕБРА И НАЧАЛА АНАЛИЗА", 14}});
// Holds a name and a year, but the name belongs to a series' editorial board.
const TPageLines kSeries = PageOf({{"Серия «Библиотека учителя»", 12},
                                   {"Редакционная коллегия: акад. А. Н. Колмогоров", 10},
                                   {"1990", 10}});
// A library stamp can also carry a name and a year, here on one line.
const TPageLines kStamp = PageOf({{"БИБЛИОТЕКА", 8}, {"Инв. № 1234", 8}, {"И. И. Иванов 1991", 8}});
const TPageLines kTitle = PageOf({{"А. Н. КОЛМОГОРОВ, А. М. АБРАМОВ", 14},
                                  {"АЛГЕБРА И НАЧАЛА", 30},
                                  {"АНАЛИЗА", 30},
                                  {"МОСКВА «ПРОСВЕЩЕНИЕ» 1990", 12}});
// The catalogue entry repeats names, title and year, so these alone do not make a title page.
const TPageLines kReverse = PageOf({{"УДК 512", 8},
                                    {"ББК 22.14", 8},
                                    {"Колмогоров А. Н. и др. Алгебра. — М., 1990. — 320 с.", 8},
                                    {"ISBN 5-09-002727-7", 8}});
const TPageLines kWestern = PageOf(
    {{"Hans-Jürgen Müller", 14}, {"Theorie der Felder", 28}, {"Springer-Verlag Berlin 1965", 12}});
const TPageLines kEdited =
    PageOf({{"LINEAR WIDGETS", 28}, {"Edited by J. K. Smith", 14}, {"New York 1987", 12}});

TEST(TitlePageChoiceTest, TheTitlePageAmongTheFirstPages) {
  const struct {
    const char* label;
    std::vector<TPageLines> pages;
    // An index into pages, or no value when none of them will do.
    std::optional<std::size_t> title;
  } cases[] = {
      {"first", {kTitle, kReverse}, 0},
      {"after a cover", {kCover, kTitle, kReverse}, 1},
      {"after cover, stamp and half-title", {kCover, kStamp, kHalfTitle, kTitle, kReverse}, 3},
      {"after a series page", {kSeries, kTitle}, 1},
      {"names given in full, above the title", {kHalfTitle, kWestern}, 1},
      {"editors only", {kEdited}, 0},
      {"none", {kCover, kHalfTitle, kReverse, kStamp, kSeries}, std::nullopt},
      {"no pages", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseTitlePage(c.pages), c.title) << c.label;
  }
}

TEST(TitlePageChoiceTest, NameLinesAndYears) {
  EXPECT_EQ(NameLines(kTitle), std::vector<std::size_t>{0});
  EXPECT_EQ(NameLines(kEdited), std::vector<std::size_t>{1});
  EXPECT_EQ(NameLines(kWestern), std::vector<std::size_t>{0});
  // A surname printed with spaced letters counts as a name line even without initials.
  EXPECT_EQ(NameLines(PageOf({{"ТЕОРИЯ", 30}, {"К О Л М О Г О Р О В", 14}})),
            std::vector<std::size_t>{1});
  EXPECT_EQ(YearOnLine("МОСКВА «ПРОСВЕЩЕНИЕ» 1990"), 1990);
  // Four digits are not enough: numbers on an ISBN line, the tail of a classification number and
  // the year within a full date are all passed over.
  EXPECT_EQ(YearOnLine("ISBN 5-09-002727-7 1990"), std::nullopt);
  EXPECT_EQ(YearOnLine("УДК 512.1990"), std::nullopt);
  EXPECT_EQ(YearOnLine("20.06.1989"), std::nullopt);
}

}  // namespace
