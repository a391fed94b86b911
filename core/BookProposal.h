#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "BookDescription.h"
#include "BookSources.h"
#include "PageLines.h"

// The fields a book's pages propose, in the order of `TBookProposal::fields`.
enum class TProposedField { Authors, Title, Publisher, Year, Pages };
inline constexpr std::size_t kProposedFields = 5;

// What a book's pages propose for its form, with where each field was read
// and how sure it is. Authors are read as one text, "; " between names.
struct TBookProposal {
  std::optional<std::size_t> titlePage;  // of the first pages; nothing: none found
  TBookDescription book;
  std::vector<std::string> isbns;  // checked by their check digit
  std::array<TChosenReading, kProposedFields> fields;
};

// Reads a book in `language` from its first pages (about six) and its last
// ones (about two): the title page among the first, the catalogue card or
// CIP block on its reverse, the cover before it, and an imprint among the
// last; each field is taken as CrossCheck takes it, the card's letter case
// but in an English book. The title page's names are parted as NameList
// parts them; where it names editors alone (EditorLine), they are the names
// and the role is Editor, a Russian editor given back in the nominative.
// Its publisher is that of its publisher line (PublisherLine), and the
// edition the one it states, else the one its reverse states, else the
// first (EditionNumber). Up to four names go into the form, "and others"
// standing for the rest.
TBookProposal ProposeBook(const std::vector<TPageLines>& firstPages,
                          const std::vector<TPageLines>& lastPages, TBookLanguage language);
