/*
 * Checks UkrainianToLatin against pairs of Ukrainian and Latin spellings, first whole names letter
 * by letter, then capitals, apostrophes, hyphens and characters that are not Ukrainian. The result
 * depends on a letter's neighbours as well as on the letter itself: some letters are written
 * differently where a word begins, and both the soft sign and an apostrophe inside a word vanish.
 * The cases are independent of one another, so their order does not matter.
 */
#include "UkrainianLatin.h"

#include <gtest/gtest.h>

namespace {

// The examples the national transliteration gives for each letter.
TEST(UkrainianLatinTest, TheExamplesOfTheNationalTransliteration) {
  struct TCase {
    const char* ukrainian;
    const char* latin;
  };
  // Some rows hold rules that a plain letter table would miss. Єнакієве gives Yenakiieve, with Ye
  // where the word begins and ie within it. Згурський gives Zghurskyi, because з and г taken
  // singly would give zh, which is already what ж gives in Житомир.
  const TCase cases[] = {
      {"Алушта", "Alushta"},
      {"Андрій", "Andrii"},
      {"Борщагівка", "Borshchahivka"},
      {"Борисенко", "Borysenko"},
      {"Вінниця", "Vinnytsia"},
      {"Володимир", "Volodymyr"},
      {"Гадяч", "Hadiach"},
      {"Богдан", "Bohdan"},
      {"Згурський", "Zghurskyi"},
      {"Ґалаґан", "Galagan"},
      {"Ґорґани", "Gorgany"},
      {"Донецьк", "Donetsk"},
      {"Дмитро", "Dmytro"},
      {"Рівне", "Rivne"},
      {"Олег", "Oleh"},
      {"Есмань", "Esman"},
      {"Єнакієве", "Yenakiieve"},
      {"Гаєвич", "Haievych"},
      {"Короп'є", "Koropie"},
      {"Житомир", "Zhytomyr"},
      {"Жанна", "Zhanna"},
      {"Жежелів", "Zhezheliv"},
      {"Закарпаття", "Zakarpattia"},
      {"Казимирчук", "Kazymyrchuk"},
      {"Медвин", "Medvyn"},
      {"Михайленко", "Mykhailenko"},
      {"Іванків", "Ivankiv"},
      {"Іващенко", "Ivashchenko"},
      {"Їжакевич", "Yizhakevych"},
      {"Кадиївка", "Kadyivka"},
      {"Мар'їне", "Marine"},
      {"Йосипівка", "Yosypivka"},
      {"Стрий", "Stryi"},
      {"Олексій", "Oleksii"},
      {"Київ", "Kyiv"},
      {"Лебедин", "Lebedyn"},
      {"Миколаїв", "Mykolaiv"},
      {"Ніжин", "Nizhyn"},
      {"Наталія", "Nataliia"},
      {"Одеса", "Odesa"},
      {"Онищенко", "Onyshchenko"},
      {"Полтава", "Poltava"},
      {"Петро", "Petro"},
      {"Решетилівка", "Reshetylivka"},
      {"Рибчинський", "Rybchynskyi"},
      {"Суми", "Sumy"},
      {"Соломія", "Solomiia"},
      {"Тернопіль", "Ternopil"},
      {"Троць", "Trots"},
      {"Ужгород", "Uzhhorod"},
      {"Уляна", "Uliana"},
      {"Фастів", "Fastiv"},
      {"Філіпчук", "Filipchuk"},
      {"Харків", "Kharkiv"},
      {"Христина", "Khrystyna"},
      {"Біла Церква", "Bila Tserkva"},
      {"Стеценко", "Stetsenko"},
      {"Чернівці", "Chernivtsi"},
      {"Шевченко", "Shevchenko"},
      {"Шостка", "Shostka"},
      {"Кишеньки", "Kyshenky"},
      {"Щербухи", "Shcherbukhy"},
      {"Гоща", "Hoshcha"},
      {"Гаращенко", "Harashchenko"},
      {"Юрій", "Yurii"},
      {"Корюківка", "Koriukivka"},
      {"Яготин", "Yahotyn"},
      {"Ярошенко", "Yaroshenko"},
      {"Костянтин", "Kostiantyn"},
      {"Знам'янка", "Znamianka"},
      {"Феодосія", "Feodosiia"},
      {"Розгон", "Rozghon"},
      {"Згорани", "Zghorany"},
  };
  for (const TCase& c : cases) {
    // Names the input in a failure's message; the trace ends with this turn of the loop.
    SCOPED_TRACE(c.ukrainian);
    EXPECT_EQ(UkrainianToLatin(c.ukrainian), c.latin);
  }
}

TEST(UkrainianLatinTest, CapitalsApostrophesAndOtherCharacters) {
  struct TCase {
    const char* label;
    const char* ukrainian;
    const char* latin;
  };
  // Щ gives SHCH among capitals but Shch in Щербухи, so the case of the letters around it counts.
  // The closing mark in 'Київ' follows a letter and still stays, so an apostrophe is dropped only
  // when letters stand on both sides, as in Знам’янка, where я is then written ia as within a
  // word.
  const TCase cases[] = {
      {"a word in capitals", "ЩЕРБУХИ", "SHCHERBUKHY"},
      {"a capital in a word", "Шевченко Т.Г.", "Shevchenko T.H."},
      {"the typographic apostrophe", "Знам’янка", "Znamianka"},
      {"the modifier apostrophe", "Мар\u02BCїне", "Marine"},
      {"an apostrophe that is a quotation mark stays", "'Київ'", "'Kyiv'"},
      {"a word begins after a hyphen", "Івано-Франківськ", "Ivano-Frankivsk"},
      {"є after a hyphen begins a word", "пів-єдиний", "piv-yedynyi"},
      {"Latin and figures are copied", "Київ 1985, Naukova", "Kyiv 1985, Naukova"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(UkrainianToLatin(c.ukrainian), c.latin);
  }
}

}  // namespace
