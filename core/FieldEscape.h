#pragma once

#include <string>
#include <string_view>

// A text in one field of a tab-separated line, as the journal and the
// tab-separated output write it: a backslash as "\\", a tab as "\t", a line
// feed as "\n" and a carriage return as "\r"; every other byte as it is.
std::string EscapeField(std::string_view text);

// Appends `text` to `out` as EscapeField writes it.
void AppendEscaped(std::string& out, std::string_view text);

// The text an escaped field stands for.
std::string UnescapeField(std::string_view field);
