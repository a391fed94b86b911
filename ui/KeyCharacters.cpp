#include "KeyCharacters.h"

#include <QKeyEvent>

std::u32string KeyCharacters(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return {};
    case Qt::Key_Backspace:
      return U"\b";
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Ctrl+Enter is the window's, for Generate; it types nothing.
      return event.modifiers().testFlag(Qt::ControlModifier) ? std::u32string() : U"\r";
    case Qt::Key_Escape:
      return U"\x1B";
    default:
      break;
  }
  // Ctrl+O is the window's, for opening scans, and so is the proposal's
  // key; they type nothing.
  if (event.matches(QKeySequence::Open) || event.keyCombination() == ProposalKey()[0]) {
    return {};
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control =
      modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return std::u32string(1, static_cast<char32_t>(key - Qt::Key_A + 1));
  }
  return event.text().toStdU32String();
}
