#pragma once

#include <string>

#include "Message.h"
#include "PageProblem.h"

// Why a scan proposes no book: a row of a proposed catalogue says it
// instead of a guess.
enum class TProposalProblemKind { NoTitlePage, NoText, PagesFailed };

struct TProposalProblem {
  TProposalProblemKind kind = TProposalProblemKind::NoText;
  // Why the pages could not be read, for PagesFailed.
  TPageProblem pages = {};
};

// In the reader's language; a page that fails is told as the desk tells it.
std::string ProposalProblemText(const TProposalProblem& problem, const TTranslate& translate);
