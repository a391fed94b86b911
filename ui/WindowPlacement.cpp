#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

void MoveFrameToCentre(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

// Centres the window once more when it is first exposed: by then a window
// manager has put its frame around it, and the frame's size is known.
class TCentreWhenFramed : public QObject {
 public:
  TCentreWhenFramed(QWidget& window, QWindow& handle) : QObject(&handle), window_(window) {
    handle.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      MoveFrameToCentre(window_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  MoveFrameToCentre(window);
  window.winId();
  if (QWindow* handle = window.windowHandle(); handle != nullptr && !handle->isExposed()) {
    new TCentreWhenFramed(window, *handle);
  }
}
