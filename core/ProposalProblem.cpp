/*
 * Turns the reason a scan proposes no book into one translated sentence.
 */
#include "ProposalProblem.h"

#include "PageProblemText.h"

std::string ProposalProblemText(const TProposalProblem& problem, const TTranslate& translate) {
  switch (problem.kind) {
    case TProposalProblemKind::NoTitlePage:
      return Say(translate,
                 MessageText("ProposalProblem", "No title page was found among the first pages."));
    case TProposalProblemKind::NoText:
      return Say(translate, MessageText("ProposalProblem", "The first pages hold no text."));
    // Leaves the switch for the last return, the only place that reads `pages`.
    case TProposalProblemKind::PagesFailed:
      break;
  }
  return PageProblemText(problem.pages, translate);
}
