/*
 * Turns the lines read from a scan's first and last pages into a proposed book, and the proposal
 * into cells of text for its notes. ProposeScan first settles the language from the first pages,
 * because mending the recognised text and ProposeBook both depend on it. It then sorts the pages
 * into two groups, has the book proposed from them, and adjusts the fields of the result.
 */
#include "ScanProposal.h"

#include <algorithm>
#include <array>

#include "Choices.h"
#include "LookAlikes.h"
#include "PageLanguage.h"
#include "ProposalNotes.h"
#include "UkrainianLatin.h"

namespace {

// Indexed by the numeric value of a reading's source, so the order must follow that enumeration;
// the same holds for the certainty names below.
constexpr std::array<std::string_view, 5> kSourceNames = {"", "title page", "catalogue card",
                                                          "cover", "imprint"};
constexpr std::array<std::string_view, 4> kCertaintyNames = {"missing", "single", "confirmed",
                                                             "disputed"};

// The dpi box's text for a scan of `dpi`: none where it is not a choice.
std::string DpiText(int dpi) {
  // The search starts at the second choice, so the first is never matched.
  const std::string text = std::to_string(dpi);
  return std::find(kDpiTexts.begin() + 1, kDpiTexts.end(), text) != kDpiTexts.end() ? text : "";
}

}  // namespace

TScanProposal ProposeScan(const TBookPages& book, int pages, int first, int last) {
  std::string text;
  for (const TBookPage& page : book.pages) {
    // Page numbers count from 0, so `first` pages are those numbered below it; a later page gives
    // an empty list and adds nothing.
    for (const TBookLine& line : page.number < first ? page.lines : std::vector<TBookLine>()) {
      text += line.text + '\n';
    }
  }
  TScanProposal scan;
  if (text.empty()) {
    scan.problem = TProposalProblem{TProposalProblemKind::NoText};
    return scan;
  }
  // Text whose language cannot be told is treated as English.
  const TBookLanguage language = PageLanguage(text).value_or(blEnglish);
  // What OCR read has the look-alikes of the other script mended; the
  // page's own text is as printed.
  std::vector<TPageLines> firstPages;
  std::vector<TPageLines> lastPages;
  std::vector<int> lastNumbers;
  for (const TBookPage& page : book.pages) {
    TPageLines lines = LinesOf(page);
    if (page.reader == TPageReader::Recognised) {
      for (TPageLine& line : lines.lines) {
        line.text = MendLookAlikes(line.text, PageScriptOf(language));
      }
    }
    // In a short scan a page can belong to both groups: with 5 pages, first 3 and last 3, page 2
    // is below 3 and not below 5 - 3. That is why the lines are copied here and moved only below.
    if (page.number < first) {
      firstPages.push_back(lines);
      scan.pageNumbers.push_back(page.number);
    }
    if (page.number >= pages - last) {
      lastPages.push_back(std::move(lines));
      lastNumbers.push_back(page.number);
    }
  }
  // The last pages' numbers are held back until now so that they follow all of the first ones, in
  // the order of the readings. The example above gives 0, 1, 2, 2, 3, 4.
  scan.pageNumbers.insert(scan.pageNumbers.end(), lastNumbers.begin(), lastNumbers.end());
  scan.proposal = ProposeBook(firstPages, lastPages, language);
  // The proposal is kept beside the problem, so what was read can still be shown.
  if (!scan.proposal.titlePage) {
    scan.problem = TProposalProblem{TProposalProblemKind::NoTitlePage};
  }
  // A Ukrainian book's fields take its text in Latin letters.
  TBookDescription& proposed = scan.proposal.book;
  // The language tested is the one the proposal settled on, not the one guessed from the text
  // above. Only authors, publisher and title lines are rewritten.
  if (proposed.Language == blUkrainian) {
    for (std::string* field : {&proposed.Authors[0], &proposed.Authors[1], &proposed.Authors[2],
                               &proposed.Authors[3], &proposed.Publisher}) {
      *field = UkrainianToLatin(*field);
    }
    for (std::string& line : proposed.TitleLines) {
      line = UkrainianToLatin(line);
    }
  }
  scan.proposal.book.Dpi = DpiText(book.dpi);
  scan.proposal.book.Color = book.colour == TScanColour::Colour;
  return scan;
}

TScanProposal FailedScan(const TPageProblem& problem) {
  return {{}, {}, TProposalProblem{TProposalProblemKind::PagesFailed, problem}};
}

// Gives two cells for the book, then two for each field: its source and its certainty. A missing
// value leaves an empty cell rather than none, so that each cell keeps its place.
std::vector<std::string> ProposalNoteCells(const TBookProposal& proposal) {
  std::vector<std::string> cells;
  // The title page is held from 0 and shown from 1.
  cells.push_back(proposal.titlePage ? std::to_string(*proposal.titlePage + 1) : "");
  std::string isbns;
  for (const std::string& isbn : proposal.isbns) {
    isbns += (isbns.empty() ? "" : " ") + isbn;
  }
  cells.push_back(isbns);
  for (const TChosenReading& field : proposal.fields) {
    cells.emplace_back(kSourceNames[static_cast<std::size_t>(field.reading.source)]);
    std::string sure(kCertaintyNames[static_cast<std::size_t>(field.certainty)]);
    // Names the source that disagreed, as in "disputed by the cover".
    if (field.disagreeing != TSource::None) {
      sure += " by the " + std::string(kSourceNames[static_cast<std::size_t>(field.disagreeing)]);
    }
    cells.push_back(sure);
  }
  // Stops the build when the list of notes and the number of proposed fields no longer agree; a
  // new note needs its cell above.
  static_assert(kProposalNotes.size() == 2 + 2 * kProposedFields);
  return cells;
}
