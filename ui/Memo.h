#pragma once

#include <QPlainTextEdit>

// A text box that makes sure, before it takes in a text (typed, pasted,
// dropped or from an input method) or hands one to the clipboard, that there
// is memory to lay out or copy the whole text. When there is not, it raises
// `std::bad_alloc` with its text unchanged. Everything else is the plain text
// edit's own.
class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // Makes sure the box can take in `incoming` more characters.
  void EnsureRoomFor(qsizetype incoming) const;
};
