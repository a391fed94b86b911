/*
 * Watches the whole application's events for those of one window, starts a timer when it shows,
 * and answers an activation that comes soon after by activating its parent's window.
 */
#include "FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TFocusKeeper::TFocusKeeper(QWidget* window) : QObject(window), window_(window) {
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  qApp->installEventFilter(this);
}

bool TFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show) {
    shown_.start();
    return false;
  }
  if (!shown_.isValid()) {
    return false;
  }
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) {
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
      shown_.invalidate();
      break;
    case QEvent::WindowActivate:
      if (watched == window_) {
        // The time is read before the timer is invalidated, as elapsed() is undefined on an
        // invalid timer. Once invalidated, it lets later activations stand until the next Show.
        const bool handBack = shown_.elapsed() < kMostHandBackTime;
        shown_.invalidate();
        QWidget* owner = window_->parentWidget();
        if (handBack && owner != nullptr) {
          owner->window()->activateWindow();
        }
      }
      break;
    default:
      break;
  }
  return false;
}
