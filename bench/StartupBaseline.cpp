// The yardsticks of the start-up benchmark, each a minimal program of its
// own built against the same Qt: a bare window of the program's size with no
// controls, or (with the argument "label") the same window with one label,
// which starts the font system as every window with text must. Reports the
// first paint on standard output and quits.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
  const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(380, 288);
  if (label) {
    auto* caption = new QLabel(QStringLiteral("Length:"), &window);
    caption->move(14, 266);
  }
  TFirstPaint probe;
  window.installEventFilter(&probe);
  window.show();
  return app.exec();
}
