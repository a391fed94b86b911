#pragma once

#include <string>
#include <string_view>

// Replaces each Russian letter by its fixed Latin text and each ":" by "..".
// Every other character, invalid bytes included, is copied unchanged.
std::string Transliterate(std::string_view text);
