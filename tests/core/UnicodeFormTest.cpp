/*
 * Checks ToNfc and IsNfc, which bring text to Unicode's composed form and tell whether it is there
 * already, and then that ComposeName gives one name for both forms of the same letters. ICU serves
 * as the judge for IsNfc over a whole range of characters.
 */
#include "UnicodeForm.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>

#include <string>

#include "ComposeName.h"
#include "Utf8.h"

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

// Most texts are told to be in Form C without ICU; the answer must be ICU's
// for every character of one or two bytes, alone or before one that could
// compose with it or be reordered.
TEST(UnicodeFormTest, TellsFormCAsIcuDoesForEveryCharacterOfTwoBytes) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  // The marks differ in combining class, so both composition and order are tried: an acute
  // followed by a cedilla, U+0301 then U+0327, is out of order and not in Form C.
  const char32_t followers[] = {U'a', U'\u0301', U'\u0306', U'\u0308', U'\u0327', U'\u05B0'};
  // The range starts after the control characters and ends at U+07FF, the last character of two
  // bytes.
  for (char32_t c = 0x20; c < 0x800; ++c) {
    std::string alone;
    AppendUtf8(alone, c);
    for (const char32_t next : followers) {
      std::string text = "x" + alone;
      AppendUtf8(text, next);
      UErrorCode checked = U_ZERO_ERROR;
      const bool normal =
          nfc->isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                                checked) != 0;
      ASSERT_TRUE(U_SUCCESS(checked));
      EXPECT_EQ(IsNfc(std::string_view(text)), normal) << "U+" << std::hex << unsigned{c};
    }
  }
}

TEST(UnicodeFormTest, KeepsInvalidBytesAndNormalisesAroundThem) {
  // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
  // and the letter e is one.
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
  // Starting from a copy leaves the form of the letters as the only difference.
  TBookDescription decomposed = composed;
  decomposed.Authors[0] = "\u0418\u0306орданов \u0415\u0308.";
  decomposed.TitleLines = {"\u0415\u0308ж и cafe\u0301"};
  decomposed.Publisher = "Мо\u0438\u0306";
  EXPECT_EQ(ComposeName(decomposed), ComposeName(composed));
  // Fixes the name itself, since two equally wrong names would also pass the comparison above.
  EXPECT_EQ(ComposeName(decomposed), "Jordanov Yo. Yozh i café (Moj)(ru)");
}

}  // namespace
