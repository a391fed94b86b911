#pragma once

#include <string>
#include <vector>

// Lines of print as one text: joined by blanks, and a word broken by a
// hyphen at a line's end joined again when the next line goes on with a
// small letter ("Абра-", "мов" → "Абрамов"; "Kolmogorov-", "Smirnov" keeps
// its hyphen and gains a blank).
std::string JoinedLines(const std::vector<std::string>& lines);
