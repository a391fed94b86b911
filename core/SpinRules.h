#pragma once

#include <optional>
#include <string_view>

// The rules a numeric spin box keeps, apart from any toolkit.

// The bounds of a spin box.
struct TSpinRange {
  int minValue;
  int maxValue;
};
inline constexpr TSpinRange kYearRange{0, 2050};
inline constexpr TSpinRange kPagesRange{0, 9999};
inline constexpr TSpinRange kEditionRange{1, 99};

// Reads a whole decimal number: an optional sign, then ASCII digits, within the
// 32-bit signed range. Anything else is no number.
std::optional<int> ParseWholeNumber(std::string_view text);

// `value` brought into `minValue` to `maxValue`; a box whose bounds are equal
// does not clamp at all.
int ClampSpinValue(long long value, int minValue, int maxValue);

// Whether a character typed into a spin box reaches its text: digits, "+",
// "-", the locale's decimal separator, and control characters other than Enter.
bool SpinAcceptsCharacter(char32_t c, char32_t decimalSeparator);
