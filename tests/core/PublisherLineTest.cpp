/*
 * Checks two readers of a title page's smaller print: ReadPublisherLine takes a publisher and a
 * year out of a line that may also name a city, and EditionIn finds the number of an edition. Both
 * are tried in several languages, but only the first is told the locale. What is not there comes
 * back as an empty publisher, or as nullopt for a number.
 */
#include "PublisherLine.h"

#include <gtest/gtest.h>

#include "EditionNumber.h"

namespace {

TEST(PublisherLineTest, ThePublisherAndTheYearComeApartFromTheCity) {
  struct TCase {
    const char* label;
    const char* text;
    const char* locale;
    const char* publisher;
    std::optional<int> year;
  };
  // Quotes decide how much is kept: beside «Наука» the word Издательство falls away, while an
  // unquoted name keeps it. Marks standing alone between blanks part the line like dots, as in
  // Springer-Verlag ' Berlin ’ 1965. A name in capitals is put in small letters after its first
  // letter, and Москва is dropped even with no mark behind it.
  const TCase cases[] = {
      {"quoted after the city", "Москва «Просвещение» 1986", "ru", "Просвещение", 1986},
      {"abbreviated city", "М.: Наука, 1990", "ru", "Наука", 1990},
      {"dots between", "Издательство «Мир» · Москва · 1979", "ru", "Мир", 1979},
      {"colon and comma", "New York: Acme Press, 1987", "en", "Acme Press", 1987},
      {"dots, Latin", "Berlin · Springer · 1965", "de", "Springer", 1965},
      {"dots OCR read as quotes", "Springer-Verlag ' Berlin ’ 1965", "de", "Springer-Verlag", 1965},
      {"quotes in quotes", "«Издательство «Наука»»", "ru", "Наука", std::nullopt},
      {"capitals", "МОСКВА «ВЫСШАЯ ШКОЛА» 1987", "ru", "Высшая школа", 1987},
      {"unquoted, kept whole", "Издательство Ленинградского университета", "ru",
       "Издательство Ленинградского университета", std::nullopt},
      {"unquoted, Latin", "Verlag Konrad Wittich", "de", "Verlag Konrad Wittich", std::nullopt},
      {"two cities", "М.-Л.: Гостехиздат, 1950 г.", "ru", "Гостехиздат", 1950},
      {"lines", "Москва\n«Наука»\n1990", "ru", "Наука", 1990},
      {"city before, unquoted", "Москва Наука 1990", "ru", "Наука", 1990},
      {"low quotes", "Warszawa: „Wiedza Powszechna”, 1970", "pl", "Wiedza Powszechna", 1970},
      {"straight quotes", "Kyiv \"Naukova dumka\" 1985", "uk", "Naukova dumka", 1985},
      {"a number that is no year", "Издательство 2-й типографии", "ru",
       "Издательство 2-й типографии", std::nullopt},
      {"city and year alone", "Москва 1986", "ru", "", 1986},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TPublisherLine line = ReadPublisherLine(c.text, c.locale);
    EXPECT_EQ(line.publisher, c.publisher);
    EXPECT_EQ(line.year, c.year);
  }
}

TEST(EditionNumberTest, TheEditionStatedGivesItsNumber) {
  struct TCase {
    const char* label;
    const char* text;
    std::optional<int> edition;
  };
  // An edition needs both an ordinal and a word for edition, in either order, and another word may
  // stand between them, as in Dritte, verbesserte Auflage. 1987 has no ordinal ending, and 100th
  // is refused for its size where 12th passes.
  const TCase cases[] = {
      {"Russian words", "Издание второе, переработанное", 2},
      {"Russian figures", "Изд. 2-е", 2},
      {"English words", "Second edition", 2},
      {"English figures", "2nd ed.", 2},
      {"German", "3. Auflage", 3},
      {"German words, one between", "Dritte, verbesserte Auflage", 3},
      {"Polish", "Wydanie drugie", 2},
      {"French", "Deuxième édition", 2},
      {"capitals", "ИЗДАНИЕ ЧЕТВЁРТОЕ", 4},
      {"Ukrainian", "Видання п'яте", 5},
      {"twelfth", "12th edition", 12},
      {"no edition word", "Второе дыхание", std::nullopt},
      {"no ordinal", "Издание Академии наук", std::nullopt},
      {"a year is no ordinal", "Edition 1987", std::nullopt},
      {"out of range", "100th edition", std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(EditionIn(c.text), c.edition);
  }
}

}  // namespace
