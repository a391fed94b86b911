#pragma once

#include <optional>
#include <string>
#include <string_view>

// A line that says its names are the book's editors: "Под редакцией А. Н.
// Колмогорова", "Edited by J. K. Smith", "Herausgegeben von …", "Pod
// redakcją …", or names followed by "(ed.)" and its kind.
struct TEditorLine {
  std::string names;  // the rest of the line, as printed
  // Whether the names stand in the Russian genitive ("под редакцией
  // Колмогорова").
  bool russianGenitive = false;
};

// The line's names when `text` begins or ends with the words that say so;
// nothing for any other text. Letter case and line breaks between the words
// do not matter.
std::optional<TEditorLine> ReadEditorLine(std::string_view text);
