/*
 * Answers an assistive tool's questions about a `TMemo` and carries out its requests, keeping no
 * state of its own: each call reads or changes the box directly. Offsets are positions in the
 * box's `QString`, so they count UTF-16 units. Deleting and inserting both end in `replaceText`,
 * which works through the box's own selection.
 */
#include "ui/MemoAccessible.h"

#include <algorithm>

#include "ui/Memo.h"

TMemoAccessible::TMemoAccessible(TMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

void TMemoAccessible::Install() {
  QAccessible::installFactory([](const QString& key, QObject* object) -> QAccessibleInterface* {
    auto* memo = qobject_cast<TMemo*>(object);
    // The key is a class name from the object's meta-object, so the literal must match the name of
    // `TMemo`. Null leaves the object to other factories.
    return key == QLatin1String("TMemo") && memo != nullptr ? new TMemoAccessible(memo) : nullptr;
  });
}

TMemo* TMemoAccessible::Memo() const {
  // The cast holds because the constructor takes nothing but a `TMemo`.
  return static_cast<TMemo*>(widget());
}

void* TMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Each base sits at its own address within the object, so the pointer must be cast to that base
  // before it becomes a `void*`.
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TMemoAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

QString TMemoAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) {
    return Memo()->toPlainText();
  }
  return QAccessibleWidget::text(kind);
}

void TMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The offsets come out in order whichever way the user selected: anchor 7 and cursor 3 give 3
  // and 7.
  if (selectionIndex == 0 && selectionCount() == 1) {
    *startOffset = static_cast<int>(Memo()->SelectionStart());
    *endOffset = static_cast<int>(Memo()->SelectionEnd());
  }
}

int TMemoAccessible::selectionCount() const {
  return Memo()->Anchor() != Memo()->CursorPosition() ? 1 : 0;
}

void TMemoAccessible::addSelection(int startOffset, int endOffset) {
  // The box has a single selection, so adding one replaces it.
  setSelection(0, startOffset, endOffset);
}

void TMemoAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Memo()->Select(Memo()->CursorPosition(), Memo()->CursorPosition());
  }
}

void TMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    Memo()->Select(startOffset, endOffset);
  }
}

int TMemoAccessible::cursorPosition() const {
  return static_cast<int>(Memo()->CursorPosition());
}

void TMemoAccessible::setCursorPosition(int position) {
  Memo()->Select(position, position);
}

QString TMemoAccessible::text(int startOffset, int endOffset) const {
  const QString all = Memo()->toPlainText();
  const qsizetype from = std::clamp<qsizetype>(startOffset, 0, all.size());
  // Starting the range at `from` keeps the bounds of `clamp` in order and the length from going
  // negative: in 10 characters, 8 to 20 gives the last two, 6 to 2 gives none.
  const qsizetype to = std::clamp<qsizetype>(endOffset, from, all.size());
  return all.mid(from, to - from);
}

int TMemoAccessible::characterCount() const {
  return static_cast<int>(Memo()->toPlainText().size());
}

QRect TMemoAccessible::characterRect(int offset) const {
  const QRect area = Memo()->CharacterRect(offset);
  return QRect(Memo()->viewport()->mapToGlobal(area.topLeft()), area.size());
}

int TMemoAccessible::offsetAtPoint(const QPoint& point) const {
  QWidget* viewport = Memo()->viewport();
  const QPoint inside = viewport->mapFromGlobal(point);
  // `PositionAt` gives the nearest character, so points outside the viewport are ruled out first.
  return viewport->rect().contains(inside) ? static_cast<int>(Memo()->PositionAt(inside)) : -1;
}

void TMemoAccessible::scrollToSubstring(int startIndex, int) {
  Memo()->ScrollTo(startIndex);
}

QString TMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return QString();
}

void TMemoAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void TMemoAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void TMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // Must come first, since `InsertText` replaces whatever is selected; equal offsets select
  // nothing, making it a plain insertion.
  Memo()->Select(startOffset, endOffset);
  Memo()->InsertText(text);
}
