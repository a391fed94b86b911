/*
 * Feeds the lines of a printed page to ReadCatalogueCard and checks what it makes of the library
 * card among them. One table holds Russian, Ukrainian, British and German cards and compares the
 * result field by field; the other holds pages without a card and expects an empty optional.
 * Authors come from the heading above the title or, failing that, from the names after the slash.
 * A card may sit on one line or be spread over several, with a word broken between two of them.
 * The rows share no state, so they can be added or reordered freely.
 */
#include "CatalogueCard.h"

#include <gtest/gtest.h>

namespace {

// One page and the card expected from it. The rows fill the members by position, so a member added
// or moved here must be added or moved in each row too.
struct TCardCase {
  const char* label;
  std::vector<std::string> lines;
  // Names stay in the card's own order and lose the mark that closes the heading: "Weber, Karl:"
  // gives "Weber, Karl". The list is empty when only editors follow the slash.
  std::vector<std::string> authors;
  // True for a heading that ends in "и др."; the further names after the slash are then not added
  // to the authors.
  bool andOthers;
  // The title stops before the colon or slash that opens the next part, but a volume such as "Том
  // 2." and its own title stay in it.
  const char* title;
  const char* city;
  // Empty when the card goes straight from the city to the year, as in "М., 1988". Quotation marks
  // and a sub-unit named after them are left out.
  const char* publisher;
  std::optional<int> year;
  // Only the Arabic count is taken: "xiv, 412 p." gives 412 and "[2], 272 с." gives 272. A "5."
  // stands for "S." only after a Roman run, so "VIII, 240 5." gives 240 while a bare "240 5."
  // gives no count.
  std::optional<int> pages;
  std::vector<std::string> isbns;
};

TEST(CatalogueCardTest, ReadsTheCardsFields) {
  const TCardCase cases[] = {
      {"Russian card with codes around it",
       {"Рецензенты: проф. И. И. Иванов", "УДК 512(075.3)", "ББК 22.14я72", "К60",
        "Колмогоров А. Н. и др.",
        "Алгебра и начала анализа: Учеб. для 10—11 кл. сред. шк. / А. Н. Колмогоров, А. М. Абра-",
        "мов, Ю. П. Дудницын и др.; Под ред. А. Н. Колмогорова. — М.: Просвещение, 1990. — 320 с.: "
        "ил. —",
        "ISBN 5-09-002727-7", "© Издательство «Просвещение», 1990"},
       {"Колмогоров А. Н."},
       true,
       "Алгебра и начала анализа",
       "М.",
       "Просвещение",
       1990,
       320,
       {"5090027277"}},
      {"on one line, quoted publisher with a sub-unit",
       {"Савельев И. В. Курс общей физики. Том 2. Электричество и магнетизм: Учеб. пособие. — 2-е "
        "изд. — М.: «Наука». Гл. ред. физ.-мат. лит., 1982. — 496 с."},
       {"Савельев И. В."},
       false,
       "Курс общей физики. Том 2. Электричество и магнетизм",
       "М.",
       "Наука",
       1982,
       496,
       {}},
      {"two authors in the heading",
       {"ББК 22.1",
        "Иванов И. И., Петров П. П. Задачи по алгебре. — Л.: Изд-во ЛГУ, 1975. — [2], 272 с."},
       {"Иванов И. И.", "Петров П. П."},
       false,
       "Задачи по алгебре",
       "Л.",
       "Изд-во ЛГУ",
       1975,
       272,
       {}},
      {"no heading: the names after the slash",
       {"УДК 53", "Сборник задач по физике / А. И. Сидоров, Б. В. Орлов. — М., 1988. — 160 с."},
       {"А. И. Сидоров", "Б. В. Орлов"},
       false,
       "Сборник задач по физике",
       "М.",
       "",
       1988,
       160,
       {}},
      {"editors after the slash are no authors",
       {"УДК 51",
        "Математическая энциклопедия / Под ред. И. М. Виноградова. — М.: Советская энциклопедия, "
        "1977. — 1152 с."},
       {},
       false,
       "Математическая энциклопедия",
       "М.",
       "Советская энциклопедия",
       1977,
       1152,
       {}},
      {"Ukrainian card",
       {"УДК 512", "ББК 22.14",
        "Кравчук М. Основи алгебри: Навч. посіб. — К.: Вища шк., 2001. — 320 с. — ISBN "
        "966-642-020-6"},
       {"Кравчук М."},
       false,
       "Основи алгебри",
       "К.",
       "Вища шк.",
       2001,
       320,
       {}},
      {"British CIP block",
       {"British Library Cataloguing in Publication Data", "Smith, Margaret J.",
        "Theory of widgets / Margaret J. Smith. — 2nd ed. — Oxford : Clarendon Press, 1995. — xiv, "
        "412 p. : ill. ; 24 cm.",
        "ISBN 0-8044-2957-X", "Printed in Great Britain"},
       {"Smith, Margaret J"},
       false,
       "Theory of widgets",
       "Oxford",
       "Clarendon Press",
       1995,
       412,
       {"080442957X"}},
      {"German CIP block",
       {"Die Deutsche Bibliothek – CIP-Einheitsaufnahme", "Müller, Hans-Jürgen:",
        "Theorie der Felder / Hans-Jürgen Müller. – 3. Aufl. – Berlin : Springer, 1965",
        "XII, 318 S."},
       {"Müller, Hans-Jürgen"},
       false,
       "Theorie der Felder",
       "Berlin",
       "Springer",
       1965,
       318,
       {}},
      {"German CIP block, its S. read as 5",
       {"Die Deutsche Bibliothek — CIP-Einheitsaufnahme", "Weber, Karl:",
        "Mechanik / Karl Weber. — Leipzig : Teubner, 1972", "VIII, 240 5.", "ISBN 3-519-02341-5"},
       {"Weber, Karl"},
       false,
       "Mechanik",
       "Leipzig",
       "Teubner",
       1972,
       240,
       {"3519023415"}},
      {"a 5 after a count without a Roman run is no page count",
       {"Weber, Karl:", "Mechanik / Karl Weber. — Leipzig : Teubner, 1972. — 240 5."},
       {"Weber, Karl"},
       false,
       "Mechanik",
       "Leipzig",
       "Teubner",
       1972,
       std::nullopt,
       {}},
  };
  for (const TCardCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<TCatalogueCard> card = ReadCatalogueCard(c.lines);
    // The checks below dereference the optional, so a page without a card has to end the test
    // here; the rows after it are then not run.
    ASSERT_TRUE(card);
    EXPECT_EQ(card->authors, c.authors);
    EXPECT_EQ(card->andOthers, c.andOthers);
    EXPECT_EQ(card->title, c.title);
    EXPECT_EQ(card->city, c.city);
    EXPECT_EQ(card->publisher, c.publisher);
    EXPECT_EQ(card->year, c.year);
    EXPECT_EQ(card->pages, c.pages);
    EXPECT_EQ(card->isbns, c.isbns);
  }
}

TEST(CatalogueCardTest, APageWithoutACardHasNone) {
  const struct {
    const char* label;
    std::vector<std::string> lines;
  } cases[] = {
      {"a title page", {"А. Н. КОЛМОГОРОВ", "ОСНОВНЫЕ ПОНЯТИЯ", "МОСКВА «НАУКА» 1974"}},
      {"copyright alone", {"© Издательство «Наука», 1974", "ISBN 5-09-002727-7"}},
      {"codes with no card", {"УДК 512", "ББК 22.1"}},
      {"no page", {}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadCatalogueCard(c.lines)) << c.label;
  }
}

}  // namespace
