#pragma once

#include <string>

#include "Message.h"
#include "PageProblem.h"

// What the desk says in place of a page that cannot be shown, in the
// reader's language.
std::string PageProblemText(const TPageProblem& problem, const TTranslate& translate);

// What the desk says when the text of an area of the page could not be
// read: what is wrong with the file as PageProblemText says it, and what
// befell the page program as "The text of this page could not be read: …".
std::string PageTextProblemText(const TPageProblem& problem, const TTranslate& translate);
