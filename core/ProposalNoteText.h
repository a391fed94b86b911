#pragma once

#include <string>

#include "BookProposal.h"
#include "Message.h"
#include "ProposalPlan.h"

// Where a proposed field was read, on page `page` of the scan (from 1), and
// how sure the reading is, as the desk says it with the field focused.
std::string ProposedFieldText(TProposedField field, const TChosenReading& reading, int page,
                              const TTranslate& translate);

// What the desk says once a proposal is in the form: the fields it is
// unsure of, and the notes of the take's own plan, in that order; empty
// when there is nothing to say.
std::string ProposalTakenText(const TProposalPlan& plan, const TTranslate& translate);
