/*
 * Checks that CatalogueName turns a name as printed into surname first, then initials closed up
 * without blanks. Ranks and degrees are dropped on either side of the name, given names shrink to
 * initials, and a surname in capitals or spaced-out letters is set back to ordinary case.
 */
#include "CatalogueName.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogueNameTest, APrintedNameAsACataloguerTypesIt) {
  const struct {
    const char* label;
    const char* printed;
    // The language steers the change of case: under Turkish rules "AYDIN" becomes "Aydın" with a
    // dotless ı, where English rules would give "Aydin".
    const char* locale;
    // No value when no surname is left, as with initials or a rank alone. A surname without
    // initials is still a name and comes back as it is.
    std::optional<std::string> name;
  } cases[] = {
      {"initials first", "А. Н. Колмогоров", "ru", "Колмогоров А.Н."},
      {"surname in capitals", "А. Н. КОЛМОГОРОВ", "ru", "Колмогоров А.Н."},
      {"surname spaced out", "А. Н. К О Л М О Г О Р О В", "ru", "Колмогоров А.Н."},
      {"double surname in capitals", "Н. А. РИМСКИЙ-КОРСАКОВ", "ru", "Римский-Корсаков Н.А."},
      {"card's order", "Колмогоров А. Н.", "ru", "Колмогоров А.Н."},
      {"given name and patronymic", "Андрей Николаевич Колмогоров", "ru", "Колмогоров А.Н."},
      {"surname, then patronymic", "Колмогоров Андрей Николаевич", "ru", "Колмогоров А.Н."},
      {"Western given name", "Margaret J. Smith", "en", "Smith M.J."},
      {"a small initial, as OCR may read it", "Бондар Т. в.", "uk", "Бондар Т.В."},
      {"an initial of two letters", "Th. Mann", "de", "Mann Th."},
      {"hyphened given name", "Hans-Jürgen Müller", "de", "Müller H.-J."},
      {"CIP heading", "Smith, Margaret J.", "en", "Smith M.J."},
      {"Western, in capitals", "MARGARET J. SMITH", "en", "Smith M.J."},
      {"mixed case kept", "Ronald McDonald", "en", "McDonald R."},
      {"small words before the surname", "A. van der Waals", "en", "van der Waals A."},
      {"Turkish dotted capital", "İ. AYDIN", "tr", "Aydın İ."},
      {"rank", "академик А. Н. Колмогоров", "ru", "Колмогоров А.Н."},
      {"degree and rank", "д-р физ.-мат. наук, проф. А. Н. Колмогоров", "ru", "Колмогоров А.Н."},
      {"Western ranks", "Prof. Dr. Hans-Jürgen Müller", "de", "Müller H.-J."},
      {"degree after", "Margaret J. Smith, Ph.D.", "en", "Smith M.J."},
      {"surname alone", "Колмогоров", "ru", "Колмогоров"},
      {"initials alone", "А. Н.", "ru", std::nullopt},
      {"rank alone", "проф.", "ru", std::nullopt},
      {"empty", "", "ru", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueName(c.printed, c.locale), c.name) << c.label;
  }
}

}  // namespace
