#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <exception>

#include "WindowPlacement.h"

void ConfigureApplication() {
  QApplication::setApplicationName(QStringLiteral("quillory"));
  // The settings of the desk go to ~/.config/quillory/quillory.conf.
  QApplication::setOrganizationName(QStringLiteral("quillory"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
  // Read as PNG outright: left to guess, Qt loads every image plugin to ask
  // whether it can read the file, which costs more than the decoding.
  QImageReader icon(QStringLiteral(":/icons/quillory.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QPixmap::fromImage(icon.read()));
}

QString WindowLanguage(const QStringList& uiLanguages, const QStringList& translated) {
  for (const QString& language : uiLanguages) {
    // "uk-UA" and "uk_UA" are Ukrainian; the window has one of each language.
    const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    if (code == QStringLiteral("en") || translated.contains(code)) {
      return code;
    }
  }
  return QStringLiteral("en");
}

QString InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages) {
  for (QTranslator* installed : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  QStringList translated;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")})) {
    translated << file.section(u'_', 1).section(u'.', 0, 0);
  }
  const QString language = WindowLanguage(uiLanguages, translated);
  // Qt's own words (the standard buttons, the context menus) in exactly the
  // window's language; English needs Qt's only for its plural forms.
  const std::pair<QString, QString> translations[] = {
      {QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_"), language},
      {QStringLiteral(":/i18n/quillory_"), language},
  };
  for (const auto& [prefix, code] : translations) {
    auto* translator = new QTranslator(&app);
    if (translator->load(prefix + code + QStringLiteral(".qm"))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
  return language;
}

int RunApplication(QApplication& app, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                   const TMessageBoxes& boxes) {
  int exitCode = 1;
  RunReportingErrors(boxes, [&] {
    const std::unique_ptr<QWidget> window = makeWindow();
    CentreOnScreen(*window);
    window->show();
    exitCode = app.exec();
  });
  return exitCode;
}

TApplication::TApplication(int& argc, char** argv, TMessageBoxes boxes)
    : QApplication(argc, argv), boxes_(std::move(boxes)) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverReportingErrors(boxes_, [&] { return QApplication::notify(receiver, event); });
}

bool DeliverReportingErrors(const TMessageBoxes& boxes, const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    try {
      RunReportingErrors(boxes, [&failure] { std::rethrow_exception(failure); });
    } catch (...) {
      // The error box could not be shown; the window is kept all the same.
    }
    return false;
  }
}
