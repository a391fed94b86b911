#include "ui/Memo.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/MenuActions.h"
#include "ui/RoomForText.h"
#include "ui/TextShaping.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    FitShapingToLength(*this, Length());
    // Undo and redo can bring back any text the box has held since its undo
    // steps were last forgotten.
    const QTextDocument* text = document();
    longest_ = text->isUndoAvailable() || text->isRedoAvailable() ? std::max(longest_, Length())
                                                                  : Length();
  });
}

qsizetype TMemo::Length() const {
  // The document counts the end of its last paragraph as a character.
  return document()->characterCount() - 1;
}

qsizetype TMemo::LongestHeld() const {
  return std::max(Length(), longest_);
}

void TMemo::TakeIn(qsizetype length, const std::function<void()>& change) {
  EnsureRoomForText(static_cast<std::size_t>(length), kLayoutBytesPerCharacter);
  FitShapingToLength(*this, length);
  change();
  // The change may have taken in less than it might have, or nothing.
  FitShapingToLength(*this, Length());
}

void TMemo::SetText(const QString& text) {
  TakeIn(text.size(), [&] { setPlainText(text); });
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  // A paste by key reaches `insertFromMimeData`; a typed key lays the whole
  // paragraph out again.
  const bool undoing = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
  TakeIn(undoing ? LongestHeld() : Length() + event->text().size(),
         [&] { QPlainTextEdit::keyPressEvent(event); });
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  TakeIn(Length() + event->commitString().size() + event->preeditString().size(),
         [&] { QPlainTextEdit::inputMethodEvent(event); });
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  TakeIn(Length() + source->text().size(), [&] { QPlainTextEdit::insertFromMimeData(source); });
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  EnsureRoomForText(static_cast<std::size_t>(selection.selectionEnd() - selection.selectionStart()),
                    kCopyBytesPerCharacter);
  return QPlainTextEdit::createMimeDataFromSelection();
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Undo and Redo from the menu go through the same check as from the
  // keyboard; Paste reaches `insertFromMimeData` either way.
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QStringLiteral("edit-undo")) {
      ReplaceMenuAction(*menu, action, [this] { TakeIn(LongestHeld(), [this] { undo(); }); });
    } else if (action->objectName() == QStringLiteral("edit-redo")) {
      ReplaceMenuAction(*menu, action, [this] { TakeIn(LongestHeld(), [this] { redo(); }); });
    }
  }
  menu->popup(event->globalPos());
}
