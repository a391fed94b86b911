#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A multi-line box's text, as UTF-8 with "\n" between its lines.

// The lines of the text. A final line break ends the last line rather than
// starting an empty one, so "" has no line and "\n" one empty line.
std::vector<std::string> SplitMemoLines(std::string_view text);
