#pragma once

#include <QPlainTextEdit>
#include <functional>

// A text box that makes sure, before it takes in a text (typed, pasted,
// dropped, from an input method or brought back by undo or redo) or hands one
// to the clipboard, that there is memory to lay out or copy the whole text. When there is not, it raises
// `std::bad_alloc` with its text unchanged. A huge text is drawn unshaped
// (`FitShapingToLength`). Everything else is the plain text edit's own.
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
  // The longest text that undo or redo can bring back.
  qsizetype LongestHeld() const;
  // Runs `change`, which may leave the box holding up to `length`
  // characters, once it is sure there is memory for them, with the shaping
  // fitted to that length; fits the shaping to what the box then holds.
  void TakeIn(qsizetype length, const std::function<void()>& change);

  qsizetype longest_ = 0;
};
