#pragma once

#include <QPlainTextEdit>

#include "ui/TextIntake.h"

// A text box that makes sure, before it takes in a text (typed, pasted,
// dropped, from an input method or brought back by undo or redo) or hands one
// to the clipboard, that there is memory to lay out or copy the whole text.
// When there is not, it raises `std::bad_alloc` with its text unchanged. A
// huge text is drawn unshaped (`TTextIntake`). Everything else is the plain
// text edit's own.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  // Replaces the whole text with `text`, or raises `std::bad_alloc` with
  // the text unchanged when there is no memory to lay it out.
  void SetText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The number of characters in the box, line breaks included.
  qsizetype Length() const;

  TTextIntake intake_;
};
