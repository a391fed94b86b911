/*
 * Checks that Roman numerals standing as whole words in a title turn into digits, and that any
 * other text comes back unchanged.
 */
#include "RomanNumerals.h"

#include <gtest/gtest.h>

namespace {

TEST(RomanNumeralsTest, RomanNumeralsOfARussianTitleBecomeDigits) {
  const struct {
    const char* text;
    const char* arabic;
  } cases[] = {
      {"Том II", "Том 2"},
      {"История XIX века", "История 19 века"},
      {"XIX—XX веков", "19—20 веков"},
      {"Часть IV. Оптика", "Часть 4. Оптика"},
      {"MCMXC год", "1990 год"},
      // Not numerals written the usual way, or inside a word.
      {"IIII и IC", "IIII и IC"},
      {"Том IIа", "Том IIа"},
      {"Выпуск 3", "Выпуск 3"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithArabicNumerals(c.text), c.arabic) << c.text;
  }
  EXPECT_EQ(RomanValue("XLII"), 42);
  EXPECT_EQ(RomanValue("ii"), std::nullopt);
  // V may not stand before X to be subtracted, so this is refused rather than read as 5.
  EXPECT_EQ(RomanValue("VX"), std::nullopt);
}

}  // namespace
