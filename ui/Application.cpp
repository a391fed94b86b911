#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

void ConfigureApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("quillory"));
  QApplication::setDesktopFileName(QStringLiteral("quillory"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillory.png")));
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

int RunApplication(QApplication& app, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                   const TMessageBoxes& boxes) {
  int exitCode = 1;
  RunReportingErrors(boxes, [&] {
    const std::unique_ptr<QWidget> window = makeWindow();
    if (const QScreen* screen = window->screen()) {
      window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->show();
    exitCode = app.exec();
  });
  return exitCode;
}
