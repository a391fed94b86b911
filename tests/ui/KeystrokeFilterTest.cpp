/*
 * Checks FilterKey, which takes a field, a key, the language index and the text of the field
 * before, and returns the key to let through, or 0, with the warnings to show. A table written by
 * hand pins the exact messages and their order, including the rule that a numbered field needs the
 * one before it filled. A sweep over many characters then compares every field with the separate
 * rules of FilterOracle. The last test covers values that are no Unicode character. Each case is
 * one call whose answer is checked on the spot, so cases can be added in any order.
 */
#include "ui/KeystrokeFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utf8.h"
#include "tests/support/FilterOracle.h"

namespace {

using Field = TFilteredField;
using Warnings = std::vector<std::string>;

// Language indexes as FilterKey takes them. Only kRussian selects the Russian rules in the sweep
// below; no language, English and Ukrainian share the other set.
constexpr int kNone = -1;
constexpr int kEnglish = 0;
constexpr int kRussian = 1;
constexpr int kUkrainian = 7;

const std::string kCyrillics = "Use Cyrillics!";
const std::string kLatin = "Use Latin letters!";
const std::string kSymbol = "Do not use this symbol!";

// The first four members are FilterKey's arguments in order. The expected key is not stored, since
// it follows from the warnings: with none the key passes, with one or more it becomes 0.
struct TFilterCase {
  Field field;
  char32_t key;
  int language;
  std::string previous;
  Warnings warnings;
};

// One key can fail two tests: 'q' in Edit2 under Russian with nothing before it gives the
// Cyrillics warning first and the author warning second, and the vectors must match in that order.
TEST(KeystrokeFilterTest, RefusesWithTheWarningsOfEachTestInOrder) {
  const TFilterCase cases[] = {
      {Field::Edit1, U'q', kRussian, "", {kCyrillics}},
      {Field::Edit1, U'ж', kEnglish, "", {kLatin}},
      {Field::Edit1, U'ж', kUkrainian, "", {kLatin}},
      {Field::Memo1, U'Я', kNone, "", {kLatin}},
      {Field::Edit5, U'а', kUkrainian, "", {kLatin}},
      {Field::Edit6, U'ж', kRussian, "", {kLatin}},
      {Field::Edit10, U'ж', kRussian, "", {kLatin}},
      {Field::Memo1, U'<', kRussian, "", {kCyrillics}},
      {Field::Edit10, U'>', kRussian, "", {kLatin}},
      {Field::Edit1, U'7', kEnglish, "", {kSymbol}},
      {Field::Edit7, U'7', kEnglish, "x", {kSymbol}},
      {Field::Edit10, U'7', kEnglish, "", {kSymbol}},
      {Field::Memo1, U'7', kRussian, "", {}},
      {Field::Edit5, U'7', kRussian, "", {}},
      {Field::Edit1, U',', kEnglish, "", {kSymbol}},
      {Field::Memo1, U',', kEnglish, "", {}},
      {Field::Edit10, U'.', kEnglish, "", {kSymbol}},
      {Field::Edit4, U'.', kEnglish, "x", {}},
      {Field::Memo1, U'|', kEnglish, "", {kSymbol}},
      {Field::Edit5, U'|', kEnglish, "", {}},
      {Field::Edit10, U'|', kEnglish, "", {}},
      // The numbered fields: a character test and then the prerequisite.
      {Field::Edit2, U'q', kRussian, "", {kCyrillics, "First write the author number 1!"}},
      {Field::Edit3, U'7', kEnglish, "", {kSymbol, "First write the author number 2!"}},
      {Field::Edit4, U'b', kEnglish, "", {"First write the author number 3!"}},
      {Field::Edit7, U'ж', kRussian, "", {kLatin, "First write the transcription number 1!"}},
      {Field::Edit8, U'x', kRussian, "", {"First write the transcription number 2!"}},
      {Field::Edit9, U'x', kRussian, "", {"First write the transcription number 3!"}},
      // The prerequisite stops every key, control characters and NUL included.
      {Field::Edit2, 8, kEnglish, "", {"First write the author number 1!"}},
      {Field::Edit2, 13, kEnglish, "", {"First write the author number 1!"}},
      {Field::Edit2, 22, kEnglish, "", {"First write the author number 1!"}},
      {Field::Edit2, 0, kEnglish, "", {"First write the author number 1!"}},
      {Field::Edit2, U'a', kEnglish, " ", {}},  // a blank fills the field before
      {Field::Edit2, 8, kEnglish, "Smith", {}},
      // The previous field is read only by the numbered fields.
      {Field::Edit1, U'a', kEnglish, "", {}},
      {Field::Edit6, U'a', kRussian, "", {}},
      {Field::Memo1, 13, kEnglish, "", {}},
      {Field::Edit10, U' ', kEnglish, "", {}},
  };
  for (const TFilterCase& c : cases) {
    const TKeyDecision decision = FilterKey(c.field, c.key, c.language, c.previous);
    // Keys are printed as numbers, because the table holds control characters and NUL.
    const auto where = ::testing::Message() << "field " << static_cast<int>(c.field) << " key "
                                            << static_cast<int>(c.key) << " language " << c.language
                                            << " previous '" << c.previous << "'";
    EXPECT_EQ(decision.warnings, c.warnings) << where;
    // For the NUL row both outcomes are 0, so there only the warning shows the refusal.
    EXPECT_EQ(decision.key, c.warnings.empty() ? c.key : 0) << where;
  }
}

TEST(KeystrokeFilterTest, EveryFieldPassesExactlyTheCharactersItsRulesAllow) {
  std::u32string characters;
  // NUL is left out; the range runs from 1 to 0x7F, control characters included.
  for (char32_t c = 1; c < 0x80U; ++c) {
    characters += c;
  }
  // These are the 64 letters from U+0410 to U+044F. Ё and ё lie outside that range and are added
  // below.
  for (char32_t c = U'А'; c <= U'я'; ++c) {
    characters += c;
  }
  // The rest of the old single-byte Cyrillic page, and letters it lacks.
  characters += U"ЁёЄєІіЇїҐґЎўЂЃЉЊЌЋЏђѓљњќћџЈјЅѕ‚„…†‡€‰‹›‘’“”•–—™\u00A0¤¦§©«¬\u00AD®°±µ¶·№»";
  // The emoji lies above U+FFFF but is still one char32_t, so it is tested as one key.
  characters += U"éßłñ😀";
  const Field fields[] = {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4,
                          Field::Edit6, Field::Edit7, Field::Edit8, Field::Edit9,
                          Field::Memo1, Field::Edit5, Field::Edit10};
  for (const Field field : fields) {
    for (const int language : {kNone, kEnglish, kRussian, kUkrainian}) {
      const bool russianRules = language == kRussian;
      for (const char32_t c : characters) {
        // The field before is never empty here, which keeps the prerequisite warnings out and
        // leaves the character tests alone.
        const TKeyDecision decision = FilterKey(field, c, language, "filled");
        std::string shown;
        AppendUtf8(shown, c);
        const auto where = ::testing::Message() << "field " << static_cast<int>(field) << " key '"
                                                << shown << "' language " << language;
        if (PassesCharacterTests(field, russianRules, c)) {
          EXPECT_TRUE(decision.warnings.empty()) << where;
          EXPECT_EQ(decision.key, c) << where;
        } else {
          // Exactly one warning is expected, even for a character that several rules might refuse.
          EXPECT_EQ(decision.warnings, Warnings{RefusalMessage(field, russianRules, c)}) << where;
          EXPECT_EQ(decision.key, 0U) << where;
        }
      }
    }
  }
}

TEST(KeystrokeFilterTest, KeysThatAreNoCharacterPassEveryCharacterTest) {
  // A lone surrogate, the first value past U+10FFFF, and the largest 32-bit value.
  for (const char32_t key : {0xD800U, 0x110000U, 0xFFFFFFFFU}) {
    // Edit10 has no prerequisite, so the empty previous text adds no warning.
    const TKeyDecision decision = FilterKey(Field::Edit10, key, kRussian, "");
    EXPECT_TRUE(decision.warnings.empty());
    // The key must come back in full: 0x110000 cut to 16 bits would be 0, which means a refusal.
    EXPECT_EQ(decision.key, key);
  }
}

}  // namespace
