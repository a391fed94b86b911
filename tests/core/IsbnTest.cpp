/*
 * Checks the ISBN test on bare digits and the search for ISBNs in printed text, which strips
 * hyphens and blanks.
 */
#include "Isbn.h"

#include <gtest/gtest.h>

namespace {

// For ten digits the weights 10 down to 1 must give a multiple of 11: 5090027277 sums to 187 = 11
// × 17. X counts as ten, in last place only. 1234567890128 has a correct check digit and fails by
// its prefix alone.
TEST(IsbnTest, CheckDigitDecides) {
  const struct {
    const char* label;
    const char* digits;
    bool isbn;
  } cases[] = {
      {"ISBN-10", "5090027277", true},
      {"ISBN-10 ending in X", "080442957X", true},
      {"ISBN-10, wrong check digit", "5090027276", false},
      {"ISBN-13", "9783161484100", true},
      {"ISBN-13, wrong check digit", "9783161484101", false},
      {"thirteen digits not 978 or 979", "1234567890128", false},
      {"X inside", "50900X7275", false},
      {"too short", "509002727", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsIsbn(c.digits), c.isbn) << c.label;
  }
}

TEST(IsbnTest, FoundInPrintedText) {
  const struct {
    const char* label;
    const char* text;
    // In order of first appearance, with repeats dropped even if hyphenated differently.
    std::vector<std::string> isbns;
  } cases[] = {
      {"card", "— 320 с.: ил. — ISBN 5-09-002727-7.", {"5090027277"}},
      {"ISBN-13 with hyphens", "ISBN 978-3-16-148410-0", {"9783161484100"}},
      {"blanks between groups", "ISBN 0 8044 2957 X", {"080442957X"}},
      {"a year beside it", "1990 5-09-002727-7", {"5090027277"}},
      {"two, one repeated",
       "ISBN 5-09-002727-7 (т. 1) ISBN 5090027277 ISBN 978-3-16-148410-0",
       {"5090027277", "9783161484100"}},
      {"wrong check digit", "ISBN 5-09-002727-6", {}},
      {"no ISBN", "Тираж 100 000 экз. Заказ 123.", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsbnsIn(c.text), c.isbns) << c.label;
  }
}

}  // namespace
