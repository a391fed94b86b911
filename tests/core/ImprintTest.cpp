/*
 * Checks that ReadImprint recognises the printing details at the end of a book and takes from them
 * the authors' full names, the page count and the print run. Pages that merely share a word with
 * an imprint must give no result.
 */
#include "Imprint.h"

#include <gtest/gtest.h>

namespace {

TEST(ImprintTest, TheImprintAtTheEndGivesNamesPagesAndCopies) {
  const struct {
    const char* label;
    std::vector<std::string> lines;
    std::vector<std::string> names;
    // Worked out from the sheets and the format: 20 sheets at 1/16 give 20 × 16 = 320 pages, and
    // 8,5 at 1/32 give 272. Without a volume there is no count.
    std::optional<int> pages;
    // Blanks group the digits, so "1 000 000" is one number.
    std::optional<long> copies;
  } cases[] = {
      {"Russian, names above",
       {"Андрей Николаевич Колмогоров, Абрам Миронович Абрамов", "АЛГЕБРА И НАЧАЛА АНАЛИЗА",
        "Зав. редакцией Р. А. Хабиб", "Сдано в набор 12.01.89. Подписано в печать 20.06.89.",
        "Формат 60×90 1/16. Бумага офсетная. Объем 20 печ. л. Тираж 1 000 000 экз. Заказ № 123."},
       {"Андрей Николаевич Колмогоров", "Абрам Миронович Абрамов"},
       320,
       1000000},
      {"sheets with a decimal comma",
       {"Подписано к печати 03.02.75. Формат 84x108 1/32. Объём 8,5 печ. л. Тираж 50 000 экз."},
       {},
       272,
       50000},
      {"Ukrainian",
       {"Підписано до друку 12.03.2001. Формат 60х84 1/16. Обсяг 20 друк. арк. Наклад 2000 прим."},
       {},
       320,
       2000},
      {"no volume printed",
       {"Подписано в печать 20.06.89. Тираж 5000 экз."},
       {},
       std::nullopt,
       5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<TImprint> imprint = ReadImprint(c.lines);
    ASSERT_TRUE(imprint);
    EXPECT_EQ(imprint->fullNames, c.names);
    EXPECT_EQ(imprint->pages, c.pages);
    EXPECT_EQ(imprint->copies, c.copies);
  }
}

TEST(ImprintTest, OtherPagesAreNoImprint) {
  const std::vector<std::string> cases[] = {
      {"Оглавление", "Глава 1. Формат данных 3"},
      {"Тираж 5000 экз."},
      {"Contents", "Index 401"},
      {},
  };
  for (const auto& lines : cases) {
    // Calling front() on an empty vector is undefined, and the last row is empty.
    EXPECT_FALSE(ReadImprint(lines)) << (lines.empty() ? "" : lines.front());
  }
}

}  // namespace
