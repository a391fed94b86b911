#pragma once

#include <string_view>

// Marks an English text of a table that the window shows in the user's
// language, so that the translation tools find it under `context`. The text
// itself is the value.
constexpr std::string_view ShownText(std::string_view /*context*/, std::string_view text) {
  return text;
}
