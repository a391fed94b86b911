/*
 * Tints fields and keeps, for each, the connection that takes the tint away at the first change of
 * its text. Mark adds an entry to `marks_`; a change removes that one and Clear removes them all,
 * both through Unmark.
 */
#include "UnsureMarks.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// A pale amber, dark enough to tell from the base of a field, light enough
// for its text.
constexpr QRgb kUnsureTint = 0xfff1c2;
// The property lets other code, such as a test, ask for the mark without comparing colours.
const char* const kUnsureProperty = "unsure";

}  // namespace

void TUnsureMarks::Mark(QWidget* field) {
  if (Marked(field)) {
    // A second mark would add a second connection and entry for the same field.
    return;
  }
  QPalette palette = field->palette();
  // The tint has no alpha byte, which QColor ignores when made from a QRgb, so the colour is
  // opaque.
  palette.setColor(QPalette::Base, QColor(kUnsureTint));
  field->setPalette(palette);
  field->setProperty(kUnsureProperty, true);
  const auto unmark = [this, field] {
    // Looked up by field at the time of the change, because positions in `marks_` shift as other
    // marks are erased.
    const auto mark = std::find_if(marks_.begin(), marks_.end(),
                                   [field](const TMark& each) { return each.field == field; });
    if (mark != marks_.end()) {
      Unmark(*mark);
      marks_.erase(mark);
    }
  };
  QMetaObject::Connection changed;
  if (auto* line = qobject_cast<QLineEdit*>(field)) {
    changed = connect(line, &QLineEdit::textChanged, this, unmark);
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
    changed = connect(text, &QPlainTextEdit::textChanged, this, unmark);
  } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
    // The line edit is found as a child because QAbstractSpinBox keeps its lineEdit() protected.
    if (auto* edit = spin->findChild<QLineEdit*>()) {
      changed = connect(edit, &QLineEdit::textChanged, this, unmark);
    }
  }
  marks_.push_back({field, changed});
}

void TUnsureMarks::Clear() {
  for (TMark& mark : marks_) {
    Unmark(mark);
  }
  marks_.clear();
}

bool TUnsureMarks::Marked(const QWidget* field) const {
  return std::any_of(marks_.begin(), marks_.end(),
                     [field](const TMark& mark) { return mark.field == field; });
}

void TUnsureMarks::Unmark(TMark& mark) {
  disconnect(mark.changed);
  // The QPointer is null once the field has been destroyed.
  if (mark.field != nullptr) {
    // The form's palette again.
    mark.field->setPalette(QPalette());
    mark.field->setProperty(kUnsureProperty, false);
  }
}
