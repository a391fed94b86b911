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
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/MenuActions.h"

namespace {

// The margins Qt's line edit keeps between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

}  // namespace

TLineEdit::TLineEdit(QWidget* parent)
    : QLineEdit(parent), intake_(*this, [this] { return text().size(); }) {
  connect(this, &QLineEdit::textChanged, this,
          [this] { intake_.Changed(isUndoAvailable() || isRedoAvailable()); });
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
  intake_.TakeIn(intake_.AfterKey(*event), [&] { QLineEdit::keyPressEvent(event); });
}

void TLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  intake_.TakeIn(text().size() + event->commitString().size() + event->preeditString().size(),
                 [&] { QLineEdit::inputMethodEvent(event); });
}

void TLineEdit::dropEvent(QDropEvent* event) {
  intake_.TakeIn(text().size() + event->mimeData()->text().size(),
                 [&] { QLineEdit::dropEvent(event); });
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the selection where the system keeps one.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    intake_.TakeIn(text().size() + QGuiApplication::clipboard()->text(QClipboard::Selection).size(),
                   [&] { QLineEdit::mouseReleaseEvent(event); });
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Paste, Undo and Redo from the menu go through the same check as from the
  // keyboard. The line edit names none of its actions, so they are told by
  // their text.
  const auto named = [](const QAction* action, const char* name) {
    const QString text = QLineEdit::tr(name);
    return action->text() == text || action->text().startsWith(text + u'\t');
  };
  for (QAction* action : menu->actions()) {
    if (named(action, "&Paste")) {
      ReplaceMenuAction(*menu, action, [this] {
        intake_.TakeIn(text().size() + QGuiApplication::clipboard()->text().size(),
                       [this] { paste(); });
      });
    } else if (named(action, "&Undo")) {
      ReplaceMenuAction(*menu, action,
                        [this] { intake_.TakeIn(intake_.AfterUndo(), [this] { undo(); }); });
    } else if (named(action, "&Redo")) {
      ReplaceMenuAction(*menu, action,
                        [this] { intake_.TakeIn(intake_.AfterUndo(), [this] { redo(); }); });
    }
  }
  menu->popup(event->globalPos());
}
