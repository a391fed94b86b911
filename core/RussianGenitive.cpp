#include "RussianGenitive.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <optional>

#include "Utf32Text.h"

namespace {

struct TEnding {
  std::u32string_view genitive;  // in small letters
  std::u32string_view nominative;
  bool certain;
};

// The endings of surnames in the genitive, longer ones before the shorter
// ones they end with. One that is not certain keeps the name as printed.
constexpr auto kEndings = std::to_array<TEnding>({
    {U"ского", U"ский", true}, {U"цкого", U"цкий", true}, {U"ького", U"ький", true},
    {U"кого", U"кий", true},   {U"гого", U"гий", true},   {U"хого", U"хий", true},
    {U"ого", U"ый", true},     {U"его", U"ий", true},     {U"овой", U"ова", true},
    {U"евой", U"ева", true},   {U"ёвой", U"ёва", true},   {U"иной", U"ина", true},
    {U"ыной", U"ына", true},   {U"ой", U"", false},       {U"ей", U"", false},
    {U"ова", U"ов", true},     {U"ева", U"ев", true},     {U"ёва", U"ёв", true},
    {U"ина", U"ин", true},     {U"ына", U"ын", true},     {U"ая", U"ай", true},
    {U"ея", U"ей", true},      {U"я", U"ь", true},        {U"а", U"", true},
    {U"ы", U"", false},        {U"и", U"", false},
});

bool IsVowel(char32_t c) {
  return std::u32string_view(U"аеёиоуыэюя").find(c) != std::u32string_view::npos;
}

// The nominative of one word of a surname, or nothing when it cannot be
// told.
std::optional<std::u32string> WordNominative(const std::u32string& word) {
  const std::u32string lowered = Lowered(word);
  for (const TEnding& ending : kEndings) {
    // A bare "а" or "я" ends a genitive only after a consonant.
    const bool bare = ending.genitive == U"а" || ending.genitive == U"я";
    if (lowered.size() <= ending.genitive.size() + 1 || !lowered.ends_with(ending.genitive) ||
        (bare && IsVowel(lowered[lowered.size() - 2]))) {
      continue;
    }
    if (!ending.certain) {
      return std::nullopt;
    }
    const bool capitals = u_isupper(static_cast<UChar32>(word.back()));
    std::u32string nominative = word.substr(0, word.size() - ending.genitive.size());
    for (const char32_t c : ending.nominative) {
      nominative += capitals ? static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))) : c;
    }
    return nominative;
  }
  return word;
}

}  // namespace

TNominative NominativeOf(std::string_view name) {
  const std::u32string codes = ToUtf32(name);
  std::u32string result;
  std::u32string word;
  bool certain = true;
  const auto endWord = [&] {
    if (word.empty()) {
      return;
    }
    const bool letters = std::all_of(word.begin(), word.end(),
                                     [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)); });
    if (letters && word.size() > 1) {
      const std::optional<std::u32string> nominative = WordNominative(word);
      certain = certain && nominative.has_value();
      result += nominative.value_or(word);
    } else {
      result += word;
    }
    word.clear();
  };
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t c = codes[i];
    // A letter before a full stop is an initial; a hyphen joins the parts
    // of a double surname, each in its case.
    if (c == ' ' || c == '-' || c == '.') {
      if (c == '.') {
        word += c;
        result += word;
        word.clear();
        continue;
      }
      endWord();
      result += c;
      continue;
    }
    word += c;
  }
  endWord();
  if (!certain) {
    return {std::string(name), false};
  }
  return {ToUtf8(result), true};
}
