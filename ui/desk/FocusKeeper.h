#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// Keeps `window` from taking the focus from the window it belongs to when
// it shows, the first time and every time after: it asks the window system
// to show it without activating it, and where the window system activates
// it all the same (Qt's offscreen platform does, and so do window managers
// that focus every new window), gives the activation back to the window it
// belongs to. An activation is the window system's while it comes within
// kMostHandBackTime of showing, and before the user has pressed a key or a
// button in `window`; any other is the user's, and is kept.
class TFocusKeeper : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMostHandBackTime = 1000;

  explicit TFocusKeeper(QWidget* window);

  // Whether an activation of `window` now would be given back.
  bool HandingBack() const { return shown_.isValid() && shown_.elapsed() < kMostHandBackTime; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  // Since `window` last showed, while the window system may still activate
  // it.
  QElapsedTimer shown_;
};
