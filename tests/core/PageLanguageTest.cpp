/*
 * Checks how a book's language is guessed from the text of a page, and whether the script of a
 * text suits a book in a given language. PageLanguage goes by telling letters and common words;
 * ScriptFits sets Cyrillic against Latin.
 */
#include "PageLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(PageLanguageTest, TheLettersAndWordsOfAPageTellItsLanguage) {
  struct TCase {
    const char* label;
    const char* text;
    std::optional<TBookLanguage> language;
  };
  // Letters that tell nothing still give an answer: Smith J.K. falls back to English, and nullopt
  // is left for text without letters. In Издательство Springer Наука 17 Cyrillic letters stand
  // against 8 Latin ones, so the name does not make the page English.
  const TCase cases[] = {
      {"Russian", "Основы теории функций", blRussian},
      {"Ukrainian і", "Основи теорії функцій", blUkrainian},
      {"Ukrainian є", "Наукова думка: Єнакієве", blUkrainian},
      {"Ukrainian ґ", "ҐРУНТИ", blUkrainian},
      {"German letters", "Grundzüge der Mathematik", blGerman},
      {"German words", "Die Theorie und die Praxis", blGerman},
      {"Polish", "Wstęp do teorii liczb", blPolish},
      {"French", "Théorie des fonctions", blFrench},
      {"Spanish", "Introducción a la teoría", blSpanish},
      {"Spanish ñ", "España y sus montañas", blSpanish},
      {"English words", "The Theory of Functions", blEnglish},
      {"nothing tells", "Smith J.K.", blEnglish},
      {"Latin words", "Liber de natura quae est", blLatin},
      {"Cyrillic outweighs a Latin name", "Издательство Springer Наука", blRussian},
      {"no letters", "1986", std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PageLanguage(c.text), c.language);
  }
}

TEST(PageLanguageTest, AScriptFitsTheBooksPage) {
  struct TCase {
    const char* label;
    const char* text;
    TBookLanguage language;
    bool fits;
  };
  // Text without letters speaks against no script, so 1986 fits a Russian book.
  const TCase cases[] = {
      {"Cyrillic, English book", "Колмогоров", blEnglish, false},
      {"Cyrillic, Russian book", "Колмогоров", blRussian, true},
      {"Cyrillic, Ukrainian book", "Київ", blUkrainian, true},
      {"Latin, Russian book", "Smith", blRussian, false},
      {"Latin, Ukrainian book", "Smith", blUkrainian, false},
      {"Latin, German book", "Smith", blGerman, true},
      {"no letters", "1986", blRussian, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ScriptFits(c.text, c.language), c.fits);
  }
}

}  // namespace
