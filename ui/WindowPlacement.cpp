#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

void PlaceBeside(QWidget& window, const QWidget& beside) {
  const QScreen* screen = beside.screen();
  if (screen == nullptr) {
    return;
  }
  const QRect room = screen->availableGeometry();
  // Where the other window stands once it is centred, as it is at start: its
  // window manager may not have placed it yet.
  QRect besideFrame(QPoint(0, 0), beside.frameGeometry().size());
  besideFrame.moveCenter(room.center());
  // To its right, as wide as the room there allows, and as high as the
  // screen does; at the screen's right edge where there is too little room.
  constexpr int kNarrowest = 400;
  const int left = besideFrame.right() + 1;
  const int width = std::min(window.width(), room.right() + 1 - left);
  const int height = std::min(window.height(), room.height());
  if (width >= kNarrowest) {
    window.resize(width, height);
    window.move(left, room.top() + (room.height() - height) / 2);
  } else {
    window.resize(std::min(window.width(), room.width()), height);
    window.move(room.right() + 1 - window.width(), room.top() + (room.height() - height) / 2);
  }
}
