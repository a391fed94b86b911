/*
 * Sorts letters by script with ICU's character data, and settles the script of a whole text by
 * counting its letters one at a time.
 */
#include "Scripts.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

TScript ScriptOf(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  if (!u_isalpha(code)) {
    return TScript::None;
  }
  UErrorCode status = U_ZERO_ERROR;
  switch (uscript_getScript(code, &status)) {
    case USCRIPT_LATIN:
      return TScript::Latin;
    case USCRIPT_CYRILLIC:
      return TScript::Cyrillic;
    default:
      return TScript::None;
  }
}

TScript ScriptOfText(std::u32string_view text) {
  std::size_t latin = 0;
  std::size_t cyrillic = 0;
  for (const char32_t c : text) {
    const TScript script = ScriptOf(c);
    latin += script == TScript::Latin ? 1 : 0;
    cyrillic += script == TScript::Cyrillic ? 1 : 0;
  }
  // Without this check a text of digits or Greek letters, with both counts at 0, would come out as
  // Latin below.
  if (latin == 0 && cyrillic == 0) {
    return TScript::None;
  }
  return cyrillic > latin ? TScript::Cyrillic : TScript::Latin;
}
