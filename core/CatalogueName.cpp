#include "CatalogueName.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "NameOrder.h"

namespace {

using icu::UnicodeString;

// Ranks, titles and degrees, in small letters, a comma after them aside.
constexpr auto kRanks = std::to_array<std::string_view>({
    "академик",  "акад.",     "член-корреспондент",
    "чл.-корр.", "профессор", "проф.",
    "доцент",    "доц.",      "prof.",
    "professor", "dr.",       "ph.d.",
    "phd",       "d.sc.",     "sc.d.",
    "m.d.",      "dr.-ing.",  "dipl.-ing.",
    "dr.h.c.",   "sir",       "mr.",
    "mrs.",      "ms.",       "ing.",
    "академік",  "доктор",    "кандидат",
    "д-р",       "канд.",     "prof",
    "dr",        "habil.",    "rer.",
    "nat.",      "phil.",     "jr.",
});

// The words that open a degree, which runs to the word for science.
constexpr auto kDegreeStarts =
    std::to_array<std::string_view>({"д-р", "доктор", "канд.", "кандидат", "к."});
constexpr auto kDegreeEnds = std::to_array<std::string_view>({"наук", "наук,"});

// The endings of Russian and Ukrainian patronymics.
constexpr auto kPatronymicEndings = std::to_array<std::string_view>(
    {"вич", "вна", "ична", "инична", "ич", "івна", "ївна", "йович"});

std::string Utf8(const UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string Lowered(const UnicodeString& word) {
  UnicodeString lower = word;
  return Utf8(lower.toLower(icu::Locale::getRoot()));
}

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

bool IsLetter(UChar32 c) {
  return u_isalpha(c) != 0;
}

// Whether `word` is initials, as NameOrder tells them.
bool Initials(const UnicodeString& word) {
  std::u32string letters(static_cast<std::size_t>(word.countChar32()), U'\0');
  UErrorCode error = U_ZERO_ERROR;
  word.toUTF32(reinterpret_cast<UChar32*>(letters.data()), static_cast<int32_t>(letters.size()),
               error);
  return U_SUCCESS(error) && AreInitials(letters);
}

// The initials of a given name; initials printed are kept, each with its
// first letter a capital ("v." as OCR may read a small "В." is "V.").
UnicodeString InitialsOf(const UnicodeString& given) {
  if (Initials(given)) {
    UnicodeString capitals;
    bool first = true;
    for (int32_t i = 0; i < given.length(); i = given.moveIndex32(i, 1)) {
      const UChar32 c = given.char32At(i);
      capitals.append(first && IsLetter(c) ? static_cast<UChar32>(u_toupper(c)) : c);
      first = !IsLetter(c);
    }
    return capitals;
  }
  UnicodeString initials;
  bool start = true;
  for (int32_t i = 0; i < given.length(); i = given.moveIndex32(i, 1)) {
    const UChar32 c = given.char32At(i);
    if (start && IsLetter(c)) {
      initials.append(static_cast<UChar32>(u_toupper(c))).append(u'.');
      start = false;
    } else if (c == '-') {
      initials.append(u'-');
      start = true;
    }
  }
  return initials;
}

// A word in capitals, of more than one letter, in running case: its first
// letter and each one after a hyphen or an apostrophe a capital.
UnicodeString RunningCase(const UnicodeString& word, const icu::Locale& locale) {
  bool lower = false;
  int letters = 0;
  for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
    const UChar32 c = word.char32At(i);
    letters += IsLetter(c) ? 1 : 0;
    lower = lower || u_islower(c) != 0;
  }
  if (lower || letters < 2) {
    return word;
  }
  UnicodeString running = word;
  running.toLower(locale);
  bool start = true;
  UnicodeString out;
  for (int32_t i = 0; i < running.length(); i = running.moveIndex32(i, 1)) {
    const UChar32 c = running.char32At(i);
    out.append(start && IsLetter(c) ? static_cast<UChar32>(u_toupper(c)) : c);
    start = c == '-' || c == '\'' || c == 0x2019;
  }
  return out;
}

bool IsPatronymic(const UnicodeString& word) {
  const std::string lower = Lowered(word);
  return std::any_of(kPatronymicEndings.begin(), kPatronymicEndings.end(),
                     [&lower](std::string_view ending) { return lower.ends_with(ending); });
}

// The words of `printed`, ranks and degrees left out, letter-spaced words
// closed up.
std::vector<UnicodeString> NameWords(std::string_view printed, bool& surnameFirst) {
  std::vector<UnicodeString> words;
  UnicodeString word;
  const UnicodeString text = UnicodeString::fromUTF8(printed);
  const auto end = [&words, &word] {
    if (!word.isEmpty()) {
      words.push_back(word);
      word.remove();
    }
  };
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_isUWhiteSpace(c) != 0) {
      end();
    } else {
      word.append(c);
    }
  }
  end();
  std::vector<UnicodeString> kept;
  bool inDegree = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    UnicodeString each = words[i];
    const bool comma = each.endsWith(UnicodeString(u","));
    if (comma) {
      each.truncate(each.length() - 1);
    }
    const std::string lower = Lowered(each);
    if (IsOneOf(kDegreeStarts, lower)) {
      inDegree = true;
    }
    if (inDegree) {
      inDegree = !IsOneOf(kDegreeEnds, lower);
      continue;
    }
    if (each.isEmpty() || IsOneOf(kRanks, lower)) {
      continue;
    }
    // A run of three or more letters standing alone is one word spaced out.
    std::size_t run = i;
    while (run < words.size() && words[run].countChar32() == 1 &&
           IsLetter(words[run].char32At(0))) {
      ++run;
    }
    if (run - i >= 3) {
      UnicodeString closed;
      for (std::size_t j = i; j < run; ++j) {
        closed += words[j];
      }
      kept.push_back(closed);
      i = run - 1;
      continue;
    }
    kept.push_back(each);
    // "Smith, Margaret J.": a comma after the first word.
    surnameFirst = surnameFirst || (comma && kept.size() == 1);
  }
  return kept;
}

bool StartsSmall(const UnicodeString& word) {
  return u_islower(word.char32At(0)) != 0;
}

}  // namespace

std::optional<std::string> CatalogueName(std::string_view printed, std::string_view locale) {
  bool surnameFirst = false;
  std::vector<UnicodeString> words = NameWords(printed, surnameFirst);
  const auto full = [](const UnicodeString& word) { return !Initials(word); };
  if (std::none_of(words.begin(), words.end(), full)) {
    return std::nullopt;
  }
  // A full word first and initials after it, or a patronymic last: the
  // surname is printed first.
  surnameFirst = surnameFirst || (words.size() >= 2 && full(words.front()) &&
                                  std::all_of(words.begin() + 1, words.end(), Initials));
  surnameFirst =
      surnameFirst || (words.size() == 3 && IsPatronymic(words[2]) && !IsPatronymic(words[1]));
  UnicodeString surname;
  std::vector<UnicodeString> given;
  if (surnameFirst) {
    surname = words.front();
    given.assign(words.begin() + 1, words.end());
  } else {
    // The surname is the last full word, with the small words before it.
    std::size_t first = words.size() - 1;
    while (first > 0 && !full(words[first])) {
      --first;
    }
    std::size_t last = first;
    while (first > 0 && StartsSmall(words[first - 1]) && full(words[first - 1])) {
      --first;
    }
    for (std::size_t i = first; i <= last; ++i) {
      surname += (i == first ? UnicodeString() : UnicodeString(u" ")) + words[i];
    }
    given.assign(words.begin(), words.begin() + static_cast<long>(first));
    given.insert(given.end(), words.begin() + static_cast<long>(last) + 1, words.end());
  }
  const icu::Locale letterCase(std::string(locale).c_str());
  UnicodeString name = RunningCase(surname, letterCase);
  if (!given.empty()) {
    name += u' ';
    for (const UnicodeString& each : given) {
      name += InitialsOf(RunningCase(each, letterCase));
    }
  }
  return Utf8(name);
}
