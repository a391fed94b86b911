#pragma once

#include <string>

#include "Message.h"
#include "PageProblem.h"

// What the desk says in place of a page that cannot be shown, in the
// reader's language.
std::string PageProblemText(const TPageProblem& problem, const TTranslate& translate);
