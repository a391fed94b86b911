#pragma once

#include <string>

#include "Message.h"

// The system's reason for a failed call, in the reader's language. The
// errors a rename or a start of a program meets are worded as the C library
// words them in English ("Permission denied"); any other is the C library's
// English, whatever the locale, so that a sentence keeps one language.
std::string SystemErrorText(int error, const TTranslate& translate);
