#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BookForm.h"
#include "BookProposal.h"
#include "TakePlan.h"

// What the form does with the book a scan's pages propose, decided before
// anything in it changes: the window applies it as one step.
struct TProposalPlan {
  // The language, the role, the texts, "and others" and the number boxes,
  // as for text taken from a page; a refusal changes nothing.
  TTakePlan take;
  std::optional<std::string> dpi;
  bool color = false;  // tick the colour box
  // The fields filled, or left empty, that the reading is unsure of.
  std::vector<TProposedField> unsure;
};

// Plans `proposal` into `form`, whose language box is at its start state
// when `languageAtStart`. The book's language goes first where the form has
// no text; in a form with text the language stays, and a book in another
// script is taken nothing from. A field, or the group of names, or of
// transcriptions, that holds text is kept as typed; a number box is filled
// only at its start value, the dpi box only when empty, the colour box
// only ticked. The role is the book's while no name is typed. Every text
// goes through its field's rules as if typed. A field filled from sources
// that disagree, or that no source gives and the form does not hold, is
// unsure.
TProposalPlan PlanProposal(const TBookProposal& proposal, const TBookForm& form,
                           bool languageAtStart);
