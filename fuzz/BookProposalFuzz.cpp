// Reads a book from fuzzed pages of lines and checks that whatever the
// lines say, the proposal points only at lines there are and holds only
// what its fields take.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BookProposal.h"
#include "CatalogueName.h"
#include "FuzzInput.h"
#include "Isbn.h"
#include "RomanNumerals.h"

namespace {

// Pages of lines: a byte for the number of pages, then for each page a
// byte for the number of its lines, and each line's size of print and text.
std::vector<TPageLines> TakePages(TFuzzInput& input, std::size_t most) {
  std::vector<TPageLines> pages(input.TakeByte() % (most + 1));
  for (TPageLines& page : pages) {
    page.lines.resize(input.TakeByte() % 8);
    for (TPageLine& line : page.lines) {
      line.height = input.TakeByte() / 1000.0;
      line.text = input.TakeText();
    }
  }
  return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const auto language = static_cast<TBookLanguage>(input.TakeByte() % 8);
  const std::vector<TPageLines> first = TakePages(input, 6);
  const std::vector<TPageLines> last = TakePages(input, 2);
  const TBookProposal proposal = ProposeBook(first, last, language);

  Require(!proposal.titlePage || *proposal.titlePage < first.size(),
          "the title page is one of the first pages");
  for (const TChosenReading& field : proposal.fields) {
    if (field.certainty == TCertainty::Missing) {
      Require(field.reading.value.empty(), "a field read nowhere is empty");
      continue;
    }
    const std::size_t page = field.reading.page;
    Require(page < first.size() + last.size(), "a field comes from a page there is");
    const std::size_t lines =
        page < first.size() ? first[page].lines.size() : last[page - first.size()].lines.size();
    for (const std::size_t line : field.reading.lines) {
      Require(line < lines, "a field comes from lines there are");
    }
  }
  Require(proposal.book.Year == 0 || (proposal.book.Year >= 1500 && proposal.book.Year <= 2099),
          "a year of four digits or none");
  Require(proposal.book.Pages >= 0 && proposal.book.Pages < 100000, "a page count in range");
  for (const std::string& isbn : proposal.isbns) {
    Require(IsIsbn(isbn), "every ISBN kept has its check digit right");
  }

  const std::string text = input.TakeText();
  if (const std::optional<std::string> name = CatalogueName(text, "ru")) {
    Require(!name->empty(), "a name is never empty");
  }
  const std::string arabic = WithArabicNumerals(text);
  Require(WithArabicNumerals(arabic) == arabic, "no numeral is left to write in digits");
  return 0;
}
