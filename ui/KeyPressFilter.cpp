/*
 * Puts typed text before a handler, whether it comes from a key press or an input method. Text the
 * handler leaves as it was travels on in its original event; changed text is sent instead as a new
 * commit, and the original is stopped.
 */
#include "KeyPressFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "KeyCharacters.h"

TKeyPressFilter::TKeyPressFilter(QObject* watched, THandler handler)
    : QObject(watched), handler_(std::move(handler)) {
  watched->installEventFilter(this);
}

std::u32string TKeyPressFilter::Filter(QObject* watched, const std::u32string& typed) {
  std::u32string passed;
  for (char32_t key : typed) {
    // `key` is a copy the handler may alter: NUL drops it, another value takes its place.
    handler_(watched, key);
    if (key != 0) {
      passed += key;
    }
  }
  return passed;
}

void TKeyPressFilter::Commit(QObject* watched, QInputMethodEvent& commit) {
  // sendEvent runs this same filter before it returns; the flag lets the commit through, or its
  // text would be handled twice.
  forwarding_ = true;
  QCoreApplication::sendEvent(watched, &commit);
  forwarding_ = false;
}

bool TKeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
  if (forwarding_) {
    return false;
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // A key that types a character is the field's, never a shortcut's.
      if (!KeyCharacters(*static_cast<QKeyEvent*>(event)).empty()) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which the next
        // case then filters.
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      const std::u32string typed = KeyCharacters(*static_cast<QKeyEvent*>(event));
      if (typed.empty()) {
        return false;
      }
      const std::u32string passed = Filter(watched, typed);
      if (passed == typed) {
        // The widget needs the real key event here: Backspace, for one, must delete and not be
        // inserted as a character.
        return false;
      }
      if (!passed.empty()) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromStdU32String(passed));
        Commit(watched, commit);
      }
      return true;
    }
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      const std::u32string typed = input->commitString().toStdU32String();
      if (typed.empty()) {
        return false;
      }
      const std::u32string passed = Filter(watched, typed);
      if (passed == typed) {
        return false;
      }
      // The composition still in progress and the range to replace are carried over; only the
      // committed text differs.
      QInputMethodEvent commit(input->preeditString(), input->attributes());
      commit.setCommitString(QString::fromStdU32String(passed), input->replacementStart(),
                             input->replacementLength());
      Commit(watched, commit);
      return true;
    }
    default:
      return false;
  }
}
