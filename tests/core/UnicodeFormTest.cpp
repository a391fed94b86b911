/*
 * Checks that letters written as a base and a combining mark become single composed characters,
 * first in ToNfc and IsNfc alone and then through ComposeName, where both spellings must lead to
 * one book name.
 */
#include "UnicodeForm.h"

#include <gtest/gtest.h>

#include "ComposeName.h"

namespace {

TEST(UnicodeFormTest, DecomposedLettersComposeLikeTheirComposedForms) {
  struct TCase {
    const char* decomposed;
    const char* composed;
  };
  const TCase cases[] = {
      {"\u0418\u0306", "Й"}, {"\u0438\u0306", "й"},
      {"\u0415\u0308", "Ё"}, {"\u0435\u0308", "ё"},
      {"e\u0301", "é"},      {"Ко\u0438\u0306ка", "Койка"},
      {"abc", "abc"},        {"", ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ToNfc(c.decomposed), c.composed) << c.composed;
    EXPECT_TRUE(IsNfc(std::string_view(c.composed))) << c.composed;
  }
  EXPECT_FALSE(IsNfc(std::string_view("\u0418\u0306")));
}

TEST(UnicodeFormTest, KeepsInvalidBytesAndNormalisesAroundThem) {
  // The literals are split because a hex escape takes in every hex digit after it, and "e" is one.
  EXPECT_EQ(ToNfc("\xFF"
                  "e\u0301\xC0\u0418\u0306"),
            "\xFF"
            "é\xC0Й");
}

TEST(UnicodeFormTest, DecomposedAndComposedInputGiveTheSameName) {
  TBookDescription composed;
  composed.Language = blRussian;
  composed.Authors[0] = "Йорданов Ё.";
  composed.TitleLines = {"Ёж и café"};
  composed.Publisher = "Мой";
  // Copying first leaves the spelling of the three texts as the sole difference.
  TBookDescription decomposed = composed;
  decomposed.Authors[0] = "\u0418\u0306орданов \u0415\u0308.";
  decomposed.TitleLines = {"\u0415\u0308ж и cafe\u0301"};
  decomposed.Publisher = "Мо\u0438\u0306";
  EXPECT_EQ(ComposeName(decomposed), ComposeName(composed));
  // The fixed text is needed too, since two equally wrong names would pass the comparison above.
  EXPECT_EQ(ComposeName(decomposed), "Jordanov Yo. Yozh i café (Moj)(ru)");
}

}  // namespace
