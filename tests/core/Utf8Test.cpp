/*
 * Checks UTF-8 decoding, counting and encoding at their edges. The decoder and the counter share
 * one rule: a byte that starts no valid sequence stands alone, so reading goes on at the next
 * byte.
 */
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For an invalid sequence `code` is the value of its first byte and `size` is 1, however many
// bytes follow.
struct TDecodeCase {
  std::string bytes;
  char32_t code;
  std::size_t size;
  bool valid;
};

TEST(Utf8Test, DecodesWellFormedAndRejectsIllFormedSequencesByteByByte) {
  const TDecodeCase cases[] = {
      {"A", U'A', 1, true},
      {"\xD0\x96", U'Ж', 2, true},
      {"\xE2\x82\xAC", U'€', 3, true},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\x80", 0x80, 1, false},              // lone continuation byte
      {"\xC0\xAF", 0xC0, 1, false},          // overlong "/"
      {"\xE0\x80\xAF", 0xE0, 1, false},      // overlong three-byte form
      {"\xED\xA0\x80", 0xED, 1, false},      // surrogate
      {"\xF4\x90\x80\x80", 0xF4, 1, false},  // above U+10FFFF
      {"\xE2\x82", 0xE2, 1, false},          // cut short
      {"\xE2"
       "A",
       0xE2, 1, false},
      {"\xFF", 0xFF, 1, false},
  };
  for (const TDecodeCase& c : cases) {
    const TUtf8Char decoded = DecodeUtf8Char(c.bytes, 0);
    EXPECT_EQ(decoded.code, c.code) << c.bytes;
    EXPECT_EQ(decoded.size, c.size) << c.bytes;
    EXPECT_EQ(decoded.valid, c.valid) << c.bytes;
  }
}

TEST(Utf8Test, CountsCodePointsAndEachInvalidByteOnce) {
  EXPECT_EQ(CountChars(""), 0U);
  EXPECT_EQ(CountChars("Жук é😀"), 6U);
  // The cut sequence counts as two, E2 and 82; with "a" and FF that makes 4.
  EXPECT_EQ(CountChars("\xE2\x82"
                       "a\xFF"),
            4U);
}

TEST(Utf8Test, EncodesScalarValuesAndReplacesTheRest) {
  std::string out;
  for (const char32_t code : {U'z', U'ё', U'€', U'\U0001F600'}) {
    AppendUtf8(out, code);
  }
  EXPECT_EQ(out, "zё€😀");
  out.clear();
  // A surrogate and the first value past U+10FFFF have no UTF-8 form, so each becomes U+FFFD.
  AppendUtf8(out, 0xD800U);
  AppendUtf8(out, 0x110000U);
  EXPECT_EQ(out, "\uFFFD\uFFFD");
}

}  // namespace
