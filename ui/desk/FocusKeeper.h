#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps `window` from taking the focus when it shows, the first time and
// every time after: it asks the window system to show it without
// activating it, and where the window system activates it all the same
// (Qt's offscreen platform does, as may a window manager that ignores the
// hint), gives the activation back to the window that had it. The window
// system tells of it by the time the event loop has gone round twice; an
// activation after that is the user's.
class TFocusKeeper : public QObject {
  Q_OBJECT

 public:
  explicit TFocusKeeper(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  // The window that was active when `window` was shown, while the window
  // system may still activate `window`.
  QPointer<QWidget> handBack_;
};
