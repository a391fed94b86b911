/*
 * Holds TitleProper to a table of title parts, a locale and the one string expected of them. Lines
 * within a part are joined, and the parts that are kept are set apart by a full stop and a space.
 * The locale decides the casing and the numerals: the Russian cases turn TOM II into 2 and XIX
 * into 19, the English and German ones keep II and I. Parts that describe the book leave no trace,
 * so a title can come out empty.
 */
#include "TitleProper.h"

#include <gtest/gtest.h>

namespace {

using TParts = std::vector<std::vector<std::string>>;

TEST(TitleProperTest, TheTitleAsACatalogueCardWritesIt) {
  const struct {
    const char* label;
    TParts parts;
    const char* locale;
    const char* title;
  } cases[] = {
      {"Russian capitals, lines joined",
       {{"ОСНОВНЫЕ ПОНЯТИЯ", "ТЕОРИИ ВЕРОЯТНОСТЕЙ"}},
       "ru",
       "Основные понятия теории вероятностей"},
      {"volume with its own title",
       {{"КУРС ОБЩЕЙ ФИЗИКИ"}, {"ТОМ II"}, {"ЭЛЕКТРИЧЕСТВО И МАГНЕТИЗМ"}},
       "ru",
       "Курс общей физики. Том 2. Электричество и магнетизм"},
      {"Roman century in Russian",
       {{"ИСТОРИЯ ФИЛОСОФИИ XIX ВЕКА"}},
       "ru",
       "История философии 19 века"},
      {"running case kept", {{"Алгебра и начала анализа"}}, "ru", "Алгебра и начала анализа"},
      {"what the book is, left out",
       {{"ЛИНЕЙНАЯ АЛГЕБРА"}, {"Учебное пособие для вузов"}, {"Допущено Министерством"}},
       "ru",
       "Линейная алгебра"},
      {"volumes and translation left out",
       {{"ТЕОРИЯ ЧИСЕЛ"}, {"В трёх томах"}, {"Перевод с английского"}},
       "ru",
       "Теория чисел"},
      {"word broken at a line's end", {{"Электро-", "динамика"}}, "ru", "Электродинамика"},
      {"Ukrainian capitals", {{"ОСНОВИ АЛГЕБРИ"}, {"Навчальний посібник"}}, "uk", "Основи алгебри"},
      {"English title case, numeral kept",
       {{"THEORY OF WIDGETS"}, {"VOLUME II"}},
       "en",
       "Theory of Widgets. Volume II"},
      {"English small words",
       {{"A HISTORY OF THE ART OF WAR IN EUROPE"}},
       "en",
       "A History of the Art of War in Europe"},
      {"English, for whom left out",
       {{"Theory of Widgets"}, {"A textbook for students"}},
       "en",
       "Theory of Widgets"},
      {"German nouns it can tell",
       {{"EINFÜHRUNG IN DIE THEORIE DER FELDER"}, {"Mit 214 Abbildungen"}},
       "de",
       "Einführung in die Theorie der Felder"},
      {"German title part", {{"MECHANIK"}, {"TEIL I"}}, "de", "Mechanik. Teil I"},
      {"nothing but left-out parts", {{"Учебное пособие"}}, "ru", ""},
      {"no parts", {}, "ru", ""},
  };
  for (const auto& c : cases) {
    // The label is needed because two cases expect the same empty title.
    EXPECT_EQ(TitleProper(c.parts, c.locale), c.title) << c.label;
  }
}

}  // namespace
