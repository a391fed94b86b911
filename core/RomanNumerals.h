#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of a Roman numeral in capital Latin letters written the usual
// way ("XIX" 19, "MCMXC" 1990); nothing for anything else ("IIII", "IC").
std::optional<int> RomanValue(std::string_view word);

// `text` with each word that is a Roman numeral in Arabic digits («Том II»
// → «Том 2», «XIX—XX веков» → «19—20 веков»): for a title in Cyrillic
// letters, whose field takes no Latin letters.
std::string WithArabicNumerals(std::string_view text);
