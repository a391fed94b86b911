#include "FieldEditor.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

#include "MemoAccess.h"

TFieldEditor::TFieldEditor(QWidget* field)
    : line_(qobject_cast<QLineEdit*>(field)), box_(qobject_cast<QPlainTextEdit*>(field)) {
  if (line_ == nullptr && box_ == nullptr) {
    throw std::logic_error("a field is a line edit or a text box");
  }
}

QWidget* TFieldEditor::Field() const {
  return line_ != nullptr ? static_cast<QWidget*>(line_) : box_;
}

QWidget* TFieldEditor::Surface() const {
  return line_ != nullptr ? static_cast<QWidget*>(line_) : box_->viewport();
}

QString TFieldEditor::Text() const {
  return line_ != nullptr ? line_->text() : MemoString(*box_);
}

TTextSpan TFieldEditor::Selection() const {
  if (line_ != nullptr) {
    return line_->hasSelectedText() ? TTextSpan{line_->selectionStart(), line_->selectionLength()}
                                    : TTextSpan{line_->cursorPosition(), 0};
  }
  const QTextCursor cursor = box_->textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

QString TFieldEditor::SelectedText() const {
  if (line_ != nullptr) {
    return line_->selectedText();
  }
  // The cursor gives a line break as a paragraph or line separator.
  QString text = box_->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

void TFieldEditor::SeparateLineUndo() {
  // The line edit starts a new step of undo where its cursor moves; a
  // replaced selection starts one by itself.
  const int at = line_->cursorPosition();
  if (!line_->text().isEmpty()) {
    line_->setCursorPosition(at == 0 ? 1 : 0);
    line_->setCursorPosition(at);
  }
}

void TFieldEditor::Replace(TTextSpan span, const QString& text) {
  if (line_ != nullptr) {
    if (span.length > 0) {
      line_->setSelection(span.start, span.length);
    } else {
      line_->setCursorPosition(span.start);
      SeparateLineUndo();
    }
    line_->insert(text);
    SeparateLineUndo();
    return;
  }
  QTextCursor cursor = box_->textCursor();
  cursor.setPosition(span.start);
  cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
  // An edit block is never merged with the typing before it; the document
  // merges the typing after it into it only while it counts as modified.
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  box_->document()->setModified(false);
  box_->setTextCursor(cursor);
}

void TFieldEditor::Select(TTextSpan span) {
  if (line_ != nullptr) {
    if (span.length > 0) {
      line_->setSelection(span.start, span.length);
    } else {
      line_->setCursorPosition(span.start);
    }
    return;
  }
  QTextCursor cursor = box_->textCursor();
  cursor.setPosition(span.start);
  cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
  box_->setTextCursor(cursor);
}

void TFieldEditor::PasteClipboard() {
  line_ != nullptr ? line_->paste() : box_->paste();
}

QMenu* TFieldEditor::StandardMenu(const QPoint& at) const {
  return line_ != nullptr ? line_->createStandardContextMenu()
                          : box_->createStandardContextMenu(at);
}
