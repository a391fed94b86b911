#include "LetterCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each press of Shift+F3 in turn, from the text as it stands.
std::vector<std::u16string> Presses(std::u16string text, const char* locale, bool eachWord,
                                    int count) {
  std::vector<std::u16string> seen;
  for (int i = 0; i < count; ++i) {
    text = NextLetterCase(text, locale, eachWord);
    seen.push_back(text);
  }
  return seen;
}

TEST(LetterCaseTest, EachPressGoesOnToTheNextCase) {
  struct TCase {
    std::u16string text;
    const char* locale;
    bool eachWord;
    std::vector<std::u16string> presses;
  };
  const TCase cases[] = {
      // A title page in capitals: sentence case first.
      {u"ТЕОРИЯ ЧИСЕЛ. ЗАДАЧИ И УПРАЖНЕНИЯ",
       "ru",
       false,
       {u"Теория чисел. Задачи и упражнения", u"теория чисел. задачи и упражнения",
        u"ТЕОРИЯ ЧИСЕЛ. ЗАДАЧИ И УПРАЖНЕНИЯ"}},
      // Typed in mixed case: sentence case first too.
      {u"Theory Of WIDGETS",
       "en",
       false,
       {u"Theory of widgets", u"theory of widgets", u"THEORY OF WIDGETS", u"Theory of widgets"}},
      // A title's line breaks are no ends of sentences.
      {u"ТЕОРИЯ ЧИСЕЛ:\nЗАДАЧИ", "ru", false, {u"Теория чисел:\nзадачи"}},
      // A name: every word of it.
      {u"А. Н. КОЛМОГОРОВ",
       "ru",
       true,
       {u"А. Н. Колмогоров", u"а. н. колмогоров", u"А. Н. КОЛМОГОРОВ"}},
      {u"SMITH J.K., BROWN A.", "en", true, {u"Smith J.K., Brown A."}},
      {u"O'BRIEN JEAN-PAUL", "fr", true, {u"O'Brien Jean-Paul"}},
      // What starts with a digit or a mark: the first letter or digit tells.
      {u"2ND EDITION «WIDGETS»", "en", false, {u"2nd edition «widgets»"}},
      {u"«ТЕОРИЯ»", "ru", false, {u"«Теория»"}},
      // A step that would change nothing is passed over.
      {u"A", "en", false, {u"a", u"A", u"a"}},
      {u"1987", "en", false, {u"1987"}},
      {u"", "en", false, {u""}},
      // Mappings that change the length, by the language's rules.
      {u"straße", "de", false, {u"STRASSE", u"Strasse"}},
      {u"ÉCOLE", "fr", false, {u"École"}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Presses(c.text, c.locale, c.eachWord, static_cast<int>(c.presses.size())), c.presses)
        << std::string(c.locale);
  }
}

TEST(LetterCaseTest, LeavesWhatHasNoCaseAsItIsLoneSurrogatesIncluded) {
  const std::u16string text =
      u"ab\xD800"
      u"cd";
  EXPECT_EQ(NextLetterCase(text, "en", false),
            u"AB\xD800"
            u"CD");
  EXPECT_EQ(NextLetterCase(u"AB\xDC00", "en", false), u"Ab\xDC00");
}

}  // namespace
