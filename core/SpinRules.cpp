/*
 * Reads, clamps and filters the numbers of an input box; the functions share no state and can be
 * called in any order.
 */
#include "SpinRules.h"

#include <algorithm>
#include <charconv>
#include <climits>

std::optional<int> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes a minus but no plus, so the plus is dropped by hand; without this test
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  if (text.empty() || (text.front() == '-' && text.size() == 1)) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

int ClampSpinValue(long long value, int minValue, int maxValue) {
  if (minValue != maxValue) {
    value = std::clamp<long long>(value, minValue, maxValue);
  }
  // Equal bounds skip the clamp above, so this one keeps the cast in range: 3000000000 with bounds
  // 0 and 0 gives 2147483647.
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool SpinAcceptsCharacter(char32_t c, char32_t decimalSeparator) {
  if (c < U' ') {
    return c != U'\r';
  }
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}
