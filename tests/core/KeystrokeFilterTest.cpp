/*
 * Checks FilterKey, which decides on one typed character for a field, a language and whether the
 * field before is empty. A decision carries the key to go on with, 0 when refused, and the
 * refusals that KeyWarnings turns into sentences. The first test fixes chosen cases with their
 * exact warnings; the second runs a wide set of characters through the fields and compares each
 * decision with the separate rules in FilterOracle.h. The last covers values that are no Unicode
 * character.
 */
#include "KeystrokeFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FilterOracle.h"
#include "Utf8.h"

namespace {

using Field = TTextField;
using Warnings = std::vector<std::string>;

// Language indexes as FilterKey takes them. Only kRussian calls for Cyrillic letters in the
// author, title and publisher fields; the other three, Ukrainian and no language included, call
// for Latin ones.
constexpr int kNone = -1;
constexpr int kEnglish = 0;
constexpr int kRussian = 1;
constexpr int kUkrainian = 7;

// Compared as whole strings with what KeyWarnings returns, so a change of wording there must be
// made here too.
const std::string kCyrillics = "Use Cyrillics!";
const std::string kLatin = "Use Latin letters!";
const std::string kSymbol = "Do not use this symbol!";

struct TFilterCase {
  Field field;
  char32_t key;
  int language;
  // Text of the field before this one. Only whether it is empty reaches the filter, which is why a
  // single blank is enough to satisfy the prerequisite.
  std::string previous;
  // In the order the tests refuse: the character's warning first, then the prerequisite's. Empty
  // means that the key passes.
  Warnings warnings;
};

TEST(KeystrokeFilterTest, RefusesWithTheWarningsOfEachTestInOrder) {
  // "<" and ">" are treated as letters of the wrong alphabet, whichever is asked for: a Russian
  // title answers "<" with the Cyrillic warning, and the topic answers ">" with the Latin one. A
  // numbered field can give two warnings for one key: "q" in a Russian second author is not
  // Cyrillic, and the first author is still empty.
  const TFilterCase cases[] = {
      {Field::Author1, U'q', kRussian, "", {kCyrillics}},
      {Field::Author1, U'ж', kEnglish, "", {kLatin}},
      {Field::Author1, U'ж', kUkrainian, "", {kLatin}},
      {Field::Title, U'Я', kNone, "", {kLatin}},
      {Field::Publisher, U'а', kUkrainian, "", {kLatin}},
      {Field::Transcription1, U'ж', kRussian, "", {kLatin}},
      {Field::Topic, U'ж', kRussian, "", {kLatin}},
      {Field::Title, U'<', kRussian, "", {kCyrillics}},
      {Field::Topic, U'>', kRussian, "", {kLatin}},
      {Field::Author1, U'7', kEnglish, "", {kSymbol}},
      {Field::Transcription2, U'7', kEnglish, "x", {kSymbol}},
      {Field::Topic, U'7', kEnglish, "", {kSymbol}},
      {Field::Title, U'7', kRussian, "", {}},
      {Field::Publisher, U'7', kRussian, "", {}},
      {Field::Author1, U',', kEnglish, "", {kSymbol}},
      {Field::Title, U',', kEnglish, "", {}},
      {Field::Topic, U'.', kEnglish, "", {kSymbol}},
      {Field::Author4, U'.', kEnglish, "x", {}},
      {Field::Title, U'|', kEnglish, "", {kSymbol}},
      {Field::Publisher, U'|', kEnglish, "", {}},
      {Field::Topic, U'|', kEnglish, "", {}},
      // The numbered fields: a character test and then the prerequisite.
      {Field::Author2, U'q', kRussian, "", {kCyrillics, "First write the author number 1!"}},
      {Field::Author3, U'7', kEnglish, "", {kSymbol, "First write the author number 2!"}},
      {Field::Author4, U'b', kEnglish, "", {"First write the author number 3!"}},
      {Field::Transcription2,
       U'ж',
       kRussian,
       "",
       {kLatin, "First write the transcription number 1!"}},
      {Field::Transcription3, U'x', kRussian, "", {"First write the transcription number 2!"}},
      {Field::Transcription4, U'x', kRussian, "", {"First write the transcription number 3!"}},
      // The prerequisite stops every key, control characters and NUL included.
      {Field::Author2, 8, kEnglish, "", {"First write the author number 1!"}},
      {Field::Author2, 13, kEnglish, "", {"First write the author number 1!"}},
      {Field::Author2, 22, kEnglish, "", {"First write the author number 1!"}},
      {Field::Author2, 0, kEnglish, "", {"First write the author number 1!"}},
      {Field::Author2, U'a', kEnglish, " ", {}},  // a blank fills the field before
      {Field::Author2, 8, kEnglish, "Smith", {}},
      // The previous field is read only by the numbered fields.
      {Field::Author1, U'a', kEnglish, "", {}},
      {Field::Transcription1, U'a', kRussian, "", {}},
      {Field::Title, 13, kEnglish, "", {}},
      {Field::Topic, U' ', kEnglish, "", {}},
  };
  for (const TFilterCase& c : cases) {
    const TKeyDecision decision = FilterKey(c.field, c.key, c.language, c.previous.empty());
    // The key is shown as a number, because control characters and NUL would not be legible in a
    // failure.
    const auto where = ::testing::Message() << "field " << static_cast<int>(c.field) << " key "
                                            << static_cast<int>(c.key) << " language " << c.language
                                            << " previous '" << c.previous << "'";
    EXPECT_EQ(KeyWarnings(c.field, decision, InEnglish), c.warnings) << where;
    // A refused key becomes 0. For the case whose key is already 0 this line cannot tell refusal
    // from passing; the warnings above do.
    EXPECT_EQ(decision.key, c.warnings.empty() ? c.key : 0) << where;
  }
}

TEST(KeystrokeFilterTest, EveryFieldPassesExactlyTheCharactersItsRulesAllow) {
  std::u32string characters;
  // Starts at 1 and takes in the control characters, which the filter must judge like other
  // characters.
  for (char32_t c = 1; c < 0x80U; ++c) {
    characters += c;
  }
  // U+0410 to U+044F without a gap, 64 letters. Ё and ё lie outside this range and are added
  // below.
  for (char32_t c = U'А'; c <= U'я'; ++c) {
    characters += c;
  }
  // The rest of the old single-byte Cyrillic page, and letters it lacks.
  characters += U"ЁёЄєІіЇїҐґЎўЂЃЉЊЌЋЏђѓљњќћџЈјЅѕ‚„…†‡€‰‹›‘’“”•–—™\u00A0¤¦§©«¬\u00AD®°±µ¶·№»";
  characters += U"éßłñ😀";
  const Field fields[] = {Field::Author1,        Field::Author2,        Field::Author3,
                          Field::Author4,        Field::Transcription1, Field::Transcription2,
                          Field::Transcription3, Field::Transcription4, Field::Title,
                          Field::Publisher,      Field::Topic};
  for (const Field field : fields) {
    for (const int language : {kNone, kEnglish, kRussian, kUkrainian}) {
      // The oracle knows two sets of rules only, so the three languages other than Russian must
      // give the same result.
      const bool russianRules = language == kRussian;
      for (const char32_t c : characters) {
        // False says that the field before is filled. The prerequisite thus stays quiet in the
        // numbered fields, and a refusal can come only from the character.
        const TKeyDecision decision = FilterKey(field, c, language, false);
        std::string shown;
        AppendUtf8(shown, c);
        const auto where = ::testing::Message() << "field " << static_cast<int>(field) << " key '"
                                                << shown << "' language " << language;
        if (PassesCharacterTests(field, russianRules, c)) {
          EXPECT_TRUE(decision.refusals.empty()) << where;
          EXPECT_EQ(decision.key, c) << where;
        } else {
          // Exactly one warning is expected, even where a character would break more than one
          // rule.
          EXPECT_EQ(KeyWarnings(field, decision, InEnglish),
                    Warnings{RefusalMessage(field, russianRules, c)})
              << where;
          EXPECT_EQ(decision.key, 0U) << where;
        }
      }
    }
  }
}

TEST(KeystrokeFilterTest, KeysThatAreNoCharacterPassEveryCharacterTest) {
  // A lone surrogate, the first value past the last code point, and the largest 32-bit value.
  for (const char32_t key : {0xD800U, 0x110000U, 0xFFFFFFFFU}) {
    // The field before counts as empty here, but Topic is not a numbered field, so no prerequisite
    // applies and the key comes back unchanged.
    const TKeyDecision decision = FilterKey(Field::Topic, key, kRussian, true);
    EXPECT_TRUE(decision.refusals.empty());
    EXPECT_EQ(decision.key, key);
  }
}

}  // namespace
