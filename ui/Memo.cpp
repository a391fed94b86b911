#include "ui/Memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/RoomForText.h"
#include "ui/TextShaping.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this,
          [this] { FitShapingToLength(*this, Length()); });
}

qsizetype TMemo::Length() const {
  // The document counts the end of its last paragraph as a character.
  return document()->characterCount() - 1;
}

void TMemo::PrepareFor(qsizetype incoming) {
  const qsizetype length = Length() + incoming;
  EnsureRoomForText(static_cast<std::size_t>(length), kLayoutBytesPerCharacter);
  FitShapingToLength(*this, length);
}

void TMemo::SetText(const QString& text) {
  EnsureRoomForText(static_cast<std::size_t>(text.size()), kLayoutBytesPerCharacter);
  FitShapingToLength(*this, text.size());
  setPlainText(text);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  // A paste by key reaches `insertFromMimeData`; a typed key relays the
  // whole paragraph out.
  PrepareFor(event->text().size());
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  PrepareFor(event->commitString().size() + event->preeditString().size());
  QPlainTextEdit::inputMethodEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  PrepareFor(source->text().size());
  QPlainTextEdit::insertFromMimeData(source);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  EnsureRoomForText(static_cast<std::size_t>(selection.selectionEnd() - selection.selectionStart()),
                    kCopyBytesPerCharacter);
  return QPlainTextEdit::createMimeDataFromSelection();
}
