#include "PublisherLine.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

#include "Cities.h"
#include "SpinRules.h"
#include "Utf32Text.h"

namespace {

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0U;
}

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

bool HasLetter(std::u32string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)); });
}

std::u32string_view Trim(std::u32string_view text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == '.')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Takes the first year out of `text`, with the "г." or "р." that may
// follow it.
std::optional<int> TakeYear(std::u32string& text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (!IsDigit(text[pos]) || (pos > 0 && IsDigit(text[pos - 1]))) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    int number = 0;
    while (end < text.size() && IsDigit(text[end])) {
      number = end - pos < 5 ? number * 10 + static_cast<int>(text[end] - '0') : number;
      ++end;
    }
    if (end - pos != 4 || number > kYearRange.maxValue || number < 1450) {
      pos = end;
      continue;
    }
    std::size_t after = end;
    while (after < text.size() && IsSpace(text[after])) {
      ++after;
    }
    if (after + 1 < text.size() && (text[after] == U'г' || text[after] == U'р') &&
        text[after + 1] == '.') {
      end = after + 2;
    }
    text.erase(pos, end - pos);
    return number;
  }
  return std::nullopt;
}

// What the innermost pair of quotation marks holds, if any.
std::optional<std::u32string> Quoted(std::u32string_view text) {
  std::optional<std::size_t> open;
  bool lowOpen = false;  // „ opened it, so “ closes it
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool straight = c == '"';
    const bool closes = c == U'»' || c == U'”' || c == U'›' || (c == U'“' && lowOpen) ||
                        (straight && open && text[*open] == '"');
    if (closes && open) {
      return std::u32string(text.substr(*open + 1, i - *open - 1));
    }
    if (c == U'«' || c == U'„' || c == U'“' || c == U'‹' || straight) {
      open = i;
      lowOpen = c == U'„';
    }
  }
  return std::nullopt;
}

// Whether a part of the line names a city or cities alone ("М.-Л.").
bool IsCities(std::u32string_view part) {
  const std::u32string lowered = Lowered(part);
  if (IsCity(lowered)) {
    return true;
  }
  std::size_t start = 0;
  bool any = false;
  for (std::size_t i = 0; i <= lowered.size(); ++i) {
    if (i == lowered.size() || (lowered[i] == '-' && i > 0 && lowered[i - 1] == '.')) {
      if (!IsCity(Trim(std::u32string_view(lowered).substr(start, i - start)))) {
        return false;
      }
      any = true;
      start = i + 1;
    }
  }
  return any && start > 0;
}

// The part of the line that names the publisher: the first that is not a
// city, a city at its start or end left off.
std::u32string UnquotedPublisher(std::u32string_view text) {
  std::vector<std::u32string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // A hyphen between blanks is a dash, and so is a mark OCR reads for a
    // middle dot there ("Springer ' Berlin").
    const bool alone = i > 0 && i + 1 < text.size() && IsSpace(text[i - 1]) && IsSpace(text[i + 1]);
    const bool dash =
        i < text.size() &&
        (text[i] == U'—' || text[i] == U'–' ||
         (alone && std::u32string_view(U"-'’‘.*°").find(text[i]) != std::u32string_view::npos));
    if (i == text.size() || dash ||
        std::u32string_view(U":,;·•|/\n").find(text[i]) != std::u32string_view::npos) {
      parts.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  for (std::u32string_view part : parts) {
    if (!HasLetter(part) || IsCities(part)) {
      continue;
    }
    if (const std::size_t city = CityAtStart(Lowered(part)); city > 0) {
      part = Trim(part.substr(city));
    }
    const std::u32string lowered = Lowered(part);
    const std::size_t blank = lowered.rfind(' ');
    if (blank != std::u32string::npos && IsCities(std::u32string_view(lowered).substr(blank + 1))) {
      part = Trim(part.substr(0, blank));
    }
    return std::u32string(part);
  }
  return {};
}

// A name in capitals in running case: its first letter a capital, the rest
// small.
std::u32string RunningCase(std::u32string_view text, std::string_view locale) {
  const bool small = std::any_of(text.begin(), text.end(),
                                 [](char32_t c) { return u_islower(static_cast<UChar32>(c)); });
  if (small) {
    return std::u32string(text);
  }
  const std::string bytes = ToUtf8(text);
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(bytes);
  unicode.toLower(icu::Locale(std::string(locale).c_str()));
  std::string lowered;
  unicode.toUTF8String(lowered);
  std::u32string running = ToUtf32(lowered);
  const auto first = std::find_if(running.begin(), running.end(),
                                  [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)); });
  if (first != running.end()) {
    *first = static_cast<char32_t>(u_totitle(static_cast<UChar32>(*first)));
  }
  return running;
}

}  // namespace

TPublisherLine ReadPublisherLine(std::string_view text, std::string_view locale) {
  std::u32string codes = ToUtf32(text);
  std::replace(codes.begin(), codes.end(), U'\r', U'\n');
  TPublisherLine line;
  line.year = TakeYear(codes);
  std::u32string publisher;
  if (const std::optional<std::u32string> quoted = Quoted(codes); quoted && HasLetter(*quoted)) {
    publisher = Trim(*quoted);
  } else {
    publisher = UnquotedPublisher(codes);
  }
  line.publisher = ToUtf8(RunningCase(publisher, locale));
  return line;
}
