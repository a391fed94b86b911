#pragma once

#include <string>
#include <string_view>

// Ukrainian text in Latin letters by Ukraine's national transliteration of
// 2010: "Згурський" → "Zghurskyi", "Єнакієве" → "Yenakiieve", "Мар'їне" →
// "Marine". Є, Ї, Й, Ю and Я begin a word otherwise than inside it, "зг"
// is "zgh", and the soft sign and the apostrophe are left out. A word in
// capitals stays in capitals. Every other character is copied.
std::string UkrainianToLatin(std::string_view text);
