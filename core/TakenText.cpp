#include "TakenText.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "Utf8.h"

namespace {

// Blanks, and the control characters by which layers of text lay out
// their columns and pages.
bool IsBlank(char32_t c) {
  return c == ' ' || c == 0xA0U || c < 0x20U || (c >= 0x7FU && c <= 0x9FU);
}

// The lines of `text`, each trimmed, its blanks run together.
std::vector<std::u32string> TidyLines(std::string_view text) {
  std::vector<std::u32string> lines(1);
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    const char32_t code = c.code;
    if (code == '\r' || code == '\n') {
      if (code == '\r' && pos < text.size() && text[pos] == '\n') {
        ++pos;
      }
      lines.emplace_back();
      continue;
    }
    std::u32string& line = lines.back();
    if (IsBlank(code)) {
      if (!line.empty() && line.back() != ' ') {
        line += U' ';
      }
      continue;
    }
    line += code;
  }
  for (std::u32string& line : lines) {
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
  }
  std::erase_if(lines, [](const std::u32string& line) { return line.empty(); });
  return lines;
}

// Whether a line ending in a hyphen after a letter goes on in a word that
// begins with a small letter: a word broken at the line's end.
bool BrokenWord(const std::u32string& line, const std::u32string& next) {
  return line.size() >= 2 && line.back() == '-' &&
         u_isalpha(static_cast<UChar32>(line[line.size() - 2])) && !next.empty() &&
         u_islower(static_cast<UChar32>(next.front()));
}

// `kept` with no blank at a line's start, none doubled, none at the end,
// and each line break after one blank: what the rules left out may have
// left blanks beside each other.
std::string Tidied(const std::u32string& kept) {
  std::u32string tidy;
  for (const char32_t c : kept) {
    if (c == ' ' && (tidy.empty() || tidy.back() == ' ' || tidy.back() == '\n')) {
      continue;
    }
    if (c == '\n') {
      while (!tidy.empty() && tidy.back() == ' ') {
        tidy.pop_back();
      }
      if (!tidy.empty() && tidy.back() != '\n') {
        tidy += U" \n";
      }
      continue;
    }
    tidy += c;
  }
  while (!tidy.empty() && (tidy.back() == ' ' || tidy.back() == '\n')) {
    tidy.pop_back();
  }
  std::string text;
  for (const char32_t c : tidy) {
    AppendUtf8(text, c);
  }
  return text;
}

}  // namespace

TTakenText TakeText(TTextField field, std::string_view text, int languageIndex) {
  const bool title = field == TTextField::Title;
  const std::vector<std::u32string> lines = TidyLines(text);
  std::u32string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::u32string line = lines[i];
    const bool broken = i + 1 < lines.size() && BrokenWord(line, lines[i + 1]);
    if (broken) {
      line.pop_back();
    }
    joined += line;
    if (i + 1 < lines.size() && !broken) {
      joined += title ? U" \n" : U" ";
    }
  }
  TTakenText taken;
  std::u32string kept;
  for (const char32_t c : joined) {
    // The title takes a line break as the Enter key.
    const char32_t key = c == '\n' ? U'\r' : c;
    const TKeyDecision decision = FilterKey(field, key, languageIndex, false);
    if (decision.key != 0) {
      kept += c;
      continue;
    }
    for (const TKeyRefusal refusal : decision.refusals) {
      auto group = std::find_if(taken.leftOut.begin(), taken.leftOut.end(),
                                [refusal](const auto& each) { return each.first == refusal; });
      if (group == taken.leftOut.end()) {
        taken.leftOut.push_back({refusal, {}});
        group = std::prev(taken.leftOut.end());
      }
      if (std::find(group->second.begin(), group->second.end(), c) == group->second.end()) {
        group->second.push_back(c);
      }
    }
  }
  taken.text = Tidied(kept);
  return taken;
}
