// Starts either the program's window or a bare Qt window with no controls,
// reports on standard output the moment the window has painted once, and
// quits. The start-up benchmark runs it; it is no use on its own.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui/Application.h"
#include "ui/Unit.h"

namespace {

// Watches a window for its first paint, then says so and ends the loop.
class TFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued, so that the paint itself finishes first.
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  if (bare) {
    QWidget window;
    window.resize(380, 288);
    TFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
  }
  ConfigureApplication(app);
  TFirstPaint probe;
  return RunApplication(
      app,
      [&probe] {
        auto window = std::make_unique<TForm1>();
        window->installEventFilter(&probe);
        return window;
      },
      DesktopMessageBoxes());
}
