/*
 * Writes the facts of a page as lines of text and reads such text back strictly. WritePageInfo
 * cleans each value with CleanedFact and skips what goes past the limits. ReadPageInfo checks the
 * encoding, then takes the text line by line, with ReadNumbers and BoxOnPage behind each box, and
 * refuses the whole text at the first thing out of form. The two must agree on the order of kinds,
 * the number format and the limits, so a change to one needs the same change in the other.
 */
#include "PageInfo.h"

#include <charconv>
#include <span>

#include "Utf8.h"

// `fact` with its tabs and line breaks as blanks and its blanks at either
// end gone, cut at a character's start at `most` bytes.
std::string CleanedFact(std::string_view fact, std::size_t most) {
  std::string cleaned;
  for (const char c : fact) {
    cleaned += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  }
  // A fact of blanks alone becomes empty, which WritePageInfo leaves out. Past this test a last
  // character that is no blank is sure to exist.
  const std::size_t first = cleaned.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  cleaned = cleaned.substr(first, cleaned.find_last_not_of(' ') + 1 - first);
  CutAtCharacter(cleaned, most);
  return cleaned;
}

// Whether `fact` is as WritePageInfo leaves a fact: not empty, with no
// tab, line break or carriage return, and no blank at either end.
bool IsCleanFact(std::string_view fact) {
  // The test for empty must come first, as front() and back() need a character.
  return !fact.empty() && fact.find_first_of("\t\r") == std::string_view::npos &&
         fact.front() != ' ' && fact.back() != ' ';
}

bool ValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, at);
    if (!c.valid) {
      return false;
    }
    at += c.size;
  }
  return true;
}

// Fills `numbers` in order and may have changed some of them when it fails. std::from_chars takes
// no blank or plus sign, and reports a number too big for 32 bits as an error. "0" passes and "07"
// does not.
bool ReadNumbers(std::string_view text, std::span<std::uint32_t> numbers) {
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ' ') {
        return false;
      }
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    // Written as WritePageInfo writes numbers: no zero before a digit.
    if (error != std::errc() || next == at || (*at == '0' && next - at > 1)) {
      return false;
    }
    at = next;
  }
  // Anything left after the last number, even a blank, fails the text.
  return at == end;
}

// Left and top need no check of their own against kWholePage, since they are no greater than right
// and bottom. Equal edges pass.
bool BoxOnPage(const TPageArea& box) {
  return box.left <= box.right && box.top <= box.bottom && box.right <= kWholePage &&
         box.bottom <= kWholePage;
}

namespace {

// The four numbers of a box, "LEFT TOP RIGHT BOTTOM".
std::optional<TPageArea> ReadBox(std::string_view text) {
  std::uint32_t numbers[4] = {};
  if (!ReadNumbers(text, numbers)) {
    return std::nullopt;
  }
  const TPageArea box{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (!BoxOnPage(box)) {
    return std::nullopt;
  }
  return box;
}

}  // namespace

std::string WritePageInfo(const TPageInfo& info) {
  std::string text;
  std::size_t facts = 0;
  // The 1 is the line break. A line that does not fit is skipped whole, and a shorter one after it
  // may still go in.
  const auto add = [&](const std::string& line) {
    if (facts < kMostFacts && text.size() + line.size() + 1 <= kMostTextBytes) {
      text += line + '\n';
      ++facts;
    }
  };
  // Titles, authors and then lines: ReadPageInfo refuses another order.
  for (const auto& [kind, values] : {std::pair{"title", &info.titles}, {"author", &info.authors}}) {
    for (const std::string& value : *values) {
      const std::string fact = CleanedFact(value, kMostFactBytes);
      if (!fact.empty()) {
        add(std::string(kind) + '\t' + fact);
      }
    }
  }
  for (const TTextLine& line : info.lines) {
    // The words of a line have no limit of kMostFactBytes; `add` drops the line if it is too long
    // with its box.
    const std::string words = CleanedFact(line.text, kMostTextBytes);
    if (!words.empty()) {
      // The box is written as given, so it should pass BoxOnPage, or ReadPageInfo will refuse the
      // whole text.
      add("line\t" + std::to_string(line.box.left) + ' ' + std::to_string(line.box.top) + ' ' +
          std::to_string(line.box.right) + ' ' + std::to_string(line.box.bottom) + '\t' + words);
    }
  }
  return text;
}

std::optional<TPageInfo> ReadPageInfo(std::string_view text) {
  if (!ValidUtf8(text)) {
    return std::nullopt;
  }
  TPageInfo info;
  std::size_t facts = 0;
  int lastRank = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line needs its line break as well, so text cut off in the middle of a line is
    // refused.
    if (end == std::string_view::npos || ++facts > kMostFacts) {
      return std::nullopt;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view kind = line.substr(0, tab);
    std::string_view value = line.substr(tab + 1);
    // Titles first, then authors, then lines, as they are written.
    const int rank = kind == "title" ? 0 : kind == "author" ? 1 : kind == "line" ? 2 : -1;
    // An unknown kind ranks -1. The same kind may repeat, but a title (0) after an author (1) goes
    // backwards and fails.
    if (rank < 0 || rank < lastRank) {
      return std::nullopt;
    }
    lastRank = rank;
    if (kind == "line") {
      // A line holds a second tab, between box and words. A third would be part of the words,
      // where IsCleanFact refuses it.
      const std::size_t words = value.find('\t');
      if (words == std::string_view::npos) {
        return std::nullopt;
      }
      const std::optional<TPageArea> box = ReadBox(value.substr(0, words));
      value.remove_prefix(words + 1);
      if (!box || !IsCleanFact(value)) {
        return std::nullopt;
      }
      info.lines.push_back({*box, std::string(value)});
      continue;
    }
    if (!IsCleanFact(value) || value.size() > kMostFactBytes) {
      return std::nullopt;
    }
    (kind == "title" ? info.titles : info.authors).emplace_back(value);
  }
  return info;
}
