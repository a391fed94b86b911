#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "TextFields.h"

// Why a typed character was refused.
enum class TKeyRefusal {
  UseCyrillics,     // a Latin letter under the Russian rules
  UseLatinLetters,  // a Cyrillic letter under the Latin rules
  BadSymbol,        // a symbol the field refuses
  PreviousEmpty,    // the field before this numbered one holds no text
};

// What becomes of one typed character: the character left for the field
// (NUL when swallowed) and the refusals to warn of, each after a beep, in
// order.
struct TKeyDecision {
  char32_t key = 0;
  std::vector<TKeyRefusal> refusals;
};

// Decides a character typed into `field`. `key` is a code point, NUL for a key
// already swallowed; `languageIndex` is the language box's selected index (-1
// to 7); `previousEmpty` is whether the field before a numbered field is
// empty, and is not read for the others.
TKeyDecision FilterKey(TTextField field, char32_t key, int languageIndex, bool previousEmpty);

// A refusal as a warning in the reader's language: "Use Cyrillics!", "First
// write the author number 1!" ...
std::string KeyRefusalText(TTextField field, TKeyRefusal refusal, const TTranslate& translate);

// Every refusal of `decision`, as warnings in order.
std::vector<std::string> KeyWarnings(TTextField field, const TKeyDecision& decision,
                                     const TTranslate& translate);
