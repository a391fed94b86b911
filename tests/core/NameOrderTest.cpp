/*
 * Checks two small parsers that answer nothing when the text does not fit: SurnameFirst reorders a
 * name printed initials first, and NumberIn picks a year or a page count out of a longer text.
 */
#include "NameOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(NameOrderTest, InitialsFirstGoAfterTheSurnameJoined) {
  struct TCase {
    const char* name;
    std::optional<std::string> ordered;
  };
  // An initial may have two letters, as in Th., but Abc. with three is not taken for one. A name
  // already surname first gives nullopt, so a caller has to fall back on the name it passed.
  const TCase cases[] = {
      {"А. Н. Колмогоров", "Колмогоров А.Н."},
      {"J. K. Smith", "Smith J.K."},
      {"J.K. Smith", "Smith J.K."},
      {"Ж.-П. Серр", "Серр Ж.-П."},
      {"Th. Mann", "Mann Th."},
      {"A. van der Waals", "van der Waals A."},
      // Already in the convention's order, or no name of that form.
      {"Smith J.K.", std::nullopt},
      {"Колмогоров", std::nullopt},
      {"J. K.", std::nullopt},
      {"Abc. Smith", std::nullopt},
      {"J. K. Smith A.", std::nullopt},
      {"", std::nullopt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SurnameFirst(c.name), c.ordered) << c.name;
  }
}

TEST(NameOrderTest, AYearOrAPageCountIsTheFirstNumberThatCanBeOne) {
  EXPECT_EQ(NumberIn("Москва, Наука, 1987", kYearRange, true), 1987);
  EXPECT_EQ(NumberIn("2-е изд. 1999 г.", kYearRange, true), 1999);
  // 12 and 3000 lie outside the year range and are passed over, so the search goes on to 2001.
  EXPECT_EQ(NumberIn("vol. 12, 3000 BC, 2001", kYearRange, true), 2001);
  EXPECT_EQ(NumberIn("312 с.", kPagesRange, false), 312);
  EXPECT_EQ(NumberIn("0 and 99999 and 480 pages", kPagesRange, false), 480);
  EXPECT_EQ(NumberIn("no number", kPagesRange, false), std::nullopt);
  // Twenty digits do not fit an int; the run is passed over whole, not cut to its first digits.
  EXPECT_EQ(NumberIn("12345678901234567890", kPagesRange, false), std::nullopt);
}

}  // namespace
