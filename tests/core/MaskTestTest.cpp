/*
 * Checks MaskTest, which says whether a whole text fits a mask of literals, "*", "?" and sets in
 * square brackets. Tables of texts and masks cover matching, the letter sets, NUL, bytes that are
 * not UTF-8 and masks that must throw EMaskException. The last test gives it megabytes of text, so
 * that slow matching shows.
 */
#include "MaskTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TMaskCase {
  std::string text;
  std::string mask;
  bool expected;
};

TEST(MaskTestTest, MatchesWildcardsLiteralsAndSets) {
  // "?" and a set take one whole character, not one byte: "é" is two bytes and fits a single "?".
  // In "[!!]" the first "!" negates and the second is the member, so "!" itself does not fit.
  const TMaskCase cases[] = {
      {"", "", true},
      {"", "*", true},
      {"", "?", false},
      {"abc", "a?c", true},
      {"abc", "a*", true},
      {"abc", "*c", true},
      {"abc", "*b", false},  // the whole text must match
      {"Smith J. K.", "*. *", true},
      {"Smith J.K.", "*. *", false},
      {"a  b", "*  *", true},
      {"a b", "*  *", false},
      {"ABC", "abc", true},  // ASCII letters match in either case
      {"ж", "Ж", false},     // nothing else does
      {"x", "[!a-c]", true},
      {"b", "[!a-c]", false},
      {"!", "[!!]", false},
      {"*", "[*?]", true},
      {"-", "[a-]", true},  // a "-" before "]" is a member
      {"c", "[a-c-e]", true},
      {"e", "[a-c-e]", true},
      {"f", "[a-c-e]", false},
      {"b", "[c-a]", false},  // a backward range holds nothing
      {"]", "]", true},
      {"é", "?", true},
      {"😀", "[😀]", true},
      {"aXbXc", "*X*X*", true},
      {"aXbXc", "*X*X*X*", false},
  };
  for (const TMaskCase& c : cases) {
    EXPECT_EQ(MaskTest(c.text, c.mask), c.expected) << "'" << c.text << "' '" << c.mask << "'";
  }
}

TEST(MaskTestTest, LetterSetsOfTheFiltersHoldTheirMembersOnly) {
  // Inside the set "<" and ">" are plain members, not marks, so they match as the letters do. The
  // stars make it enough for one member to stand anywhere in the text.
  const std::string latin = "*[<a-z><A-Z>]*";
  const std::string cyrillic = "*[<а-я><А-Я>]*";
  for (const char* member : {"q", "Q", "<", ">"}) {
    EXPECT_TRUE(MaskTest(member, latin)) << member;
  }
  for (const char* other : {"Ж", "7", "", " "}) {
    EXPECT_FALSE(MaskTest(other, latin)) << other;
  }
  for (const char* member : {"ж", "Ж", "а", "я", "А", "Я", "<", ">"}) {
    EXPECT_TRUE(MaskTest(member, cyrillic)) << member;
  }
  // These letters have code points outside а-я and А-Я, so the ranges do not reach them.
  for (const char* other : {"Ё", "ё", "Є", "є", "І", "і", "Ї", "ї", "Ґ", "ґ", "Ў", "ў", "q", ""}) {
    EXPECT_FALSE(MaskTest(other, cyrillic)) << other;
  }
}

TEST(MaskTestTest, ReadsTextAndMaskUpToTheirFirstNul) {
  // The text counts as empty, so the set has no character to take, while the empty mask below fits
  // it.
  EXPECT_FALSE(MaskTest(std::string("\0", 1), "*[<a-z><A-Z>]*"));
  EXPECT_TRUE(MaskTest(std::string("\0", 1), ""));
  EXPECT_FALSE(MaskTest(std::string("a\0. b", 5), "*. *"));
  EXPECT_TRUE(MaskTest("abc", std::string("a*\0x", 4)));
}

TEST(MaskTestTest, InvalidBytesOfTheTextMatchOnlyWildcards) {
  EXPECT_TRUE(MaskTest("\xFF", "?"));
  EXPECT_TRUE(MaskTest("a\xFF", "a*"));
  // Not even the same byte in the mask matches, nor a negated set, which would take any valid
  // character but "a".
  EXPECT_FALSE(MaskTest("\xFF", "\xFF"));
  EXPECT_FALSE(MaskTest("\xFF", "[\xFF]"));
  EXPECT_FALSE(MaskTest("\xFF", "[!a]"));
}

TEST(MaskTestTest, RaisesForMasksThatCannotBeRead) {
  // Builds "**a" the given number of times; 30 are accepted and 31 throw.
  const auto starRuns = [](int runs) {
    std::string mask;
    for (int i = 0; i < runs; ++i) {
      mask += "**a";
    }
    return mask;
  };
  // The string with a NUL ends there for the reader, which leaves "[a" without its closing
  // bracket.
  const std::string invalid[] = {
      "[]",         "[!]", "[-a]", "[-]", "[!-a]", "[abc", "a[", "[a-", std::string("[a\0]", 4),
      starRuns(31),
  };
  for (const std::string& mask : invalid) {
    EXPECT_THROW(MaskTest("abc", mask), EMaskException) << mask;
  }
  EXPECT_NO_THROW(MaskTest("abc", starRuns(30)));
}

TEST(MaskTestTest, HandlesMegabytesOfText) {
  // 8 MiB in which every full stop could begin ". ", but only the last one does, once the final
  // byte is a blank.
  std::string text(8 << 20, '.');
  EXPECT_FALSE(MaskTest(text, "*. *"));
  text.back() = ' ';
  EXPECT_TRUE(MaskTest(text, "*. *"));
  // With no "b" to find, trying every place for the "a" would take time with the square of the
  // length.
  EXPECT_FALSE(MaskTest(std::string(1 << 20, 'a'), "*a*b*"));
}

}  // namespace
