#include <QApplication>

#include "ui/Application.h"
#include "ui/Unit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ConfigureApplication(app);
  return RunApplication(
      app, [] { return std::make_unique<TForm1>(); }, DesktopMessageBoxes());
}
