/*
 * Gives the expected verdict and warning for a typed character, as plain conditions per field that
 * a test can hold against the real filter. PassesCharacterTests decides first; RefusalMessage
 * makes sense just for a character it turned down, given the same field and language.
 * PrerequisiteMessage stands apart and depends on the field alone.
 */
#include "FilterOracle.h"

#include <string_view>

namespace {

bool IsLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// The range runs from U+0410 to U+044F. Ё (U+0401) and ё (U+0451) lie outside it, so they count as
// foreign characters and pass in every field.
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

bool PassesCharacterTests(TTextField field, bool russianRules, char32_t c) {
  // Control characters, DEL, the blank, the characters outside both letter
  // sets and the five symbols no set holds pass everywhere.
  if (c < 0x20U || c == 0x7FU || (c > 0x7FU && !IsRussianBlockLetter(c)) ||
      IsOneOf(c, U" '\"\\-")) {
    return true;
  }
  // The letters of one alphabet alone count here: under Russian rules a Latin "a" fails in a
  // title, otherwise a Russian "а" does.
  const bool languageLetter = russianRules ? IsRussianBlockLetter(c) : IsLatinLetter(c);
  switch (field) {
    case TTextField::Author1:
    case TTextField::Author2:
    case TTextField::Author3:
    case TTextField::Author4:
      return languageLetter || IsOneOf(c, U".;[]{}");
    case TTextField::Transcription1:
    case TTextField::Transcription2:
    case TTextField::Transcription3:
    case TTextField::Transcription4:
      // Transcriptions take Latin letters whatever the language.
      return IsLatinLetter(c) || IsOneOf(c, U".;[]{}");
    case TTextField::Title:
      return languageLetter || IsDigit(c) || IsOneOf(c, U"!()+,.:;=[]^{}");
    case TTextField::Publisher:
      return languageLetter || IsDigit(c) || IsOneOf(c, U",.;[]{|}");
    case TTextField::Topic:
      break;
  }
  // Topics, too, ignore the language, and unlike titles they take no digits.
  return IsLatinLetter(c) || IsOneOf(c, U";[]{|}");
}

std::string RefusalMessage(TTextField field, bool russianRules, char32_t c) {
  // For the fields not listed the language must not matter, so a Russian letter there asks for
  // Latin even in a Russian book.
  const bool languageRules = field == TTextField::Author1 || field == TTextField::Author2 ||
                             field == TTextField::Author3 || field == TTextField::Author4 ||
                             field == TTextField::Title || field == TTextField::Publisher;
  const bool russian = languageRules && russianRules;
  // The angle brackets get the alphabet warning although they are no letters. A digit in an
  // author's name gets the general one.
  if (c == U'<' || c == U'>' || (russian ? IsLatinLetter(c) : IsRussianBlockLetter(c))) {
    return russian ? "Use Cyrillics!" : "Use Latin letters!";
  }
  return "Do not use this symbol!";
}

std::string PrerequisiteMessage(TTextField field) {
  switch (field) {
    case TTextField::Author2:
      return "First write the author number 1!";
    case TTextField::Author3:
      return "First write the author number 2!";
    case TTextField::Author4:
      return "First write the author number 3!";
    case TTextField::Transcription2:
      return "First write the transcription number 1!";
    case TTextField::Transcription3:
      return "First write the transcription number 2!";
    case TTextField::Transcription4:
      return "First write the transcription number 3!";
    // The first author and the first transcription have nothing before them; the title, publisher
    // and topic are not numbered.
    default:
      return "";
  }
}
