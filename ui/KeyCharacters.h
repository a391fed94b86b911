#pragma once

#include <QKeySequence>
#include <string>

class QKeyEvent;

// The window's key that puts the book proposed for the attached scan into
// the form.
inline QKeySequence ProposalKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_P);
}

// The characters a key press types, as the checked fields see them: the
// event's text; Ctrl+A to Ctrl+Z as the control characters 1 to 26; Backspace
// 8, Enter 13 (but Ctrl+Enter nothing), Escape 27; Ctrl+O and the proposal's
// key type nothing. Keys that type nothing
// (Delete, arrows, Home, End, Tab navigation, function keys) give an empty text.
std::u32string KeyCharacters(const QKeyEvent& event);
