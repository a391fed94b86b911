#pragma once

#include <string>

#include "KeystrokeFilter.h"

// The characters each checked field lets through, written out from the
// field's rules rather than from its masks.

// True when `c` passes both character tests of `field`; `russianRules` is
// whether the Russian language is selected. A key that is no character (a
// surrogate or a value beyond U+10FFFF) passes.
bool PassesCharacterTests(TTextField field, bool russianRules, char32_t c);

// The warning that refuses a character that does not pass.
std::string RefusalMessage(TTextField field, bool russianRules, char32_t c);

// The warning of a numbered field whose previous field is empty; empty for
// the fields without that rule.
std::string PrerequisiteMessage(TTextField field);
