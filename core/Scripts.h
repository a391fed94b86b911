#pragma once

#include <string_view>

// The scripts the rules of taken text tell apart.
enum class TScript { None, Latin, Cyrillic };

// The script of a letter; None for anything else, digits included.
TScript ScriptOf(char32_t c);

// The script most of the letters of `text` are in (Latin where they are as
// many); None for a text without letters.
TScript ScriptOfText(std::u32string_view text);
