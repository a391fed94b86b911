#pragma once

#include <QString>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QWidget;

// A stretch of a field's text: where it starts and how many UTF-16 units it
// spans, a line break counting one.
struct TTextSpan {
  int start = 0;
  int length = 0;
};

// One text field, a line edit or a box of several lines, read and edited
// the same way whichever it is. Each field keeps its own undo, so that the
// changes of several fields made at once are each undone in their field.
class TFieldEditor {
 public:
  // `field` is a QLineEdit or a QPlainTextEdit.
  explicit TFieldEditor(QWidget* field);

  QWidget* Field() const;
  // The widget that mouse clicks, drops and the mouse's context menu reach.
  QWidget* Surface() const;
  // Whether the field holds several lines.
  bool HoldsLines() const { return box_ != nullptr; }

  // The whole text, with "\n" between lines; a no-break space stays one.
  QString Text() const;
  // The selection, or the empty span at the cursor.
  TTextSpan Selection() const;
  QString SelectedText() const;

  // Puts `text` in place of `span` as one step of the field's undo, of its
  // own: one undo gives back the field as it was just before, and what is
  // typed next is a step of its own too. The cursor ends after `text`.
  void Replace(TTextSpan span, const QString& text);
  // Selects `span`, the cursor at its end; an empty span only places the
  // cursor.
  void Select(TTextSpan span);

  // The field's own paste of the clipboard, and its own context menu.
  void PasteClipboard();
  QMenu* StandardMenu(const QPoint& at) const;

 private:
  // Ends the step of undo the field is in, if the cursor can move.
  void SeparateLineUndo();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* box_ = nullptr;
};
