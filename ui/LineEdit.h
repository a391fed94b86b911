#pragma once

#include <QLineEdit>

// A single-line field that stays quick with a huge text. Qt's own line edit
// lays out and shapes its whole text on every paint, which takes seconds for
// a pasted document and freezes the window at every blink of the cursor.
// Beyond `kLargeText` characters this one draws only the part around the
// cursor, and places the cursor and the selection of a mouse click by that
// part. Everything else (typing, the keyboard, the clipboard, undo) is the
// line edit's own.
class TLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // The length above which only the part around the cursor is drawn.
  static constexpr qsizetype kLargeText = 65536;

  // The first character drawn while the text is large.
  qsizetype FirstShown() const { return first_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool Large() const { return text().size() > kLargeText; }
  QRect TextArea() const;
  // Moves the drawn part so that the cursor is in it.
  void KeepCursorInView();
  // The character position nearest to `x` in the drawn part.
  int PositionAt(qreal x) const;

  qsizetype first_ = 0;
  int anchor_ = 0;
};
