#include "FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

TFocusKeeper::TFocusKeeper(QWidget* window) : QObject(window), window_(window) {
  window_->setAttribute(Qt::WA_ShowWithoutActivating);
  window_->installEventFilter(this);
}

bool TFocusKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) {
    return false;
  }
  if (event->type() == QEvent::Show) {
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != window_) {
      handBack_ = active;
      QTimer::singleShot(0, this,
                         [this] { QTimer::singleShot(0, this, [this] { handBack_ = nullptr; }); });
    }
  } else if (event->type() == QEvent::WindowActivate && handBack_) {
    std::exchange(handBack_, nullptr)->activateWindow();
  }
  return false;
}
