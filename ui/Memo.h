#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <memory>

#include "ui/MemoHistory.h"
#include "ui/MemoLines.h"

class QTextLayout;

// A text box: plain text in lines, wrapped at the box's width, with a
// vertical scroll bar, edited from the keyboard, the mouse, the clipboard,
// drag and drop and input methods as in Qt's plain text edit, with undo and
// redo. Tab moves the focus on. A line break ("\n" or a paragraph separator
// taken in) is kept as "\n", Shift+Enter puts in a line separator (U+2028).
//
// Qt's text edits lay out and keep a whole paragraph, some fifty bytes a
// character, so a pasted document of megabytes took seconds for each change
// and gigabytes of memory. This box keeps the text and where its lines
// start, found from the width of each character, and lays out only the lines
// in view as it draws them.
//
// Before it takes in a text (typed, pasted, dropped, from an input method or
// brought back by undo or redo) or hands one to the clipboard, it makes sure
// there is memory for it, and raises `std::bad_alloc` with nothing changed
// when there is not.
class TMemo : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);
  ~TMemo() override;

  QString toPlainText() const { return text_; }
  // Replaces the whole text and forgets every undo step.
  void setPlainText(const QString& text);
  // The same through the memory check.
  void SetText(const QString& text);
  void clear() { setPlainText(QString()); }

  qsizetype CursorPosition() const { return cursor_; }
  qsizetype Anchor() const { return anchor_; }
  // Selects from `anchor` to `cursor`, each kept within the text.
  void Select(qsizetype anchor, qsizetype cursor);
  qsizetype SelectionStart() const { return std::min(anchor_, cursor_); }
  qsizetype SelectionEnd() const { return std::max(anchor_, cursor_); }
  void selectAll() { Select(0, text_.size()); }
  QString SelectedText() const;

  bool isUndoAvailable() const { return history_.CanUndo(); }
  bool isRedoAvailable() const { return history_.CanRedo(); }
  void undo();
  void redo();
  void cut();
  void copy() const;
  void paste();

  // Puts `text` in place of the selection, as a paste does.
  void InsertText(const QString& text);
  // Moves the selected text to `at`, as dragging it there does, as one
  // change; nothing happens when `at` is within the selection.
  void MoveSelection(qsizetype at);
  // Scrolls the box so that the line holding `position` is in view.
  void ScrollTo(qsizetype position);

  // The number of lines the text is wrapped into, and where each begins.
  qsizetype LineCount() const { return lines_.Count(); }
  qsizetype LineStart(qsizetype line) const { return lines_.Start(line); }
  // The character position nearest to `point` in the viewport.
  qsizetype PositionAt(QPoint point) const;
  // Where the cursor is drawn in the viewport.
  QRect CursorRect() const;
  // Where the character at `position` is drawn in the viewport.
  QRect CharacterRect(qsizetype position) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void textChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // Puts `inserted` in place of the characters from `from` to `to`, leaves
  // the cursor after it and records the change as one made by `kind`.
  void Replace(qsizetype from, qsizetype to, const QString& inserted, TEditKind kind);
  // Puts `inserted` in place of the selection.
  void Insert(const QString& inserted, TEditKind kind);
  // Removes the selection, if any.
  void RemoveSelection();
  // Applies a step of the history backwards (`undo`) or forwards.
  void Apply(const TMemoEdit& edit, bool undo);
  // Follows a change of the text, where `removed` gave way to `inserted`
  // at `at`: lines, scroll bar, view, signals.
  void TextChanged(qsizetype at, const QString& removed, const QString& inserted);
  // Follows a move of the cursor or the anchor.
  void CursorMoved();
  void Rewrap();
  void UpdateScrollBar();
  void EnsureVisible(qsizetype position);
  // Puts the text `mode` holds in place of the selection.
  void PasteFrom(QClipboard::Mode mode);
  // The selected text, once there is memory to hand it to the clipboard or
  // a drag.
  QString SelectionToHandOver() const;
  // Hands the selection to the system's selection clipboard, where there is one.
  void ShareSelection() const;
  void RestartBlinking();

  // Handles a key that moves the cursor; false for any other key.
  bool MoveByKey(const QKeyEvent& key);
  // Handles a key that edits the text; false for any other key.
  bool EditByKey(QKeyEvent& key);
  // Whether the box takes `key` itself rather than leaving it to a shortcut.
  bool TakesKey(const QKeyEvent& key) const;

  // Positions the cursor moves to.
  qsizetype NextCharacter(qsizetype from) const;
  qsizetype PreviousCharacter(qsizetype from) const;
  qsizetype NextWord(qsizetype from) const;
  qsizetype PreviousWord(qsizetype from) const;
  qsizetype ParagraphStart(qsizetype from) const;
  qsizetype ParagraphEnd(qsizetype from) const;
  qsizetype LineEnd(qsizetype line) const;
  // Where the End key takes the cursor on `line`: a line wrapped at a blank
  // ends before it, as in Qt's text boxes.
  qsizetype CursorLineEnd(qsizetype line) const;
  // The position `lines` lines below (or above, when negative) the cursor,
  // at the width it had when it began to move up or down.
  qsizetype LinesAway(qsizetype lines);
  // The word around `position`: its start and end.
  std::pair<qsizetype, qsizetype> WordAt(qsizetype position) const;

  qreal LineHeight() const;
  qreal LineTop(qsizetype line) const;
  // Line `line` laid out alone, as it is drawn, with `preedit` at
  // `preeditAt` within it when given.
  std::unique_ptr<QTextLayout> LayOut(qsizetype line, const QString& preedit = QString(),
                                      qsizetype preeditAt = 0) const;
  qreal XOf(qsizetype position) const;
  qsizetype PositionInLine(qsizetype line, qreal x) const;

  QString text_;
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  TMemoLines lines_;
  std::unique_ptr<TAdvances> advances_;
  TMemoHistory history_;
  // The width the cursor keeps while it moves up and down; negative when it
  // has none.
  qreal goalX_ = -1;
  QString preedit_;
  int preeditCursor_ = 0;
  QBasicTimer blink_;
  bool cursorShown_ = false;
  // The mouse: selecting with the left button held, or pressed in the
  // selection, where it may start a drag.
  bool selecting_ = false;
  bool mayDrag_ = false;
  QPoint pressedAt_;
  QPoint selectingAt_;
  QBasicTimer autoScroll_;
  // Runs for a double click's interval after one, for a third click.
  QBasicTimer tripleClick_;
  QPoint doubleClickedAt_;
  // Where a drag over the box would drop; negative when none.
  qsizetype dropAt_ = -1;
};
