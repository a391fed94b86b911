#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The pages of a book a field can be read from.
enum class TSource { None, TitlePage, CatalogueCard, Cover, Imprint };

// How sure a field is: read nowhere, read in one source only, read alike in
// two or more, or read otherwise in another source than the one taken.
enum class TCertainty { Missing, Single, Confirmed, Disputed };

// A field as one source reads it, and the lines it was read from: `page`
// counts the first pages, then the last ones.
struct TReading {
  TSource source = TSource::None;
  std::string value;
  std::size_t page = 0;
  std::vector<std::size_t> lines;
};

// The reading taken for a field, how sure it is, and the first source that
// read it otherwise.
struct TChosenReading {
  TReading reading;
  TCertainty certainty = TCertainty::Missing;
  TSource disagreeing = TSource::None;
};

// Which source a field is taken from where several read it: the page
// count from the catalogue card, then the imprint, the title page and the
// cover; every other field from the title page, then the card, the cover
// and the imprint. Readings that are empty are none. Two readings agree
// when their letters and digits are the same, letter case aside; where the
// title page's reading is taken and the card's agrees with it, the card's
// letter case is taken with `cardCase`, as a catalogue writes it. Where the
// reading the order takes agrees with none, and two other sources agree
// on a reading it is a misreading of (a few letters otherwise: "A History
// of Ihe Artofwar" against "A history of the art of war" twice), theirs is
// taken, still disputed: the first in the order, or with `cardCase` unset
// the first that is not the card. A shorter or longer form of the same
// reading (a title without its volume) is no misreading.
TChosenReading CrossCheck(const std::vector<TReading>& readings, bool pageCount, bool cardCase);
