/*
 * Decides what becomes of each typed character and words the warnings for it. FilterKey runs a
 * chain of mask tests over one shared TKeyDecision, where a refusal sets the key to NUL and adds
 * its reason. KeyWarnings then turns those reasons, in the order they were added, into sentences
 * through KeyRefusalText.
 */
#include "KeystrokeFilter.h"

#include "Languages.h"
#include "MaskTest.h"
#include "Utf8.h"

namespace {

// Each set is a mask of the form "*[...]*", true for a one-character text
// exactly when the character is a member. "<" and ">" are members of both
// letter sets.
constexpr std::string_view kLatinLetters = "*[<a-z><A-Z>]*";
// Both cases are spelled out because MaskTest folds only ASCII letters.
constexpr std::string_view kCyrillicLetters = "*[<а-я><А-Я>]*";

}  // namespace

std::string KeyRefusalText(TTextField field, TKeyRefusal refusal, const TTranslate& translate) {
  switch (refusal) {
    case TKeyRefusal::UseCyrillics:
      return Say(translate, MessageText("KeyRefusal", "Use Cyrillics!"));
    case TKeyRefusal::UseLatinLetters:
      return Say(translate, MessageText("KeyRefusal", "Use Latin letters!"));
    case TKeyRefusal::BadSymbol:
      return Say(translate, MessageText("KeyRefusal", "Do not use this symbol!"));
    case TKeyRefusal::PreviousEmpty:
      break;
  }
  // Only PreviousEmpty gets here, and it needs a field that has a previous one. FilterKey gives
  // this refusal for no other field, so pass the same field that was filtered.
  const TTextField previous = RulesOf(field).previous.value();
  const std::string number = std::to_string(RulesOf(previous).number);
  return previous < TTextField::Transcription1
             ? Say(translate, MessageText("KeyRefusal", "First write the author number %1!"),
                   {number})
             : Say(translate, MessageText("KeyRefusal", "First write the transcription number %1!"),
                   {number});
}

std::vector<std::string> KeyWarnings(TTextField field, const TKeyDecision& decision,
                                     const TTranslate& translate) {
  std::vector<std::string> warnings;
  for (const TKeyRefusal refusal : decision.refusals) {
    warnings.push_back(KeyRefusalText(field, refusal, translate));
  }
  return warnings;
}

TKeyDecision FilterKey(TTextField field, char32_t key, int languageIndex, bool previousEmpty) {
  TKeyDecision decision{key, {}};
  const auto reject = [&decision](TKeyRefusal refusal) {
    decision.key = 0;
    decision.refusals.push_back(refusal);
  };
  // Every test reads the key afresh, so one that follows a rejection sees NUL.
  const auto characterTest = [&](std::string_view set, TKeyRefusal refusal) {
    std::string text;
    AppendUtf8(text, decision.key);
    if (MaskTest(text, set)) {
      reject(refusal);
    }
  };

  const TTextFieldRules& rules = RulesOf(field);
  // Latin letters are refused only when the field follows the language and that language is
  // Cyrillic; every other combination refuses Cyrillic letters.
  if (rules.letters == TLetterRule::Language &&
      LanguageAt(languageIndex).letters == TLetters::Cyrillic) {
    characterTest(kLatinLetters, TKeyRefusal::UseCyrillics);
  } else {
    characterTest(kCyrillicLetters, TKeyRefusal::UseLatinLetters);
  }
  characterTest(rules.symbols, TKeyRefusal::BadSymbol);
  // This does not look at the key, so a character already refused above can earn a second warning
  // here.
  if (rules.previous && previousEmpty) {
    reject(TKeyRefusal::PreviousEmpty);
  }
  return decision;
}
