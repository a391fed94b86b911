#pragma once

#include <string>

#include "Message.h"

// A text of the core as the installed translations give it: the text in
// the user's language, "%n" replaced by `count` in its plural form. The
// English where there is no translation.
std::string Translated(const TMessageText& text, long long count);
