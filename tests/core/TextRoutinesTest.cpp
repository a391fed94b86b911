#include "TextRoutines.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct TReplaceCase {
  std::string text;
  std::string oldText;
  std::string newText;
  std::string expected;
};

TEST(ReplaceEveryTest, ReplacesEveryOccurrenceInOneLeftToRightPass) {
  const TReplaceCase cases[] = {
      {"    ", "  ", " ", "  "},  // one pass: four blanks give two
      {"a. b. c", ". ", ".", "a.b.c"},
      {"aaa", "aa", "b", "ba"},          // no overlap
      {"abc", "b", "bb", "abbc"},        // inserted text is not searched again
      {"Abc abc", "a", "x", "Abc xbc"},  // case-sensitive
      {"ЖжЖ", "Ж", "Zh", "ZhжZh"},
      {"", "a", "b", ""},
      {"abc", "", "x", "abc"},
      // Whole characters only: a byte inside a character is no match.
      {"\xC2\xA0", "\xA0", "x", "\xC2\xA0"},
      {"\xC2\xA0", "\xC2", "x", "\xC2\xA0"},
      // An invalid byte is a character of its own and can be replaced.
      {"a\xFF"
       "b",
       "\xFF", "?", "a?b"},
  };
  for (const TReplaceCase& c : cases) {
    EXPECT_EQ(ReplaceEvery(c.text, c.oldText, c.newText), c.expected)
        << "'" << c.text << "' '" << c.oldText << "'";
  }
}

TEST(TrimTextTest, DropsControlCharactersAndBlanksAtBothEndsOnly) {
  EXPECT_EQ(TrimText(std::string(" \t\r\n\x01 a  b \x1F\x20", 12)), "a  b");
  EXPECT_EQ(TrimText(std::string("\0x\0", 3)), "x");
  EXPECT_EQ(TrimText(" \n\t "), "");
  EXPECT_EQ(TrimText(""), "");
  // U+00A0 and everything else from U+0021 up stay.
  EXPECT_EQ(TrimText("\u00A0x\u00A0 "), "\u00A0x\u00A0");
  EXPECT_EQ(TrimText("\xFF "), "\xFF");
}

TEST(EndsWithCharTest, LooksAtTheLastCharacter) {
  EXPECT_TRUE(EndsWithChar("Vol.", U'.'));
  EXPECT_FALSE(EndsWithChar("Vol. ", U'.'));
  EXPECT_FALSE(EndsWithChar("", U'.'));
  EXPECT_TRUE(EndsWithChar("ёж", U'ж'));
  EXPECT_FALSE(EndsWithChar("ёж", U'ё'));
  EXPECT_TRUE(EndsWithChar("\xE2\xC2\xA0", U'\u00A0'));
  EXPECT_FALSE(EndsWithChar("\xED\xA0\x80", 0xD800U));
}

TEST(IntToTextTest, WritesPlainDecimal) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(1987), "1987");
  EXPECT_EQ(IntToText(-5), "-5");
  EXPECT_EQ(IntToText(INT_MAX), "2147483647");
  EXPECT_EQ(IntToText(INT_MIN), "-2147483648");
}

}  // namespace
