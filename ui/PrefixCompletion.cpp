#include "PrefixCompletion.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Remembers whether the latest key pressed in a combo box deletes text. The
// box hands its keys to its edit field directly, so the box is watched too.
class TDeletionWatch : public QObject {
 public:
  explicit TDeletionWatch(QComboBox* box) : QObject(box) {
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
  }

  bool Deleting() const { return deleting_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      deleting_ = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                  key->matches(QKeySequence::Cut);
    }
    return false;
  }

 private:
  bool deleting_ = false;
};

int FirstItemStartingWith(const QComboBox& box, const QString& text) {
  for (int i = 0; i < box.count(); ++i) {
    if (box.itemText(i).startsWith(text, Qt::CaseInsensitive)) {
      return i;
    }
  }
  return -1;
}

// Selects item `index` (or none) while the edit field keeps `text` and `cursor`.
void SelectKeepingText(QComboBox& box, int index, const QString& text, int cursor) {
  box.setCurrentIndex(index);
  box.lineEdit()->setText(text);
  box.lineEdit()->setCursorPosition(cursor);
}

}  // namespace

void InstallPrefixCompletion(QComboBox* box) {
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  // Only typing and choosing select an item; leaving the box must not select
  // the item that its text happens to name.
  QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  const auto* watch = new TDeletionWatch(box);
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box, watch](const QString& text) {
    QLineEdit* edit = box->lineEdit();
    const int cursor = edit->cursorPosition();
    const int match = text.isEmpty() ? -1 : FirstItemStartingWith(*box, text);
    if (!watch->Deleting() && match >= 0 && cursor == text.size()) {
      const QString item = box->itemText(match);
      SelectKeepingText(*box, match, item, cursor);
      edit->setSelection(static_cast<int>(text.size()),
                         static_cast<int>(item.size() - text.size()));
    } else {
      const int exact = box->findText(text, Qt::MatchFixedString);
      SelectKeepingText(*box, exact, text, cursor);
    }
  });
}
