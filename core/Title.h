#pragma once

#include <string>
#include <vector>

// The title as it goes into the name: the lines up to the first empty one,
// joined with nothing between them, less one final full stop.
std::string ComposeTitle(const std::vector<std::string>& titleLines);

// True when the composed name will carry no title: the title above holds
// nothing but blanks and control characters. This is also the case for a
// title box that is blank as a whole, and for text typed below an empty line.
bool TitleIsMissing(const std::vector<std::string>& titleLines);
