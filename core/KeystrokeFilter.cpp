#include "KeystrokeFilter.h"

#include "Languages.h"
#include "MaskTest.h"
#include "Utf8.h"

namespace {

// Each set is a mask of the form "*[...]*", true for a one-character text
// exactly when the character is a member. "<" and ">" are members of both
// letter sets.
constexpr std::string_view kLatinLetters = "*[<a-z><A-Z>]*";
constexpr std::string_view kCyrillicLetters = "*[<а-я><А-Я>]*";

constexpr std::string_view kUseCyrillics = "Use Cyrillics!";
constexpr std::string_view kUseLatin = "Use Latin letters!";
constexpr std::string_view kBadSymbol = "Do not use this symbol!";

}  // namespace

TKeyDecision FilterKey(TTextField field, char32_t key, int languageIndex, bool previousEmpty) {
  TKeyDecision decision{key, {}};
  const auto reject = [&decision](std::string_view message) {
    decision.key = 0;
    decision.warnings.emplace_back(message);
  };
  // Every test reads the key afresh, so one that follows a rejection sees NUL.
  const auto characterTest = [&](std::string_view set, std::string_view message) {
    std::string text;
    AppendUtf8(text, decision.key);
    if (MaskTest(text, set)) {
      reject(message);
    }
  };

  const TTextFieldRules& rules = RulesOf(field);
  if (rules.letters == TLetterRule::Language &&
      LanguageAt(languageIndex).letters == TLetters::Cyrillic) {
    characterTest(kLatinLetters, kUseCyrillics);
  } else {
    characterTest(kCyrillicLetters, kUseLatin);
  }
  characterTest(rules.symbols, kBadSymbol);
  if (rules.previous && previousEmpty) {
    reject(rules.prerequisiteMessage);
  }
  return decision;
}
