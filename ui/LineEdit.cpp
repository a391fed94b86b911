#include "ui/LineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/MenuActions.h"

namespace {

// The margins Qt's line edit keeps between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Whether the line edit types `key`'s text in place of its selection: a
// printable text, with neither Control, Alt nor Meta held.
bool TypesText(const QKeyEvent& key) {
  const QString typed = key.text();
  return !typed.isEmpty() && typed.at(0).isPrint() &&
         (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
             Qt::NoModifier;
}

// Whether the line edit removes its selection, and nothing more, on `key`.
bool RemovesSelection(const QKeyEvent& key) {
  const bool backspace =
      key.key() == Qt::Key_Backspace &&
      (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
  return backspace || key.matches(QKeySequence::Delete) || key.matches(QKeySequence::Cut);
}

// Whether the line edit removes what it first selects on `key`: a word or
// to the end or the whole of the line.
bool RemovesWordOrLine(const QKeyEvent& key) {
  return key.matches(QKeySequence::DeleteStartOfWord) ||
         key.matches(QKeySequence::DeleteEndOfWord) || key.matches(QKeySequence::DeleteEndOfLine) ||
         key.matches(QKeySequence::DeleteCompleteLine);
}

// Whether the line edit hands what it removes on `key` to the clipboard.
bool CopiesRemoval(const QKeyEvent& key) {
  return key.matches(QKeySequence::DeleteEndOfLine) ||
         key.matches(QKeySequence::DeleteCompleteLine);
}

}  // namespace

TLineEdit::TLineEdit(QWidget* parent)
    : QLineEdit(parent), intake_(*this, [this] { return text().size(); }) {
  connect(this, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void TLineEdit::Empty() {
  undo_.reset();
  redo_.reset();
  setText(QString());
}

void TLineEdit::Changed() {
  if (!stepping_) {
    if (isUndoAvailable()) {
      // The user's edit: what the field's own redo step would bring back no
      // longer follows from the text.
      redo_.reset();
    } else if (!isRedoAvailable()) {
      // The text was set outright, which forgets every step.
      undo_.reset();
      redo_.reset();
    }
  }
  intake_.Changed(isUndoAvailable() || isRedoAvailable() || undo_ || redo_);
}

bool TLineEdit::InsertsAsOneStep(const QString& inserted) const {
  return inserted.size() > kHugeText && !isReadOnly();
}

bool TLineEdit::ReplacesAsOneStep(const QString& inserted) const {
  return InsertsAsOneStep(inserted) || (selectionLength() > kHugeText && !isReadOnly());
}

TLineEdit::TStep TLineEdit::Current() const {
  const int cursor = cursorPosition();
  int anchor = cursor;
  if (hasSelectedText()) {
    anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
  }
  return {text(), anchor, cursor};
}

void TLineEdit::GoTo(const TStep& step) {
  const QScopedValueRollback<bool> stepping(stepping_, true);
  // Setting the text forgets the line edit's own steps, which were made on
  // top of the text it replaces.
  setText(step.text);
  setSelection(step.anchor, step.cursor - step.anchor);
}

void TLineEdit::InsertAsOneStep(const QString& inserted) {
  const QString before = text();
  const int from = hasSelectedText() ? selectionStart() : cursorPosition();
  const int to = hasSelectedText() ? selectionEnd() : cursorPosition();
  const int cursor = from + static_cast<int>(inserted.size());
  QString joined;
  joined.reserve(before.size() - (to - from) + inserted.size());
  joined.append(QStringView(before).left(from))
      .append(inserted)
      .append(QStringView(before).mid(to));
  const TStep after{joined, cursor, cursor};
  undo_ = Current();
  redo_.reset();
  GoTo(after);
}

void TLineEdit::TakeInAsOneStep(const QString& inserted, bool cut) {
  intake_.TakeIn(text().size() - selectionLength() + inserted.size(), [&] {
    if (cut) {
      copy();
    }
    InsertAsOneStep(inserted);
  });
}

void TLineEdit::Travel(std::optional<TStep>& to, std::optional<TStep>& back) {
  const TStep target = *to;
  back = Current();
  to.reset();
  GoTo(target);
}

void TLineEdit::Undo() {
  if (isUndoAvailable() || !undo_ || isReadOnly()) {
    undo();
  } else {
    Travel(undo_, redo_);
  }
}

void TLineEdit::Redo() {
  if (isRedoAvailable() || !redo_ || isReadOnly()) {
    redo();
  } else {
    Travel(redo_, undo_);
  }
}

QRect TLineEdit::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QMargins margins = textMargins();
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .adjusted(kHorizontalMargin + margins.left(), kVerticalMargin + margins.top(),
                -kHorizontalMargin - margins.right(), -kVerticalMargin - margins.bottom());
}

void TLineEdit::KeepCursorInView() {
  const QString all = text();
  const qsizetype cursor = cursorPosition();
  const qreal width = TextArea().width();
  const QFontMetricsF metrics(font());
  first_ = std::min(first_, all.size());
  if (cursor < first_) {
    first_ = cursor;
    return;
  }
  // Every character is at least a pixel wide, so the cursor is in view when
  // the text from the first character to it fits.
  const qsizetype span = static_cast<qsizetype>(width) + 1;
  if (cursor - first_ <= span &&
      metrics.horizontalAdvance(all.mid(first_, cursor - first_)) < width) {
    return;
  }
  qsizetype start = cursor;
  qreal used = 0;
  while (start > 0 && cursor - start < span) {
    const qreal next = metrics.horizontalAdvance(all.at(start - 1));
    if (used + next >= width) {
      break;
    }
    used += next;
    --start;
  }
  first_ = start;
}

int TLineEdit::PositionAt(qreal x) const {
  const QString all = text();
  const QRect area = TextArea();
  const QFontMetricsF metrics(font());
  qsizetype position = first_;
  qreal left = area.left();
  while (position < all.size() && left < area.right()) {
    const qreal advance = metrics.horizontalAdvance(all.at(position));
    if (x < left + advance / 2) {
      break;
    }
    left += advance;
    ++position;
  }
  return static_cast<int>(position);
}

int TLineEdit::PositionAtPoint(const QPointF& point) {
  return Large() ? PositionAt(point.x()) : cursorPositionAt(point.toPoint());
}

void TLineEdit::paintEvent(QPaintEvent* event) {
  if (!Large()) {
    QLineEdit::paintEvent(event);
    return;
  }
  KeepCursorInView();
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

  const QRect area = TextArea();
  painter.setClipRect(area);
  const QString shown = text().mid(first_, area.width() + 1);
  const QFontMetricsF metrics(font());
  const auto xOf = [&](qsizetype position) {
    return area.left() + metrics.horizontalAdvance(shown.left(position - first_));
  };
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  painter.setPen(palette().text().color());
  painter.drawText(area, flags, shown);
  if (hasSelectedText()) {
    const qsizetype from = std::max<qsizetype>(selectionStart(), first_);
    const qsizetype to = std::min<qsizetype>(selectionEnd(), first_ + shown.size());
    if (from < to) {
      const QRectF band(xOf(from), area.top(), xOf(to) - xOf(from), area.height());
      painter.fillRect(band, palette().highlight());
      painter.setClipRect(band.toAlignedRect() & area);
      painter.setPen(palette().highlightedText().color());
      painter.drawText(area, flags, shown);
      painter.setClipRect(area);
    }
  }
  if (hasFocus() && !hasSelectedText()) {
    const qreal x = xOf(cursorPosition());
    painter.fillRect(QRectF(x, area.top(), 1, area.height()), palette().text());
  }
}

void TLineEdit::mousePressEvent(QMouseEvent* event) {
  if (!Large() || event->button() != Qt::LeftButton) {
    QLineEdit::mousePressEvent(event);
    return;
  }
  const int position = PositionAt(event->position().x());
  if (event->modifiers().testFlag(Qt::ShiftModifier)) {
    setSelection(anchor_, position - anchor_);
  } else {
    anchor_ = position;
    setCursorPosition(position);
  }
  event->accept();
}

void TLineEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!Large() || !event->buttons().testFlag(Qt::LeftButton)) {
    QLineEdit::mouseMoveEvent(event);
    return;
  }
  setSelection(anchor_, PositionAt(event->position().x()) - anchor_);
  event->accept();
}

void TLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    const QString clip = QGuiApplication::clipboard()->text();
    if (ReplacesAsOneStep(clip)) {
      TakeInAsOneStep(clip);
      event->accept();
      return;
    }
  } else if ((event->matches(QKeySequence::Undo) && !isUndoAvailable() && CanUndo()) ||
             (event->matches(QKeySequence::Redo) && !isRedoAvailable() && CanRedo())) {
    // The field's own step: the line edit has none of its own left.
    const bool undo = event->matches(QKeySequence::Undo);
    intake_.TakeIn(intake_.AfterUndo(), [&] { undo ? Undo() : Redo(); });
    event->accept();
    return;
  } else if (!isReadOnly() && RemovesWordOrLine(*event)) {
    const TStep before = Current();
    SelectRemoval(*event);
    if (ReplacesAsOneStep(QString())) {
      TakeInAsOneStep(QString(), CopiesRemoval(*event));
      // Undo brings back the selection the key was pressed on.
      undo_->anchor = before.anchor;
      undo_->cursor = before.cursor;
      event->accept();
      return;
    }
    setSelection(before.anchor, before.cursor - before.anchor);
  } else if (ReplacesAsOneStep(QString()) && (RemovesSelection(*event) || TypesText(*event))) {
    // A huge selection goes as one step of the field's own, with what the
    // key types in its place.
    TakeInAsOneStep(TypesText(*event) ? event->text() : QString(),
                    event->matches(QKeySequence::Cut));
    event->accept();
    return;
  }
  intake_.TakeIn(intake_.AfterKey(*event), [&] { QLineEdit::keyPressEvent(event); });
}

void TLineEdit::SelectRemoval(const QKeyEvent& key) {
  const int cursor = cursorPosition();
  if (key.matches(QKeySequence::DeleteStartOfWord)) {
    cursorWordBackward(true);
  } else if (key.matches(QKeySequence::DeleteEndOfWord)) {
    cursorWordForward(true);
  } else if (key.matches(QKeySequence::DeleteEndOfLine)) {
    setSelection(cursor, static_cast<int>(text().size()) - cursor);
  } else {
    selectAll();
  }
}

void TLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // A plain commit, as the checked fields send for a key they change, puts
  // its text in place of the selection.
  const bool plain = !event->commitString().isEmpty() && event->preeditString().isEmpty() &&
                     event->attributes().isEmpty() && event->replacementLength() == 0 &&
                     event->replacementStart() == 0;
  intake_.TakeIn(text().size() + event->commitString().size() + event->preeditString().size(), [&] {
    if (plain && ReplacesAsOneStep(event->commitString())) {
      InsertAsOneStep(event->commitString());
      event->accept();
    } else {
      QLineEdit::inputMethodEvent(event);
    }
  });
}

void TLineEdit::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  intake_.TakeIn(text().size() + dropped.size(), [&] {
    // A huge text never comes from this field itself, which starts no drag
    // while it holds one.
    if (!InsertsAsOneStep(dropped) || event->source() == this) {
      QLineEdit::dropEvent(event);
      return;
    }
    // Where the line edit would put it: at the drop, in place of nothing.
    setCursorPosition(PositionAtPoint(event->position()));
    event->acceptProposedAction();
    InsertAsOneStep(dropped);
  });
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the selection where the system keeps one.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
    intake_.TakeIn(text().size() + selection.size(), [&] {
      if (!InsertsAsOneStep(selection)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
      }
      // Where the line edit would paste it: at the click, in place of nothing.
      deselect();
      setCursorPosition(PositionAtPoint(event->position()));
      InsertAsOneStep(selection);
      event->accept();
    });
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Paste, Undo and Redo from the menu, and Cut and Delete of a huge
  // selection, go the same way as from the keyboard. The line edit names none
  // of its actions, so they are told by their text.
  const auto named = [](const QAction* action, const char* name) {
    const QString text = QLineEdit::tr(name);
    return action->text() == text || action->text().startsWith(text + u'\t');
  };
  for (QAction* action : menu->actions()) {
    if (named(action, "&Paste")) {
      ReplaceMenuAction(*menu, action, [this] {
        const QString clip = QGuiApplication::clipboard()->text();
        if (ReplacesAsOneStep(clip)) {
          TakeInAsOneStep(clip);
        } else {
          intake_.TakeIn(text().size() + clip.size(), [this] { paste(); });
        }
      });
    } else if ((named(action, "Cu&t") || named(action, "Delete")) && ReplacesAsOneStep(QString())) {
      const bool cut = named(action, "Cu&t");
      ReplaceMenuAction(*menu, action, [this, cut] { TakeInAsOneStep(QString(), cut); });
    } else if (named(action, "&Undo")) {
      ReplaceMenuAction(*menu, action, [this] {
        intake_.TakeIn(intake_.AfterUndo(), [this] { Undo(); });
      })->setEnabled(CanUndo());
    } else if (named(action, "&Redo")) {
      ReplaceMenuAction(*menu, action, [this] {
        intake_.TakeIn(intake_.AfterUndo(), [this] { Redo(); });
      })->setEnabled(CanRedo());
    }
  }
  menu->popup(event->globalPos());
}
