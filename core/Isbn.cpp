#include "Isbn.h"

#include <algorithm>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The groups of digits of a run that starts at `pos`: digits, with one
// hyphen or blank between groups; "X" may close the last one.
std::vector<std::string> GroupsAt(std::string_view text, std::size_t& pos) {
  std::vector<std::string> groups(1);
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsDigit(c)) {
      groups.back() += c;
      ++pos;
    } else if ((c == 'X' || c == 'x') && (groups.size() > 1 || !groups.back().empty())) {
      groups.back() += 'X';
      ++pos;
      break;
    } else if ((c == '-' || c == ' ') && !groups.back().empty() && pos + 1 < text.size() &&
               (IsDigit(text[pos + 1]) || text[pos + 1] == 'X' || text[pos + 1] == 'x')) {
      groups.emplace_back();
      ++pos;
    } else {
      break;
    }
  }
  return groups;
}

}  // namespace

bool IsIsbn(std::string_view digits) {
  const auto last = digits.empty() ? '\0' : digits.back();
  if (!std::all_of(digits.begin(), digits.end() - (digits.empty() ? 0 : 1), IsDigit)) {
    return false;
  }
  if (digits.size() == 10 && (IsDigit(last) || last == 'X')) {
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
      const int value = digits[i] == 'X' ? 10 : digits[i] - '0';
      sum += value * static_cast<int>(10 - i);
    }
    return sum % 11 == 0;
  }
  if (digits.size() == 13 && IsDigit(last) &&
      (digits.starts_with("978") || digits.starts_with("979"))) {
    int sum = 0;
    for (std::size_t i = 0; i < 13; ++i) {
      sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
  }
  return false;
}

std::vector<std::string> IsbnsIn(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!IsDigit(text[pos]) || (pos > 0 && (IsDigit(text[pos - 1]) || text[pos - 1] == '-'))) {
      ++pos;
      continue;
    }
    const std::vector<std::string> groups = GroupsAt(text, pos);
    // A blank also stands between an ISBN and a number beside it ("1990
    // 5-09-002727-5"): the runs of whole groups are tried from each group on.
    bool taken = false;
    for (std::size_t first = 0; first < groups.size() && !taken; ++first) {
      std::string digits;
      for (std::size_t end = first; end < groups.size(); ++end) {
        digits += groups[end];
        if (IsIsbn(digits) && std::find(found.begin(), found.end(), digits) == found.end()) {
          found.push_back(digits);
          taken = true;
          break;
        }
      }
    }
  }
  return found;
}
