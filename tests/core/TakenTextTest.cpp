/*
 * Checks how raw text from a page is cleaned for one field: lines and blanks are tidied first by
 * layout, and characters the field does not accept are dropped and reported by reason.
 */
#include "TakenText.h"

#include <gtest/gtest.h>

#include "BookDescription.h"

namespace {

TEST(TakenTextTest, LinesAreJoinedBrokenWordsMendedAndBlanksRunTogether) {
  struct TCase {
    TTextField field;
    const char* text;
    const char* taken;
  };
  // A title keeps its line breaks, each written as a blank and a newline, while the other fields
  // here become a single line.
  const TCase cases[] = {
      {TTextField::Publisher, "  Acme \t Press  ", "Acme Press"},
      {TTextField::Publisher, "Acme\r\nPress\n\n", "Acme Press"},
      {TTextField::Title, "Grundlagen der\nmathe-\nmatischen Optik",
       "Grundlagen der \nmathematischen Optik"},
      // A hyphen before a capital, or not after a letter, stays.
      {TTextField::Title, "Nord-\nOstsee", "Nord- \nOstsee"},
      {TTextField::Publisher, "Acme\fPress\x0B", "Acme Press"},
      {TTextField::Author1, "Smith\n J. K.", "Smith J. K."},
  };
  for (const TCase& c : cases) {
    const TTakenText taken = TakeText(c.field, c.text, blEnglish);
    EXPECT_EQ(taken.text, c.taken) << c.text;
    EXPECT_TRUE(taken.leftOut.empty()) << c.text;
  }
}

TEST(TakenTextTest, WhatTheFieldRefusesIsLeftOutAndToldOncePerCharacter) {
  const TTakenText latin = TakeText(TTextField::Author1, "Иванов QW И. И. Q", blRussian);
  // Dropping QW leaves blanks on both sides of the gap, which must still run together into one.
  EXPECT_EQ(latin.text, "Иванов И. И.");
  ASSERT_EQ(latin.leftOut.size(), 1U);
  EXPECT_EQ(latin.leftOut[0].first, TKeyRefusal::UseCyrillics);
  EXPECT_EQ(latin.leftOut[0].second, (std::vector<char32_t>{U'Q', U'W'}));

  const TTakenText symbols = TakeText(TTextField::Author1, "Smith (2nd) Ж", blEnglish);
  EXPECT_EQ(symbols.text, "Smith nd");
  ASSERT_EQ(symbols.leftOut.size(), 2U);
  EXPECT_EQ(symbols.leftOut[0].first, TKeyRefusal::BadSymbol);
  // Characters are listed as first met, not sorted: by code the closing bracket would come before
  // the 2.
  EXPECT_EQ(symbols.leftOut[0].second, (std::vector<char32_t>{U'(', U'2', U')'}));
  EXPECT_EQ(symbols.leftOut[1].first, TKeyRefusal::UseLatinLetters);
  EXPECT_EQ(symbols.leftOut[1].second, (std::vector<char32_t>{U'Ж'}));
}

}  // namespace
