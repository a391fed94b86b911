#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KeystrokeFilter.h"
#include "TextFields.h"

// Text taken from a page for a field, and what its rules left out of it.
struct TTakenText {
  std::string text;
  // Each refusal met, in the order first met, with the characters it left
  // out, each once.
  std::vector<std::pair<TKeyRefusal, std::vector<char32_t>>> leftOut;
};

// Makes text read from a page fit for `field`. A word broken by a hyphen
// at a line's end ("ma-\nthematics") is joined, runs of blanks become one,
// each line is trimmed, and line breaks become blanks; the title keeps its
// lines, each ending in a blank, since the name joins the title's lines as
// they stand. Then every character goes through the field's rules as if it
// were typed, under `languageIndex` (the field before a numbered one is
// taken to hold text), and those refused are left out.
TTakenText TakeText(TTextField field, std::string_view text, int languageIndex);
