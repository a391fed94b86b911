#pragma once

#include <array>
#include <string_view>

// The columns a catalogue proposed from the scans has beside those that
// name the book: the title page found, the ISBNs, then where each field of
// TProposedField was read and how sure it is, in its order. A catalogue
// may hold them, and its reader passes them over.
inline constexpr std::array<std::string_view, 12> kProposalNotes = {
    "title_page",   "isbn",       "authors_source",   "authors_sure",
    "title_source", "title_sure", "publisher_source", "publisher_sure",
    "year_source",  "year_sure",  "pages_source",     "pages_sure",
};
