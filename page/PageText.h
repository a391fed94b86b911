#pragma once

#include <string>
#include <vector>

#include "PageMessages.h"

// Whether the middle of a box lies in `area`, for a page `width` ×
// `height` whose y grows downwards.
bool MiddleIn(const TPageArea& area, double width, double height, double left, double top,
              double right, double bottom);

// Adds `word` to the end of `line`, after a blank when `spaced`.
void AddWord(std::string& line, const std::string& word, bool spaced);

// The words taken, a line of them to a line, cut at a character's start
// where they are more than a reply carries.
std::string Lines(const std::vector<std::string>& lines);
