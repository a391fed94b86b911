#include "ui/Memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/RoomForText.h"

void TMemo::EnsureRoomFor(qsizetype incoming) const {
  EnsureRoomForText(static_cast<std::size_t>(document()->characterCount() + incoming),
                    kLayoutBytesPerCharacter);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  // A paste by key reaches `insertFromMimeData`; a typed key relays the
  // whole paragraph out.
  EnsureRoomFor(event->text().size());
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  EnsureRoomFor(event->commitString().size() + event->preeditString().size());
  QPlainTextEdit::inputMethodEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  EnsureRoomFor(source->text().size());
  QPlainTextEdit::insertFromMimeData(source);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  EnsureRoomForText(static_cast<std::size_t>(selection.selectionEnd() - selection.selectionStart()),
                    kCopyBytesPerCharacter);
  return QPlainTextEdit::createMimeDataFromSelection();
}
