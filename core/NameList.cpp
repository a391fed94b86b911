/*
 * Cuts a text into names and gives each one surname first. SplitNames gathers words into parts,
 * closes a part at a separator or a joining word, then hands initials that stand alone to a
 * neighbouring surname. Each name that results goes through InNameOrder, which tries SurnameFirst
 * and otherwise joins the initials at the end of the name. Words stay UTF-32 until the results are
 * written.
 */
#include "NameList.h"

#include <algorithm>
#include <array>

#include "NameOrder.h"
#include "Utf32Text.h"

namespace {

// The words that join two names.
constexpr auto kJoiningWords = std::to_array<std::u32string_view>(
    {U"и", U"і", U"та", U"and", U"und", U"et", U"i", U"y", U"&"});

// The words after the last name that say there are more, full stops left
// off.
constexpr auto kOthersWords = std::to_array<std::u32string_view>(
    {U"др", U"другие", U"ін", U"інші", U"al", U"others", U"in", U"inni", U"autres"});

// The match is exact, so callers pass a word already in small letters, as the lists hold them.
template <std::size_t N>
bool IsOneOf(const std::array<std::u32string_view, N>& words, std::u32string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::u32string Joined(const std::vector<std::u32string>& words) {
  std::u32string text;
  for (const std::u32string& word : words) {
    text += (text.empty() ? U"" : U" ") + word;
  }
  return text;
}

// An empty list has to be ruled out first, because std::all_of is true for one.
bool AllInitials(const std::vector<std::u32string>& words) {
  return !words.empty() && std::all_of(words.begin(), words.end(), [](const std::u32string& word) {
    return AreInitials(word);
  });
}

bool AnyInitials(const std::vector<std::u32string>& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::u32string& word) { return AreInitials(word); });
}

}  // namespace

std::string InNameOrder(std::string_view name) {
  if (const std::optional<std::string> ordered = SurnameFirst(name)) {
    return *ordered;
  }
  // Surname first already: its initials are joined.
  const std::vector<std::u32string> words = WordsOf(ToUtf32(name), U" \t");
  // Walks back over the initials at the end: for "Колмогоров А. Н." `first` goes from 3 to 1, the
  // index where they start.
  std::size_t first = words.size();
  while (first > 0 && AreInitials(words[first - 1])) {
    --first;
  }
  // With initials alone or none at the end there is nothing to move, and just the blanks between
  // words are evened out.
  if (first == 0 || first == words.size()) {
    return ToUtf8(Joined(words));
  }
  std::u32string ordered = Joined({words.begin(), words.begin() + static_cast<long>(first)});
  ordered += U' ';
  for (std::size_t i = first; i < words.size(); ++i) {
    ordered += words[i];
  }
  return ToUtf8(ordered);
}

TNameList SplitNames(std::string_view text) {
  std::vector<std::vector<std::u32string>> parts(1);
  // Set by a joining word and kept until an ordinary word comes, so that "in" or "al" means more
  // names after "et" but not inside a name.
  bool afterJoin = false;
  TNameList list;
  // Opens a new part only when the last one holds words, so ", and" ends one name and leaves no
  // empty part between two.
  const auto endPart = [&parts] {
    if (!parts.back().empty()) {
      parts.emplace_back();
    }
  };
  std::u32string piece;
  const auto endPiece = [&] {
    for (std::u32string& word : WordsOf(piece, U" \t")) {
      const std::u32string lowered = Lowered(word);
      std::u32string_view bare = lowered;
      while (!bare.empty() && bare.back() == '.') {
        bare.remove_suffix(1);
      }
      // Compared with its full stops on, so that the initial "I." or "Y." is not taken for a
      // joining word. The words for others are compared without them, to match "др." and "al.".
      if (IsOneOf(kJoiningWords, lowered)) {
        endPart();
        afterJoin = true;
      } else if (afterJoin && parts.back().empty() && IsOneOf(kOthersWords, bare)) {
        list.andOthers = true;
      } else {
        parts.back().push_back(std::move(word));
        afterJoin = false;
      }
    }
    piece.clear();
  };
  for (const char32_t c : ToUtf32(text)) {
    if (c == ',' || c == ';' || c == '\n' || c == '\r') {
      endPiece();
      endPart();
      continue;
    }
    piece += c;
  }
  // No separator follows the last piece, so it is ended here.
  endPiece();
  if (parts.back().empty()) {
    parts.pop_back();
  }
  // Initials cut off from their surname by a comma go back to it.
  std::vector<std::vector<std::u32string>> names;
  // "Smith, J.K., Brown, A." comes as four parts and leaves as two names: each part of initials
  // joins the surname before it, which has none yet.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::vector<std::u32string> part = parts[i];
    if (AllInitials(part) && !names.empty() && !AnyInitials(names.back())) {
      names.back().insert(names.back().end(), part.begin(), part.end());
      continue;
    }
    // The initials are put in front of the next part, which the next round then reads as a whole
    // name. Without such a neighbour they stay a name of their own.
    if (AllInitials(part) && i + 1 < parts.size() && !AnyInitials(parts[i + 1])) {
      parts[i + 1].insert(parts[i + 1].begin(), part.begin(), part.end());
      continue;
    }
    names.push_back(std::move(part));
  }
  for (const std::vector<std::u32string>& name : names) {
    // Both lists grow together, so one index finds a name in either.
    list.printed.push_back(ToUtf8(Joined(name)));
    list.names.push_back(InNameOrder(list.printed.back()));
  }
  return list;
}
