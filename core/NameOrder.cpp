/*
 * Moves the initials at the front of a name behind its surname, and finds a number in a text.
 * SurnameFirst cuts the name with Words, counts the leading words AreInitials accepts, and gives
 * up when the rest does not look like a surname. NumberIn stands apart and works on ASCII digits.
 */
#include "NameOrder.h"

#include <unicode/uchar.h>

#include <vector>

#include "Utf8.h"

namespace {

// The last word is the one being built, so the list starts with an empty one, and an empty one
// left at the end is dropped. Only the blank parts words here; a tab stays in its word.
std::vector<std::u32string> Words(std::string_view text) {
  std::vector<std::u32string> words(1);
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    if (c.code == ' ') {
      if (!words.back().empty()) {
        words.emplace_back();
      }
      continue;
    }
    words.back() += c.code;
  }
  if (words.back().empty()) {
    words.pop_back();
  }
  return words;
}

bool HasLetter(const std::u32string& word) {
  for (const char32_t c : word) {
    if (u_isalpha(static_cast<UChar32>(c))) {
      return true;
    }
  }
  return false;
}

}  // namespace

// `letters` counts those since the last full stop. "Ж.-П." takes it to 1, 0, past the hyphen, to 1
// and 0, and passes; "J" ends at 1 and fails, and "Smith" fails at its third letter.
bool AreInitials(std::u32string_view word) {
  std::size_t letters = 0;
  bool any = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char32_t c = word[i];
    if (u_isalpha(static_cast<UChar32>(c))) {
      if (++letters > 2) {
        return false;
      }
    } else if (c == '.' && letters > 0) {
      letters = 0;
      any = true;
    } else if (c != '-' || i == 0 || word[i - 1] != '.') {
      return false;
    }
  }
  return any && letters == 0;
}

std::optional<std::string> SurnameFirst(std::string_view name) {
  const std::vector<std::u32string> words = Words(name);
  std::size_t initials = 0;
  while (initials < words.size() && AreInitials(words[initials])) {
    ++initials;
  }
  if (initials == 0 || initials == words.size()) {
    return std::nullopt;
  }
  std::u32string ordered;
  for (std::size_t i = initials; i < words.size(); ++i) {
    // A word without a letter, or initials after the surname as in "J. Smith K.", makes the order
    // doubtful, so nothing is given.
    if (!HasLetter(words[i]) || AreInitials(words[i])) {
      return std::nullopt;
    }
    ordered += (ordered.empty() ? U"" : U" ") + words[i];
  }
  ordered += U' ';
  for (std::size_t i = 0; i < initials; ++i) {
    ordered += words[i];
  }
  std::string text;
  for (const char32_t c : ordered) {
    AppendUtf8(text, c);
  }
  return text;
}

std::optional<int> NumberIn(std::string_view text, TSpinRange range, bool year) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] < '0' || text[pos] > '9') {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      ++pos;
    }
    const std::size_t digits = pos - start;
    // Nine digits at most fit an int, so std::stoi cannot overflow. The run is judged whole:
    // "19871" does not give the year 1987.
    if (digits > 9 || (year && digits != 4)) {
      continue;
    }
    const int number = std::stoi(std::string(text.substr(start, digits)));
    // Zero is refused even if the range allows it, and a number out of range lets the search go on
    // to the next run.
    if (number >= range.minValue && number <= range.maxValue && number > 0) {
      return number;
    }
  }
  return std::nullopt;
}
