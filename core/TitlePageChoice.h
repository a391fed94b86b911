#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PageLines.h"

// Which of a book's first pages is its title page: of the pages that print
// a year and a person's name (initials beside a surname, a surname spaced
// out, a given name with an initial, or an editor's line), the one with the
// largest print. A page that is the reverse of the title page or the
// imprint (УДК, ББК, ISBN, ©, «Тираж»), a series page (a series, its
// editorial board) or a flyleaf stamped by a library is none; a cover or a
// half-title prints no year. Nothing when no page is one.
std::optional<std::size_t> ChooseTitlePage(const std::vector<TPageLines>& pages);

// The lines of a page that print persons' names or an editor's line, from
// the top down: initials beside a surname, a surname spaced out, a given
// name with an initial, an editor's line; above the line of the largest
// print also two or three capitalised words alone ("Hans-Jürgen Müller").
std::vector<std::size_t> NameLines(const TPageLines& page);

// The line of the largest print on a page (the first of them); nothing for
// a page with no line.
std::optional<std::size_t> LargestLine(const TPageLines& page);

// The year a title page's line prints, if it is not a code or a number of
// another kind.
std::optional<int> YearOnLine(const std::string& text);
