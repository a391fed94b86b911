// Matches a fuzzed text against a fuzzed mask and compares the answer with a
// second matcher written the plain way: the mask folded and cut up front,
// then a table over text positions and mask items.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "MaskTest.h"
#include "Utf8.h"

namespace {

struct TItem {
  enum { Star, One, Char, Set } kind;
  TUtf8Char c;
  std::vector<TUtf8Char> members;  // of a set, "-" included
  bool inverted;
};

std::vector<TUtf8Char> Characters(std::string_view text) {
  std::vector<TUtf8Char> chars;
  for (std::size_t pos = 0; pos < text.size(); pos += chars.back().size) {
    chars.push_back(DecodeUtf8Char(text, pos));
  }
  return chars;
}

// Cuts at the first NUL and maps a-z to A-Z, as both sides are compared.
std::string Prepared(std::string_view text) {
  std::string out(text.substr(0, text.find('\0')));
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

bool IsAscii(const TUtf8Char& c, char32_t code) {
  return c.valid && c.code == code;
}

// The items of the mask; nothing for a mask that cannot be read.
std::optional<std::vector<TItem>> Items(std::string_view mask) {
  std::vector<TItem> items;
  int starRuns = 0;
  for (std::size_t pos = 0; pos < mask.size();) {
    const TUtf8Char c = DecodeUtf8Char(mask, pos);
    pos += c.size;
    if (IsAscii(c, U'*')) {
      if (items.empty() || items.back().kind != TItem::Star) {
        ++starRuns;
        items.push_back({TItem::Star, c, {}, false});
      }
    } else if (IsAscii(c, U'?')) {
      items.push_back({TItem::One, c, {}, false});
    } else if (IsAscii(c, U'[')) {
      const bool inverted = pos < mask.size() && mask[pos] == '!';
      const std::size_t first = pos + (inverted ? 1 : 0);
      const std::size_t close = mask.find(']', first);
      if (close == std::string_view::npos || close == first) {
        return std::nullopt;
      }
      items.push_back({TItem::Set, c, Characters(mask.substr(first, close - first)), inverted});
      if (IsAscii(items.back().members.front(), U'-')) {
        return std::nullopt;
      }
      pos = close + 1;
    } else {
      items.push_back({TItem::Char, c, {}, false});
    }
  }
  if (starRuns > 30) {
    return std::nullopt;
  }
  return items;
}

bool InSet(const TItem& set, const TUtf8Char& c) {
  const std::vector<TUtf8Char>& m = set.members;
  bool member = false;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const bool range = IsAscii(m[i], U'-') && i > 0 && i + 1 < m.size();
    if (range) {
      member = member || (m[i - 1].valid && m[i + 1].valid && m[i - 1].code <= c.code &&
                          c.code <= m[i + 1].code);
      ++i;
    } else {
      member = member || (m[i].valid && m[i].code == c.code);
    }
  }
  return member;
}

bool Matches(const TItem& item, const TUtf8Char& c) {
  switch (item.kind) {
    case TItem::One:
      return true;
    case TItem::Char:
      return c.valid && item.c.valid && c.code == item.c.code;
    case TItem::Set:
      return c.valid && InSet(item, c) != item.inverted;
    case TItem::Star:
      break;
  }
  return false;
}

std::optional<bool> PlainMaskTest(std::string_view text, std::string_view mask) {
  const std::optional<std::vector<TItem>> items = Items(Prepared(mask));
  if (!items) {
    return std::nullopt;
  }
  const std::vector<TUtf8Char> chars = Characters(Prepared(text));
  // matched[j]: the characters read so far are matched by the first j items.
  std::vector<bool> matched(items->size() + 1, false);
  matched[0] = true;
  for (std::size_t j = 0; j < items->size() && (*items)[j].kind == TItem::Star; ++j) {
    matched[j + 1] = true;
  }
  for (const TUtf8Char& c : chars) {
    std::vector<bool> next(items->size() + 1, false);
    for (std::size_t j = 0; j < items->size(); ++j) {
      const TItem& item = (*items)[j];
      if (item.kind == TItem::Star) {
        next[j + 1] = next[j] || matched[j + 1] || matched[j];
      } else {
        next[j + 1] = matched[j] && Matches(item, c);
      }
    }
    matched = next;
  }
  return matched.back();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const std::string mask = input.TakeText();
  const std::string_view text = input.Rest();

  // Any exception but EMaskException escapes and stops the run.
  std::optional<bool> answer;
  try {
    answer = MaskTest(text, mask);
  } catch (const EMaskException&) {
    answer = std::nullopt;
  }
  Require(answer == PlainMaskTest(text, mask), "agrees with the plain matcher");
  return 0;
}
