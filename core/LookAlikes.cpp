/*
 * Puts the letters of a word OCR read back into one script, and tells which script a text is in.
 * Mending works on code points: the text is cut into words once, and each word is then mended in
 * place in the shared string, with a look at its neighbours through the word list. Going from the
 * last word to the first keeps the start of each word still to be mended true, though a mend may
 * change a word's length. Telling the script changes nothing and counts just the letters that the
 * pair table lacks.
 */
#include "LookAlikes.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "Utf32Text.h"

namespace {

struct TLookAlike {
  char32_t latin;
  char32_t cyrillic;
};

// Pairs hold for one case at a time: small "y" has a twin here, capital "Y" has none, so a word
// with a "Y" is not turned Cyrillic.
constexpr auto kLookAlikes = std::to_array<TLookAlike>({
    {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'}, {U'E', U'Е'}, {U'H', U'Н'},
    {U'K', U'К'}, {U'M', U'М'}, {U'O', U'О'}, {U'P', U'Р'}, {U'T', U'Т'},
    {U'X', U'Х'}, {U'a', U'а'}, {U'c', U'с'}, {U'e', U'е'}, {U'o', U'о'},
    {U'p', U'р'}, {U'x', U'х'}, {U'y', U'у'}, {U'i', U'і'}, {U'I', U'І'},
});

// How many letters without a look-alike a text needs to tell its script.
constexpr std::size_t kTellingLetters = 12;

// Lone Cyrillic letters that are Roman numerals read wrong.
struct TNumeralLookAlike {
  char32_t cyrillic;
  std::u32string_view numeral;
};
constexpr auto kNumeralLookAlikes =
    std::to_array<TNumeralLookAlike>({{U'П', U"II"}, {U'Ш', U"III"}});

// How a word begins, in small letters after its first letter, when its 3 is
// an "Э": "электрон", "энергия", "эпоха" ...
constexpr auto kEStarts = std::to_array<std::u32string_view>({
    U"к",  U"т",  U"ф",  U"п",  U"с",  U"х",  U"ш",  U"ц",  U"ле", U"ли", U"лл", U"не", U"нц",
    U"нт", U"нз", U"ми", U"мп", U"мб", U"мо", U"ра", U"ро", U"ру", U"рг", U"рм", U"во", U"го",
});

// The letters around a 3 inside a word when it is an "Э": "поэт", "дуэль",
// "аэро" ...
constexpr auto kEInside = std::to_array<std::u32string_view>({U"от", U"оз", U"ут", U"ул", U"ар"});

// `script` is the script wanted, not that of `c`; a letter already in it, or without a twin, gives
// nothing.
std::optional<char32_t> Counterpart(char32_t c, TScript script) {
  for (const TLookAlike& pair : kLookAlikes) {
    if (script == TScript::Cyrillic && c == pair.latin) {
      return pair.cyrillic;
    }
    if (script == TScript::Latin && c == pair.cyrillic) {
      return pair.latin;
    }
  }
  return std::nullopt;
}

// Digits count, so that the 3 of "3емля" stays in one word with the letters that decide it.
bool IsWordCharacter(char32_t c) {
  return u_isalnum(static_cast<UChar32>(c)) != 0;
}

// Looks at the letters used, not their order. A single letter passes just as I, V or X and not
// before a full stop, so a lone "C" or the initial "X." can still become Cyrillic.
bool IsRomanNumeral(std::u32string_view word, bool initial) {
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char32_t c) {
        return std::u32string_view(U"IVXLCDM").find(c) != std::u32string_view::npos;
      })) {
    return false;
  }
  return word.size() > 1 ||
         (!initial && std::u32string_view(U"IVX").find(word[0]) != std::u32string_view::npos);
}

// Whether a 3 at `pos` of `word`, beside its letters, is an "Э".
bool IsE(std::u32string_view word, std::size_t pos) {
  // At the start, "3лектрон" leaves "лектрон", which begins with "ле": an "Э". "3емля" matches no
  // start and gets "З".
  const std::u32string lowered = Lowered(word);
  if (pos == 0) {
    const std::u32string_view next = std::u32string_view(lowered).substr(1);
    return std::any_of(kEStarts.begin(), kEStarts.end(),
                       [next](std::u32string_view start) { return next.starts_with(start); });
  }
  if (pos + 1 >= lowered.size()) {
    return false;
  }
  const std::u32string around{lowered[pos - 1], lowered[pos + 1]};
  // "ар" needs an "о" after it: "а3ро" has an "Э", while "ра3рыв" has the same neighbours and a
  // "з".
  return std::find(kEInside.begin(), kEInside.end(), around) != kEInside.end() &&
         (around != U"ар" || (pos + 2 < lowered.size() && lowered[pos + 2] == U'о'));
}

// Whether a word of two letters at most before a full stop is an initial.
bool IsInitialAt(std::u32string_view text, std::size_t start, std::size_t end) {
  return end - start <= 2 && end < text.size() && text[end] == '.';
}

struct TWord {
  std::size_t start;
  std::size_t end;
};

std::vector<TWord> WordsOf(std::u32string_view text) {
  std::vector<TWord> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsWordCharacter(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsWordCharacter(text[i])) {
      ++i;
    }
    words.push_back({start, i});
  }
  return words;
}

// The order matters: whole-word numeral and initial swaps come first and return at once, since
// they change the length and `letters` views the old text. Look-alikes go before the 3s, so that a
// 3 is judged beside letters already turned Cyrillic.
void MendWord(std::u32string& text, const std::vector<TWord>& words, std::size_t index,
              TScript script, bool pageInScript) {
  const TWord word = words[index];
  const std::u32string_view letters =
      std::u32string_view(text).substr(word.start, word.end - word.start);
  const bool initial = IsInitialAt(text, word.start, word.end);
  std::size_t own = 0;
  std::size_t other = 0;
  std::size_t alike = 0;
  for (const char32_t c : letters) {
    const TScript of = ScriptOf(c);
    own += of == script ? 1 : 0;
    other += of != script && of != TScript::None ? 1 : 0;
    alike += Counterpart(c, script) ? 1 : 0;
  }
  if (letters.size() == 1 && !initial) {
    for (const TNumeralLookAlike& numeral : kNumeralLookAlikes) {
      if (letters[0] == numeral.cyrillic) {
        text.replace(word.start, 1, numeral.numeral);
        return;
      }
    }
  }
  // An initial read as the numeral it looks like ("О. II. Шевчук"), beside
  // another initial, is the letter.
  const auto besideInitial = [&] {
    return (index > 0 && IsInitialAt(text, words[index - 1].start, words[index - 1].end)) ||
           (index + 1 < words.size() &&
            IsInitialAt(text, words[index + 1].start, words[index + 1].end));
  };
  // An initial has two letters at most, so "III" before a full stop passes this looser test alone.
  const bool closed = word.end < text.size() && text[word.end] == '.';
  if (script == TScript::Cyrillic && closed && besideInitial()) {
    for (const TNumeralLookAlike& numeral : kNumeralLookAlikes) {
      if (letters == numeral.numeral) {
        text.replace(word.start, word.end - word.start, 1, numeral.cyrillic);
        return;
      }
    }
  }
  // Without this, "XX" on a Cyrillic page would count as two look-alikes and turn Cyrillic.
  const bool roman = script == TScript::Cyrillic && IsRomanNumeral(letters, initial);
  // Every foreign letter must have a twin: a Cyrillic "М" followed by Latin "OCT" gives own 1,
  // other 3, alike 3 and is mended, while "Windows" gives other 7, alike 2 and stays.
  if (other > 0 && other == alike && !roman && (own > 0 || pageInScript)) {
    for (std::size_t i = word.start; i < word.end; ++i) {
      text[i] = Counterpart(text[i], script).value_or(text[i]);
    }
  }
  if (script != TScript::Cyrillic) {
    return;
  }
  // A 3 as an initial: after initials, or before a Cyrillic name.
  if (letters == U"3" && initial) {
    const bool afterInitial =
        index > 0 && IsInitialAt(text, words[index - 1].start, words[index - 1].end);
    // The next word is mended by now, so a name that began with a Latin look-alike may already
    // count as Cyrillic.
    const bool beforeName =
        index + 1 < words.size() && ScriptOf(text[words[index + 1].start]) == TScript::Cyrillic;
    if (afterInitial || beforeName) {
      text[word.start] = U'Э';
    }
    return;
  }
  // Runs left to right, so a 3 made a letter serves as the neighbour of the next: "а33" becomes
  // "азз".
  for (std::size_t i = word.start; i < word.end; ++i) {
    if (text[i] != '3') {
      continue;
    }
    const bool before = i > word.start && ScriptOf(text[i - 1]) == TScript::Cyrillic;
    const bool after = i + 1 < word.end && ScriptOf(text[i + 1]) == TScript::Cyrillic;
    if (!before && !after) {
      continue;
    }
    const std::u32string_view span =
        std::u32string_view(text).substr(word.start, word.end - word.start);
    const bool e = IsE(span, i - word.start);
    // The case follows the Cyrillic letter before: "ро3а" gives "роза". With none before, as in
    // "3емля", the letter is a capital.
    const bool small = before ? u_islower(static_cast<UChar32>(text[i - 1])) != 0 : false;
    text[i] = e ? (small ? U'э' : U'Э') : (small ? U'з' : U'З');
  }
}

}  // namespace

std::string MendLookAlikes(std::string_view text, TScript script) {
  std::u32string codes = ToUtf32(text);
  if (script == TScript::None) {
    return std::string(text);
  }
  // Taken before any mending, so letters turned by it are no evidence; a single letter of `script`
  // is enough.
  const bool pageInScript = std::any_of(codes.begin(), codes.end(),
                                        [script](char32_t c) { return ScriptOf(c) == script; });
  const std::vector<TWord> words = WordsOf(codes);
  // A numeral read for a letter lengthens the text: the words are mended
  // from the last.
  for (std::size_t i = words.size(); i-- > 0;) {
    MendWord(codes, words, i, script, pageInScript);
  }
  return ToUtf8(codes);
}

TScript ScriptToldApart(std::string_view text) {
  std::size_t latin = 0;
  std::size_t cyrillic = 0;
  for (const char32_t c : ToUtf32(text)) {
    const TScript script = ScriptOf(c);
    const bool alike =
        std::any_of(kLookAlikes.begin(), kLookAlikes.end(),
                    [c](const TLookAlike& pair) { return c == pair.latin || c == pair.cyrillic; });
    latin += script == TScript::Latin && !alike ? 1 : 0;
    cyrillic += script == TScript::Cyrillic && !alike ? 1 : 0;
  }
  const auto tells = [](std::size_t own, std::size_t other) {
    // With 5 letters against them, 12 tell (12 > 10); with 6 they do not. Both scripts can't pass
    // at once, so the order of the tests below is free.
    return own >= kTellingLetters && own > 2 * other;
  };
  return tells(latin, cyrillic)   ? TScript::Latin
         : tells(cyrillic, latin) ? TScript::Cyrillic
                                  : TScript::None;
}
