#pragma once

#include <QLineEdit>

#include "ui/TextIntake.h"
#include "ui/TextShaping.h"

// A single-line field that stays quick with a huge text. Qt's own line edit
// lays out and shapes its whole text on every paint, which takes seconds for
// a pasted document and freezes the window at every blink of the cursor.
// Beyond `kHugeText` characters this one draws only the part around the
// cursor, and places the cursor and the selection of a mouse click by that
// part. Everything else (typing, the keyboard, the clipboard, undo) is the
// line edit's own.
//
// Before it takes in a text (typed, pasted, dropped, from an input method or
// brought back by undo or redo) it makes sure there is memory to lay the
// whole text out, and raises `std::bad_alloc` with its text unchanged when
// there is not. A huge text is drawn unshaped (`TTextIntake`).
class TLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TLineEdit(QWidget* parent = nullptr);

  // The first character drawn while the text is large.
  qsizetype FirstShown() const { return first_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool Large() const { return text().size() > kHugeText; }
  QRect TextArea() const;
  // Moves the drawn part so that the cursor is in it.
  void KeepCursorInView();
  // The character position nearest to `x` in the drawn part.
  int PositionAt(qreal x) const;

  qsizetype first_ = 0;
  int anchor_ = 0;
  TTextIntake intake_;
};
