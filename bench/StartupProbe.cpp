// Starts the program's window as the program does, reports on standard
// output the moment it has painted once, and quits. The start-up benchmark
// runs it; it is no use on its own.

#include <QApplication>
#include <memory>

#include "Application.h"
#include "FirstPaint.h"
#include "Unit.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv, DesktopMessageBoxes());
  ConfigureApplication();
  InstallTranslations(app);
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
