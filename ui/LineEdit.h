#pragma once

#include <QLineEdit>
#include <optional>

#include "ui/TextIntake.h"
#include "ui/TextShaping.h"

// A single-line field that stays quick with a huge text. Qt's own line edit
// lays out and shapes its whole text on every paint, which takes seconds for
// a pasted document and freezes the window at every blink of the cursor.
// Beyond `kHugeText` characters this one draws only the part around the
// cursor, and places the cursor and the selection of a mouse click by that
// part. A paste or drop of more than `kHugeText` characters, and the
// removal of a selection or a word that long (by Backspace, Delete, Cut,
// typing or a paste over it, or a key that removes a word or a line), is one
// undo step of this field's own, which keeps the text it replaced and is the
// oldest step the field then has: Qt's line edit keeps an undo step for each
// character it inserts or removes, some twenty bytes each, and keeps their
// room for as long as the field lives, even once its text is replaced.
// Everything else (typing, the keyboard, the clipboard, undo) is the line
// edit's own.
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

  // Empties the field and forgets every undo and redo step.
  void Empty();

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
  // The character position nearest to `point`, as the line edit places a
  // click or a drop.
  int PositionAtPoint(const QPointF& point);

  // The text, cursor and selection to go back to by undo or redo.
  struct TStep {
    QString text;
    int anchor = 0;
    int cursor = 0;
  };

  // Whether inserting `inserted` is one step of the field's own: when it is
  // huge.
  bool InsertsAsOneStep(const QString& inserted) const;
  // Whether putting `inserted` in place of the selection is one step of the
  // field's own: when either is huge.
  bool ReplacesAsOneStep(const QString& inserted) const;
  // Selects what the line edit removes on `key`, a key that removes a word
  // or to the end or the whole of the line, as the line edit itself selects
  // it before it removes the selection.
  void SelectRemoval(const QKeyEvent& key);
  // Replaces the selection with `inserted` as one step of the field's own.
  void InsertAsOneStep(const QString& inserted);
  // The same through the memory check; `cut` hands the selection to the
  // clipboard first.
  void TakeInAsOneStep(const QString& inserted, bool cut = false);
  // Undo and redo: the line edit's own steps come after the field's step,
  // which they were made on top of.
  void Undo();
  void Redo();
  // Goes to the step `to` holds, which it empties, and keeps the present
  // state in `back`.
  void Travel(std::optional<TStep>& to, std::optional<TStep>& back);
  bool CanUndo() const { return isUndoAvailable() || (undo_.has_value() && !isReadOnly()); }
  bool CanRedo() const { return isRedoAvailable() || (redo_.has_value() && !isReadOnly()); }
  TStep Current() const;
  void GoTo(const TStep& step);
  // Follows each change of the text: one the field did not make itself
  // ends what its own steps can bring back.
  void Changed();

  qsizetype first_ = 0;
  int anchor_ = 0;
  TTextIntake intake_;
  std::optional<TStep> undo_;
  std::optional<TStep> redo_;
  bool stepping_ = false;
};
