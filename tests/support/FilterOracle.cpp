#include "tests/support/FilterOracle.h"

#include <string_view>

namespace {

bool IsLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool IsRussianBlockLetter(char32_t c) {
  return c >= U'А' && c <= U'я';
}
bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsOneOf(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

}  // namespace

bool PassesCharacterTests(TFilteredField field, bool russianRules, char32_t c) {
  // Control characters, DEL, the blank, the characters outside both letter
  // sets and the five symbols no set holds pass everywhere.
  if (c < 0x20U || c == 0x7FU || (c > 0x7FU && !IsRussianBlockLetter(c)) ||
      IsOneOf(c, U" '\"\\-")) {
    return true;
  }
  const bool languageLetter = russianRules ? IsRussianBlockLetter(c) : IsLatinLetter(c);
  switch (field) {
    case TFilteredField::Edit1:
    case TFilteredField::Edit2:
    case TFilteredField::Edit3:
    case TFilteredField::Edit4:
      return languageLetter || IsOneOf(c, U".;[]{}");
    case TFilteredField::Edit6:
    case TFilteredField::Edit7:
    case TFilteredField::Edit8:
    case TFilteredField::Edit9:
      return IsLatinLetter(c) || IsOneOf(c, U".;[]{}");
    case TFilteredField::Memo1:
      return languageLetter || IsDigit(c) || IsOneOf(c, U"!()+,.:;=[]^{}");
    case TFilteredField::Edit5:
      return languageLetter || IsDigit(c) || IsOneOf(c, U",.;[]{|}");
    case TFilteredField::Edit10:
      break;
  }
  return IsLatinLetter(c) || IsOneOf(c, U";[]{|}");
}

std::string RefusalMessage(TFilteredField field, bool russianRules, char32_t c) {
  const bool languageRules = field == TFilteredField::Edit1 || field == TFilteredField::Edit2 ||
                             field == TFilteredField::Edit3 || field == TFilteredField::Edit4 ||
                             field == TFilteredField::Memo1 || field == TFilteredField::Edit5;
  const bool russian = languageRules && russianRules;
  if (c == U'<' || c == U'>' || (russian ? IsLatinLetter(c) : IsRussianBlockLetter(c))) {
    return russian ? "Use Cyrillics!" : "Use Latin letters!";
  }
  return "Do not use this symbol!";
}

std::string PrerequisiteMessage(TFilteredField field) {
  switch (field) {
    case TFilteredField::Edit2:
      return "First write the author number 1!";
    case TFilteredField::Edit3:
      return "First write the author number 2!";
    case TFilteredField::Edit4:
      return "First write the author number 3!";
    case TFilteredField::Edit7:
      return "First write the transcription number 1!";
    case TFilteredField::Edit8:
      return "First write the transcription number 2!";
    case TFilteredField::Edit9:
      return "First write the transcription number 3!";
    default:
      return "";
  }
}
