#pragma once

#include <QString>

#include "PageProblem.h"

// What the desk says in place of a page that cannot be shown, in the
// user's language.
QString PageProblemText(const TPageProblem& problem);
