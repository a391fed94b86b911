#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

void ConfigureApplication(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("quillory"));
  QApplication::setDesktopFileName(QStringLiteral("quillory"));
  // Read as PNG outright: left to guess, Qt loads every image plugin to ask
  // whether it can read the file, which costs more than the decoding.
  QImageReader icon(QStringLiteral(":/icons/quillory.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QPixmap::fromImage(icon.read()));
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
