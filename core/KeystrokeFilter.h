#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TextFields.h"

// What becomes of one typed character: the character left for the field
// (NUL when swallowed) and the warnings to show, each after a beep, in order.
struct TKeyDecision {
  char32_t key = 0;
  std::vector<std::string> warnings;
};

// Decides a character typed into `field`. `key` is a code point, NUL for a key
// already swallowed; `languageIndex` is the language box's selected index (-1
// to 7); `previousEmpty` is whether the field before a numbered field is
// empty, and is not read for the others.
TKeyDecision FilterKey(TTextField field, char32_t key, int languageIndex, bool previousEmpty);
