#pragma once

#include <QString>
#include <cstddef>
#include <string>

class QPlainTextEdit;

// The whole text of a multi-line box as typed, with "\n" between lines; a
// no-break space stays a no-break space. Each line break is one position,
// as in the box's cursor.
QString MemoString(const QPlainTextEdit& memo);

// The same, in UTF-8.
std::string MemoText(const QPlainTextEdit& memo);

// The length shown for the box's text: one per character, two per line
// break. Counted on the box's own text, without a copy in UTF-8.
std::size_t MemoLength(const QPlainTextEdit& memo);
