#include "TextBound.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "KeyCharacters.h"
#include "MenuActions.h"

namespace {

// The key that pastes the X11 selection rather than the clipboard, where
// there is one.
bool PastesSelection(const QKeyEvent& key) {
  return QGuiApplication::clipboard()->supportsSelection() &&
         key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
         key.key() == Qt::Key_Insert;
}

// Whether a context menu's action is its Paste. The text box names its
// actions; the line edit does not, so its Paste is told by its text.
bool IsPasteAction(const QAction& action) {
  if (action.objectName() == QLatin1String("edit-paste")) {
    return true;
  }
  const QString paste = QLineEdit::tr("&Paste");
  return action.text() == paste || action.text().startsWith(paste + u'\t');
}

}  // namespace

std::size_t CharacterCount(QStringView text) {
  std::size_t count = 0;
  bool afterHighSurrogate = false;
  for (const QChar c : text) {
    if (!(c.isLowSurrogate() && afterHighSurrogate)) {
      ++count;
    }
    afterHighSurrogate = c.isHighSurrogate() && !afterHighSurrogate;
  }
  return count;
}

TTextBound::TTextBound(QWidget* field, std::size_t bound, TRefusal refuse)
    : QObject(field), field_(field), bound_(bound), refuse_(std::move(refuse)) {
  field->installEventFilter(this);
  // A text box's mouse clicks, drops and mouse context menu reach its
  // viewport.
  if (field_.Surface() != field) {
    field_.Surface()->installEventFilter(this);
  }
}

bool TTextBound::Admits(std::size_t removed, const QString& inserted) const {
  // Cheap for any text within the bound; a huge one is counted once.
  const QString text = field_.Text();
  if (static_cast<std::size_t>(text.size()) - removed + static_cast<std::size_t>(inserted.size()) <=
      bound_) {
    return true;
  }
  const std::size_t length = CharacterCount(text) - removed + CharacterCount(inserted);
  if (length <= bound_) {
    return true;
  }
  refuse_(length);
  return false;
}

bool TTextBound::AdmitsKey(const QKeyEvent& key) const {
  // What the key types, as the field filters see it: with Ctrl, a letter
  // types a control character, which no field takes in.
  std::u32string typed;
  for (const char32_t c : KeyCharacters(key)) {
    // Enter starts a line in a text box and types nothing in a line edit.
    const bool lineBreak = c == U'\r' || c == U'\n';
    if ((lineBreak && field_.HoldsLines()) || (!lineBreak && c >= U' ' && c != U'\x7f')) {
      typed += lineBreak ? U'\n' : c;
    }
  }
  if (typed.empty()) {
    return true;
  }
  return Admits(CharacterCount(field_.SelectedText()), QString::fromStdU32String(typed));
}

void TTextBound::Paste(QClipboard::Mode mode) {
  // Read once: the X11 selection comes from another program each time.
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (!Admits(CharacterCount(field_.SelectedText()), pasted)) {
    return;
  }
  if (mode == QClipboard::Clipboard) {
    field_.PasteClipboard();
    return;
  }
  field_.Replace(field_.Selection(), pasted);
}

void TTextBound::ShowMenu(const QContextMenuEvent& request) {
  QMenu* menu = field_.StandardMenu(request.pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    if (IsPasteAction(*action)) {
      ReplaceMenuAction(*menu, action, [this] { Paste(QClipboard::Clipboard); });
    }
  }
  menu->popup(request.globalPos());
}

bool TTextBound::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Paste)) {
        Paste(PastesSelection(*key) ? QClipboard::Selection : QClipboard::Clipboard);
        return true;
      }
      return !AdmitsKey(*key);
    }
    case QEvent::InputMethod: {
      const auto* input = static_cast<QInputMethodEvent*>(event);
      return !input->commitString().isEmpty() &&
             !Admits(CharacterCount(field_.SelectedText()), input->commitString());
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const bool move = drop->source() == field_.Field() && drop->dropAction() == Qt::MoveAction;
      const QString dropped = drop->mimeData()->text();
      const QString text = field_.Text();
      if (static_cast<std::size_t>(text.size() + dropped.size()) <= bound_) {
        return false;
      }
      const std::size_t length = CharacterCount(text) + CharacterCount(dropped) -
                                 (move ? CharacterCount(field_.SelectedText()) : 0);
      if (length <= bound_) {
        return false;
      }
      // The drag's source keeps what it offered.
      drop->setDropAction(Qt::IgnoreAction);
      drop->ignore();
      // Told once the drop is over, so that no box opens inside it.
      QTimer::singleShot(0, this, [this, length] { refuse_(length); });
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* click = static_cast<QMouseEvent*>(event);
      if (click->button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection()) {
        return false;
      }
      // A middle click pastes the X11 selection where it lands, in place
      // of no text.
      return !Admits(0, QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    case QEvent::ContextMenu:
      ShowMenu(*static_cast<QContextMenuEvent*>(event));
      return true;
    default:
      return false;
  }
}
