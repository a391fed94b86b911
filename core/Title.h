#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a title box's text, which has "\n" between its lines. A
// final line break ends the last line rather than starting an empty one, so
// "" has no line and "\n" one empty line.
std::vector<std::string> SplitTitleLines(std::string_view text);

// The title as it goes into the name: the lines up to the first empty one,
// joined with nothing between them, less one final full stop.
std::string ComposeTitle(const std::vector<std::string>& titleLines);

// Appends that title to `out`.
void AppendTitle(std::string& out, const std::vector<std::string>& titleLines);

// True when the composed name will carry no title: the title above holds
// nothing but blanks and control characters. This is also the case for a
// title box that is blank as a whole, and for text typed below an empty line.
bool TitleIsMissing(const std::vector<std::string>& titleLines);
