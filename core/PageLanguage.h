#pragma once

#include <optional>
#include <string_view>

#include "BookDescription.h"
#include "Scripts.h"

// The language a text from a page seems to be in: Cyrillic with a
// Ukrainian letter (і, ї, є, ґ) is Ukrainian and other Cyrillic Russian;
// Latin letters are weighed by the letters only some languages have (ä ö ü
// ß German, ł ą ę ś ź ż ń Polish, é è ç French, ñ Spanish) and by common
// short words, and are English when nothing tells. Nothing for a text
// without letters.
std::optional<TBookLanguage> PageLanguage(std::string_view text);

// The script a page of a book in `language` is printed in: Cyrillic for
// Russian and Ukrainian books, whatever letters their fields take.
TScript PageScriptOf(TBookLanguage language);

// Whether the letters of `text` are in the script of a page of a book in
// `language`; a text without letters fits any book.
bool ScriptFits(std::string_view text, TBookLanguage language);
