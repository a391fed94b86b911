#pragma once

#include <string>
#include <string_view>
#include <vector>

// The eleven free-text fields that check every typed character.
enum class TFilteredField {
  Edit1,   // author 1
  Edit2,   // author 2, typed into only while author 1 holds text
  Edit3,   // author 3, after author 2
  Edit4,   // author 4, after author 3
  Edit6,   // transcription 1
  Edit7,   // transcription 2, after transcription 1
  Edit8,   // transcription 3, after transcription 2
  Edit9,   // transcription 4, after transcription 3
  Memo1,   // title
  Edit5,   // publisher
  Edit10,  // topic code
};

// What becomes of one typed character: the character left for the field
// (NUL when swallowed) and the warnings to show, each after a beep, in order.
struct TKeyDecision {
  char32_t key = 0;
  std::vector<std::string> warnings;
};

// The language box index that selects the Russian rules; every other index,
// -1 (nothing selected) included, selects the Latin rules.
constexpr int kRussianLanguageIndex = 1;

// Decides a character typed into `field`. `key` is a code point, NUL for a key
// already swallowed; `languageIndex` is the language box's selected index (-1
// to 7); `previousText` is the text of the field before a numbered field and
// is not read for the others.
TKeyDecision FilterKey(TFilteredField field, char32_t key, int languageIndex,
                       std::string_view previousText);
