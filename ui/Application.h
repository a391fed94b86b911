#pragma once

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>

#include "MessageBoxes.h"

class QWidget;

// The application object, which also guards what the toolkit runs on the
// program's behalf: an exception raised while any event is delivered (in a
// widget's own code as much as in a handler) is shown in the error box, and
// the window carries on.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv, TMessageBoxes boxes);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  TMessageBoxes boxes_;
};

// Delivers an event through `deliver`; an exception it raises is shown in the
// error box as `RunReportingErrors` shows it, and the event counts as not
// handled. Should the box itself fail, as it may when memory has run out,
// the failure is dropped so that the window goes on.
bool DeliverReportingErrors(const TMessageBoxes& boxes, const std::function<bool()>& deliver);

// Names the program and its icon for the desktop; the look is the user's.
void ConfigureApplication();

// The language the window speaks to a user who reads `uiLanguages`, most
// preferred first ("uk-UA", "ru", ...): the first that is English or one of
// `translated` ("ru", "uk"); English when none is.
QString WindowLanguage(const QStringList& uiLanguages, const QStringList& translated);

// Shows the window in one language, chosen by `WindowLanguage` from the
// user's own languages unless told: the program's translation and Qt's own,
// for its standard buttons and menus, both for exactly that language.
// Returns the language's code, "en" for English.
QString InstallTranslations(QCoreApplication& app,
                            const QStringList& uiLanguages = QLocale::system().uiLanguages());

// Builds the main window, shows it centred on the screen and runs the event
// loop until the window closes. An exception raised while doing so is shown
// in the error box, and the program then reports failure: the result is the
// loop's exit code after a normal close, 1 after an exception.
int RunApplication(QApplication& app, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                   const TMessageBoxes& boxes);
