#pragma once

#include <string>
#include <string_view>

#include "BookDescription.h"

// A name read back into the book it names, as far as it follows the
// convention. Texts come back as they stand in the name: a Russian book's in
// Latin letters, with the language its tag names. Where the name is ambiguous
// ("Smith J. Widgets" is an author and a title, or a title alone) the reading
// is one whose name is the name read.
struct TNameReading {
  TBookDescription book;
  // Empty when the book's name is the name read; otherwise where reading
  // stopped and why.
  std::string problem;
};

// Reads a name without its extension: "Smith J.K., Brown A. Theory of
// Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)_Wdg_".
TNameReading ReadName(std::string_view name);
