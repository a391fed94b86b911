#pragma once

#include <string>

class QPlainTextEdit;

// The whole text of a multi-line box as typed, in UTF-8 with "\n" between
// lines; a no-break space stays a no-break space.
std::string MemoText(const QPlainTextEdit& memo);
