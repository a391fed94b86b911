/*
 * Checks how text read off a page is mended when letters of one script stand in for those of the
 * other that look the same, and how a page's script is told from its letters. MendLookAlikes is
 * given the script by its caller, while ScriptToldApart works it out or answers None. Both tests
 * run tables of cases, and a failing case is printed with its label.
 */
#include "LookAlikes.h"

#include <gtest/gtest.h>

namespace {

TEST(LookAlikesTest, LettersOfTheOtherScriptBecomeThePagesOwn) {
  struct TCase {
    const char* label;
    const char* text;
    TScript script;
    const char* mended;
  };
  // A 3 goes by what follows it: before a vowel or at a word's end it becomes З (3акон, Ра3),
  // before a consonant or as an initial it becomes Э (3лектродинамика, по3зия). Strokes go by
  // their neighbours: II between initials is the letter П, but after Том it stays a numeral, even
  // with a full stop behind it.
  const TCase cases[] = {
      {"initials and a 3", "P. 3. Гайдамак", TScript::Cyrillic, "Р. Э. Гайдамак"},
      {"Latin inside a Cyrillic word", "OCHOBЫ Teopии", TScript::Cyrillic, "ОСНОВЫ Теории"},
      {"a word of look-alikes alone", "MOCKBA «Наука»", TScript::Cyrillic, "МОСКВА «Наука»"},
      {"3 starting a word", "3акон", TScript::Cyrillic, "Закон"},
      {"3 as Э starting a word", "3лектродинамика", TScript::Cyrillic, "Электродинамика"},
      {"3 inside a word", "обра3ование", TScript::Cyrillic, "образование"},
      {"3 as э inside a word", "по3зия", TScript::Cyrillic, "поэзия"},
      {"3 ending a word", "Ра3 и навсегда", TScript::Cyrillic, "Раз и навсегда"},
      {"a figure stays", "3-е издание, 1986", TScript::Cyrillic, "3-е издание, 1986"},
      {"a Roman numeral stays", "Том XX", TScript::Cyrillic, "Том XX"},
      {"a lone Roman one stays", "Часть I", TScript::Cyrillic, "Часть I"},
      {"П for II", "Часть П", TScript::Cyrillic, "Часть II"},
      {"an initial П stays", "П. Иванов", TScript::Cyrillic, "П. Иванов"},
      {"II for П between initials", "О. II. ШЕВЧУК", TScript::Cyrillic, "О. П. ШЕВЧУК"},
      {"III for Ш before an initial", "III. Т. Гусейн", TScript::Cyrillic, "Ш. Т. Гусейн"},
      {"a numeral ending a sentence stays", "Том II. Электричество", TScript::Cyrillic,
       "Том II. Электричество"},
      {"a Latin name stays", "Издательство Springer", TScript::Cyrillic, "Издательство Springer"},
      {"Cyrillic in a Latin word", "Аcme Рress", TScript::Latin, "Acme Press"},
      {"П for II in a Latin book", "Volume П", TScript::Latin, "Volume II"},
      {"a Cyrillic word on a Latin page stays", "Наука", TScript::Latin, "Наука"},
      {"no 3 rule on a Latin page", "3. Auflage", TScript::Latin, "3. Auflage"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(MendLookAlikes(c.text, c.script), c.mended);
  }
}

TEST(LookAlikesTest, OnlyLettersWithoutALookAlikeTellTheScript) {
  struct TCase {
    const char* label;
    const char* text;
    TScript told;
  };
  // A script is told from twelve letters on, counted with repeats: the twelfth in ЛЯБЖФЦЩЮДГИЛ is
  // a second Л. It must also have more than twice the other's letters, so 12 against the 9 of
  // NRSLWDFGQ gives None. МЕСНАМІК gives None because each of its letters has a Latin twin.
  const TCase cases[] = {
      {"a Cyrillic title page",
       "О. П. ШЕВЧУК, Т. В. БОНДАР\nТЕОРІЯ ЙМОВІРНОСТЕЙ\nПідручник\nЛЬВІВ «СВІТ» 1998",
       TScript::Cyrillic},
      {"a Latin title page", "KARL WEBER\nMECHANIK\nMit 120 Abbildungen", TScript::Latin},
      {"Latin read in small letters", "A theory of widgets and their uses", TScript::Latin},
      {"a title of look-alikes read half in each", "ТЕОРІЯ AMOBIPHOCTEÄ", TScript::None},
      {"a Latin title read in Cyrillic look-alikes", "МЕСНАМІК", TScript::None},
      {"a library's stamp tells too little", "БИБЛИОТЕКА\nИнв. № 4512", TScript::None},
      {"eleven telling letters are too few", "ЛЯБЖФЦЩЮДГИ", TScript::None},
      {"twelve are enough", "ЛЯБЖФЦЩЮДГИЛ", TScript::Cyrillic},
      {"a stamp and a Latin title page",
       "БИБЛИОТЕКА\nИнв. № 4512\nKARL WEBER\nMECHANIK\n"
       "Mit 120 Abbildungen\nLeipzig - Teubner - 1972",
       TScript::Latin},
      {"not more than twice the other's", "ЛЯБЖФЦЩЮДГИЛ NRSLWDFGQ", TScript::None},
      {"digits and marks tell nothing", "1998 — 256 (c)", TScript::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ScriptToldApart(c.text), c.told);
  }
}

}  // namespace
