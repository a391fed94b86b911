/*
 * Guesses the language of a text and tells whether its letters suit a book's language.
 * PageLanguage lets the script decide first: no letters give nothing, Cyrillic is settled by its
 * Ukrainian letters, and the rest is weighed by the two tables of signs. ScriptFits compares the
 * script of a text with the one PageScriptOf gives.
 */
#include "PageLanguage.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Utf32Text.h"

namespace {

// Each letter of `letters` is a sign by itself, and each time it occurs in the text it counts
// again.
struct TSign {
  std::u32string_view letters;  // small letters only some languages have
  TBookLanguage language;
};

constexpr auto kLetterSigns = std::to_array<TSign>({
    {U"äöüß", blGerman},
    {U"łąęśźżń", blPolish},
    {U"éèçêàâëîôùœ", blFrench},
    {U"ñáíóú¿¡", blSpanish},
});

// Matched against whole words, so "the" does not count inside "theory".
struct TWordSign {
  std::u32string_view word;
  TBookLanguage language;
};

// Common short words, in small letters; a word of two languages is in
// neither.
constexpr auto kWordSigns = std::to_array<TWordSign>({
    {U"the", blEnglish}, {U"of", blEnglish},   {U"and", blEnglish}, {U"to", blEnglish},
    {U"for", blEnglish}, {U"with", blEnglish}, {U"by", blEnglish},  {U"on", blEnglish},
    {U"der", blGerman},  {U"die", blGerman},   {U"das", blGerman},  {U"und", blGerman},
    {U"von", blGerman},  {U"mit", blGerman},   {U"zur", blGerman},  {U"zum", blGerman},
    {U"ein", blGerman},  {U"eine", blGerman},  {U"le", blFrench},   {U"les", blFrench},
    {U"du", blFrench},   {U"et", blFrench},    {U"pour", blFrench}, {U"une", blFrench},
    {U"sur", blFrench},  {U"avec", blFrench},  {U"el", blSpanish},  {U"los", blSpanish},
    {U"las", blSpanish}, {U"del", blSpanish},  {U"y", blSpanish},   {U"para", blSpanish},
    {U"con", blSpanish}, {U"una", blSpanish},  {U"w", blPolish},    {U"z", blPolish},
    {U"na", blPolish},   {U"dla", blPolish},   {U"oraz", blPolish}, {U"się", blPolish},
    {U"est", blLatin},   {U"ad", blLatin},     {U"cum", blLatin},   {U"quae", blLatin},
    {U"qui", blLatin},   {U"quod", blLatin},   {U"atque", blLatin}, {U"liber", blLatin},
});

constexpr std::u32string_view kUkrainianLetters = U"іїєґ";

// A letter only some languages have weighs more than a common word.
constexpr int kLetterWeight = 3;

}  // namespace

std::optional<TBookLanguage> PageLanguage(std::string_view text) {
  // The tables hold small letters, so the text is lowered once for all the tests below.
  const std::u32string lowered = Lowered(ToUtf32(text));
  const TScript script = ScriptOfText(lowered);
  if (script == TScript::None) {
    return std::nullopt;
  }
  if (script == TScript::Cyrillic) {
    // One such letter is enough, however long the text.
    const bool ukrainian = std::any_of(lowered.begin(), lowered.end(), [](char32_t c) {
      return kUkrainianLetters.find(c) != std::u32string_view::npos;
    });
    return ukrainian ? blUkrainian : blRussian;
  }
  // Indexed by the value of TBookLanguage, so a language put in the tables must have a value below
  // 8.
  std::array<int, 8> weights{};
  for (const char32_t c : lowered) {
    for (const TSign& sign : kLetterSigns) {
      if (sign.letters.find(c) != std::u32string_view::npos) {
        // "Theory of the Möbius band" gives English 2, for "of" and "the", and German 3 for its
        // one "ö", so the answer is German.
        weights[sign.language] += kLetterWeight;
      }
    }
  }
  std::u32string word;
  // An empty word equals no sign, so several characters between two words do no harm.
  const auto endWord = [&] {
    for (const TWordSign& sign : kWordSigns) {
      if (sign.word == word) {
        ++weights[sign.language];
      }
    }
    word.clear();
  };
  for (const char32_t c : lowered) {
    // Whatever is no letter ends a word, an apostrophe too: "l'est" counts as "l" and "est".
    if (u_isalpha(static_cast<UChar32>(c))) {
      word += c;
    } else {
      endWord();
    }
  }
  // The text may end in a letter, and then its last word is still to be counted.
  endWord();
  // Of equal weights std::max_element gives the first, so a tie goes to the language with the
  // lower value. When all are 0 that would be whichever language comes first, hence the separate
  // answer of English.
  const auto most = std::max_element(weights.begin(), weights.end());
  return *most == 0 ? blEnglish : static_cast<TBookLanguage>(most - weights.begin());
}

TScript PageScriptOf(TBookLanguage language) {
  return language == blRussian || language == blUkrainian ? TScript::Cyrillic : TScript::Latin;
}

// A text in a script that is neither Cyrillic nor Latin fits no book, as PageScriptOf gives just
// those two.
bool ScriptFits(std::string_view text, TBookLanguage language) {
  const TScript script = ScriptOfText(ToUtf32(text));
  return script == TScript::None || script == PageScriptOf(language);
}
