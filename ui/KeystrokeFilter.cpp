/*
 * Decides whether a typed character may enter a field, and which warnings to show if not. Each
 * field maps to a rule for letters, a set of refused symbols and perhaps a message for when the
 * field before it is empty. The decision runs these three tests in that order and keeps no state
 * between calls.
 */
#include "ui/KeystrokeFilter.h"

#include "core/MaskTest.h"
#include "core/Utf8.h"

namespace {

// Each set is a mask of the form "*[...]*", true for a one-character text
// exactly when the character is a member. "<" and ">" are members of both
// letter sets.
constexpr std::string_view kLatinLetters = "*[<a-z><A-Z>]*";
constexpr std::string_view kCyrillicLetters = "*[<а-я><А-Я>]*";
// The symbol sets list what is refused, not what is allowed: digits are barred from names and
// topic codes, but not from titles or publishers.
constexpr std::string_view kNameSymbols = "*[<0-9><,()_:*/+^=`&$?!~%#@|>]*";
constexpr std::string_view kTitleSymbols = "*[<_*/`&$?~%#@|>]*";
constexpr std::string_view kPublisherSymbols = "*[<()_:*/+^=`&$?!~%#@>]*";
constexpr std::string_view kTopicSymbols = "*[<0-9>.,<()_:*/+^=`&$?!~%#@>]*";

constexpr std::string_view kUseCyrillics = "Use Cyrillics!";
constexpr std::string_view kUseLatin = "Use Latin letters!";
constexpr std::string_view kBadSymbol = "Do not use this symbol!";

// Language refuses Latin letters when Russian is selected and Cyrillic ones otherwise; AlwaysLatin
// refuses Cyrillic ones whatever the language.
enum class TLetterRule { Language, AlwaysLatin };

struct TFieldRules {
  TLetterRule letters;
  std::string_view symbols;
  std::string_view prerequisiteMessage;  // empty: the field has no prerequisite
};

TFieldRules RulesOf(TFilteredField field) {
  switch (field) {
    case TFilteredField::Edit1:
      return {TLetterRule::Language, kNameSymbols, ""};
    case TFilteredField::Edit2:
      return {TLetterRule::Language, kNameSymbols, "First write the author number 1!"};
    case TFilteredField::Edit3:
      return {TLetterRule::Language, kNameSymbols, "First write the author number 2!"};
    case TFilteredField::Edit4:
      return {TLetterRule::Language, kNameSymbols, "First write the author number 3!"};
    case TFilteredField::Edit6:
      return {TLetterRule::AlwaysLatin, kNameSymbols, ""};
    case TFilteredField::Edit7:
      return {TLetterRule::AlwaysLatin, kNameSymbols, "First write the transcription number 1!"};
    case TFilteredField::Edit8:
      return {TLetterRule::AlwaysLatin, kNameSymbols, "First write the transcription number 2!"};
    case TFilteredField::Edit9:
      return {TLetterRule::AlwaysLatin, kNameSymbols, "First write the transcription number 3!"};
    case TFilteredField::Memo1:
      return {TLetterRule::Language, kTitleSymbols, ""};
    case TFilteredField::Edit5:
      return {TLetterRule::Language, kPublisherSymbols, ""};
    // Handled by the return after the switch, which gives every path a result.
    case TFilteredField::Edit10:
      break;
  }
  return {TLetterRule::AlwaysLatin, kTopicSymbols, ""};
}

}  // namespace

TKeyDecision FilterKey(TFilteredField field, char32_t key, int languageIndex,
                       std::string_view previousText) {
  // Starts as accepted: the key unchanged and no warnings. A rejection clears the key but does not
  // stop the later tests.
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

  const TFieldRules rules = RulesOf(field);
  if (rules.letters == TLetterRule::Language && languageIndex == kRussianLanguageIndex) {
    characterTest(kLatinLetters, kUseCyrillics);
  } else {
    characterTest(kCyrillicLetters, kUseLatin);
  }
  // A letter refused above is NUL by now and belongs to no set, so one character never draws both
  // a letter and a symbol warning.
  characterTest(rules.symbols, kBadSymbol);
  // This test ignores the key, so it can add a second warning. A Latin "q" typed into Edit2 at
  // language index 1, with author 1 empty, gives "Use Cyrillics!" and then "First write the author
  // number 1!".
  if (!rules.prerequisiteMessage.empty() && previousText.empty()) {
    reject(rules.prerequisiteMessage);
  }
  return decision;
}
