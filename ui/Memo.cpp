#include "ui/Memo.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/MenuActions.h"
#include "ui/RoomForText.h"

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent), intake_(*this, [this] { return Length(); }) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    intake_.Changed(document()->isUndoAvailable() || document()->isRedoAvailable());
  });
}

qsizetype TMemo::Length() const {
  // The document counts the end of its last paragraph as a character.
  return document()->characterCount() - 1;
}

void TMemo::SetText(const QString& text) {
  intake_.TakeIn(text.size(), [&] { setPlainText(text); });
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  intake_.TakeIn(intake_.AfterKey(*event), [&] { QPlainTextEdit::keyPressEvent(event); });
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  intake_.TakeIn(Length() + event->commitString().size() + event->preeditString().size(),
                 [&] { QPlainTextEdit::inputMethodEvent(event); });
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  // Pastes from the keyboard, the menu and a middle click, and drops, all
  // come here.
  intake_.TakeIn(Length() + source->text().size(),
                 [&] { QPlainTextEdit::insertFromMimeData(source); });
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
      ReplaceMenuAction(*menu, action,
                        [this] { intake_.TakeIn(intake_.AfterUndo(), [this] { undo(); }); });
    } else if (action->objectName() == QStringLiteral("edit-redo")) {
      ReplaceMenuAction(*menu, action,
                        [this] { intake_.TakeIn(intake_.AfterUndo(), [this] { redo(); }); });
    }
  }
  menu->popup(event->globalPos());
}
