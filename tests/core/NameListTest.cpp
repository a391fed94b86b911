/*
 * Checks that the names printed on a line are split apart and put in one form: surname first, then
 * the initials joined without blanks. SplitNames does this for a whole line and also tells whether
 * it ended in words for further authors; InNameOrder does it for a single name.
 */
#include "NameList.h"

#include <gtest/gtest.h>

namespace {

TEST(NameListTest, EachNameOfALineComesApartSurnameFirst) {
  struct TCase {
    const char* label;
    const char* text;
    std::vector<std::string> names;
    bool andOthers;
  };
  // A comma may part two names or a surname from its own initials, so the four pieces of Smith, J.
  // K., Brown, A. make two names. Likewise a line break parts two names, but not initials from the
  // surname they wait for. The Polish joining word is a small i, which keeps I. Newton whole.
  const TCase cases[] = {
      {"comma", "А. Н. Колмогоров, А. М. Абрамов", {"Колмогоров А.Н.", "Абрамов А.М."}, false},
      {"and", "J. K. Smith and A. Brown", {"Smith J.K.", "Brown A."}, false},
      {"semicolon, surname first", "Smith J.K.; Brown A.", {"Smith J.K.", "Brown A."}, false},
      {"и", "Е. Г. Лавренёва и О. И. Шубин", {"Лавренёва Е.Г.", "Шубин О.И."}, false},
      {"und", "H. Müller und K. Schulz", {"Müller H.", "Schulz K."}, false},
      {"et", "J.-P. Serre et A. Weil", {"Serre J.-P.", "Weil A."}, false},
      {"i", "J. Kowalski i A. Nowak", {"Kowalski J.", "Nowak A."}, false},
      {"line break", "А. Н. Колмогоров\nА. М. Абрамов", {"Колмогоров А.Н.", "Абрамов А.М."}, false},
      {"comma between surname and initials",
       "Smith, J. K., Brown, A.",
       {"Smith J.K.", "Brown A."},
       false},
      {"initials on a line of their own", "А. Н.\nКолмогоров", {"Колмогоров А.Н."}, false},
      {"the initial I is no joining word", "I. Newton", {"Newton I."}, false},
      {"и др.", "А. Н. Колмогоров, А. М. Абрамов и др.", {"Колмогоров А.Н.", "Абрамов А.М."}, true},
      {"et al.", "J. K. Smith et al.", {"Smith J.K."}, true},
      {"no initials", "Aristoteles", {"Aristoteles"}, false},
      {"three", "A. Brown, B. Clark and C. Davis", {"Brown A.", "Clark B.", "Davis C."}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TNameList list = SplitNames(c.text);
    EXPECT_EQ(list.names, c.names);
    // Words such as et al. must set this flag and not show up in names.
    EXPECT_EQ(list.andOthers, c.andOthers);
  }
}

TEST(NameListTest, ANameGoesInTheConventionsOrderWhicheverWayItIsPrinted) {
  struct TCase {
    const char* label;
    const char* name;
    const char* ordered;
  };
  // A name already in order, or one without initials, comes back unchanged and not as a failure.
  const TCase cases[] = {
      {"initials first", "А. Н. Колмогоров", "Колмогоров А.Н."},
      {"surname first, initials apart", "Колмогоров А. Н.", "Колмогоров А.Н."},
      {"already so", "Smith J.K.", "Smith J.K."},
      {"double surname", "Ж.-П. Серр", "Серр Ж.-П."},
      {"no initials", "Homer", "Homer"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(InNameOrder(c.name), c.ordered);
  }
}

}  // namespace
