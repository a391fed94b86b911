#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BookProposal.h"
#include "BookReading.h"
#include "ProposalProblem.h"

// What a scan proposes: the book its pages read, or why there is none to
// offer as sure.
struct TScanProposal {
  TBookProposal proposal;
  // The scan's page (from 0) of each page of the proposal's readings: its
  // first pages, then its last.
  std::vector<int> pageNumbers;
  std::optional<TProposalProblem> problem;
};

// Proposes the book of a scan of `pages` pages from the lines the page
// program read of its `first` pages and its `last` ones (`book`): its
// language told by the first pages' text, its fields by ProposeBook (a
// Ukrainian book's text in Latin letters, as its fields take it), its
// resolution where the scan's is a choice of the dpi box, and whether it is
// in colour. A scan whose pages hold no text, or with no title page among
// them, has a problem.
TScanProposal ProposeScan(const TBookPages& book, int pages, int first, int last);

// What a scan whose pages could not be read proposes: nothing, and why.
TScanProposal FailedScan(const TPageProblem& problem);

// The notes of a proposal (ProposalNotes.h), in their order: the title
// page from 1, the ISBNs, and where each field was read and how sure it is.
std::vector<std::string> ProposalNoteCells(const TBookProposal& proposal);
