/*
 * Catches the undo key in the form's focusable widgets before they act on it and calls the armed
 * `giveBack_` once instead, for as long as `asLeft_` holds. Unarmed, or once the form has changed,
 * the events go on to the widget.
 */
#include "ProposalUndo.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

TProposalUndo::TProposalUndo(QWidget* form) : QObject(form) {
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (widget->focusPolicy() != Qt::NoFocus) {
      widget->installEventFilter(this);
    }
  }
}

void TProposalUndo::Arm(std::function<bool()> asLeft, std::function<void()> giveBack) {
  asLeft_ = std::move(asLeft);
  giveBack_ = std::move(giveBack);
}

void TProposalUndo::Disarm() {
  asLeft_ = nullptr;
  giveBack_ = nullptr;
}

bool TProposalUndo::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if (!key || !Armed() || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
    return QObject::eventFilter(watched, event);
  }
  if (!asLeft_()) {
    Disarm();
    return QObject::eventFilter(watched, event);
  }
  // The key is the form's, not a shortcut's: its press comes here next.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  // Moved out and disarmed before the call, so that `giveBack` may arm or disarm this object
  // without destroying the function that is running.
  const std::function<void()> giveBack = std::move(giveBack_);
  Disarm();
  giveBack();
  return true;
}
