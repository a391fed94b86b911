/*
 * Checks the Latin spelling of Russian text through whole words, the full alphabet, text that must
 * stay as it is, and one very long input. Letters outside the Russian alphabet, such as Ukrainian
 * or accented ones, are expected back unchanged, and so are invalid bytes.
 */
#include "Transliterate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TransliterateTest, TurnsRussianLettersAndColonsIntoLatinText) {
  // A capital that becomes several letters raises just the first: "ЖУК" gives "ZhUK". A colon
  // becomes two dots.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Щука", "Shchuka"},
      {"ЖУК", "ZhUK"},
      {"Объём", "Ob~yom"},
      {"Пьеса", "P'esa"},
      {"Этаж", "E'tazh"},
      {"Хаос", "Xaos"},
      {"Цой", "Coj"},
      {"Физика: курс", "Fizika.. kurs"},
      {"Physics: a course", "Physics.. a course"},
      {"Ё", "Yo"},
      {"ё", "yo"},
      {"Їжак", "Їzhak"},
      {"ЄєІіЇїҐґЎў", "ЄєІіЇїҐґЎў"},
      {"Ça ß ł ñ 😀", "Ça ß ł ñ 😀"},
      {"\xD0\xFF:", "\xD0\xFF.."},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Transliterate(input), expected) << input;
  }
}

TEST(TransliterateTest, CoversTheWholeAlphabetInBothCases) {
  // Near the end, "~Y'E'" is four letters: Ъ is ~, Ы is Y, Ь is ' and Э is E'.
  EXPECT_EQ(Transliterate("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
            "ABVGDEYoZhZIJKLMNOPRSTUFXCChShShch~Y'E'YuYa");
  EXPECT_EQ(Transliterate("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
            "abvgdeyozhzijklmnoprstufxcchshshch~y'e'yuya");
}

TEST(TransliterateTest, KeepsTextWithoutRussianLettersByteForByte) {
  const std::string text = std::string("Plain text, 1987; \t\x01\x7F \xC2\xA0", 23);
  EXPECT_EQ(Transliterate(text), text);
}

TEST(TransliterateTest, GrowsFourfoldOnTheLongestLetter) {
  // 4 << 20 is 4,194,304 letters of two bytes each, so 8 MiB go in and 16 MiB come out.
  const std::size_t count = 4 << 20;
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += "Щ";
  }
  const std::string latin = Transliterate(text);
  ASSERT_EQ(latin.size(), 4 * count);
  EXPECT_EQ(latin.substr(0, 8), "ShchShch");
  EXPECT_EQ(latin.find_first_not_of("Shc"), std::string::npos);
}

}  // namespace
