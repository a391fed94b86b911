#pragma once

#include <array>
#include <string_view>

// The columns a catalogue proposed from the scans has beside those that
// name the book: where each field was read and how sure it is, the title
// page found and the ISBNs. A catalogue may hold them, and its reader
// passes them over.
inline constexpr std::array<std::string_view, 14> kProposalNotes = {
    "title_page",   "isbn",         "language_source",  "authors_source", "authors_sure",
    "title_source", "title_sure",   "publisher_source", "publisher_sure", "year_source",
    "year_sure",    "pages_source", "pages_sure",       "edition_source",
};
