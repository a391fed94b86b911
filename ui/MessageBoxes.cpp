#include "MessageBoxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <exception>
#include <new>

#include "ProgramTitle.h"
#include "Translated.h"
#include "WindowMessages.h"

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& caption, const std::string& message) {
  const std::unique_ptr<QMessageBox> box =
      MakeMessageBox(icon, caption, QString::fromStdString(message));
  box->exec();
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& caption,
                                            const QString& message,
                                            QMessageBox::StandardButtons buttons) {
  // No parent: the box is application-modal and centred on the screen.
  auto box = std::make_unique<QMessageBox>(icon, caption, message, buttons);
  // A message box sizes itself to its text and ignores a minimum width; a
  // spacer across its grid keeps it wide enough for a title bar to show the
  // caption whole.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(
        new QSpacerItem(kMessageBoxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

void ShowWarningBox(const std::string& message) {
  QApplication::beep();
  ShowBox(QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Warning"), message);
}

void ShowErrorBox(const std::string& message) {
  ShowBox(QMessageBox::Critical, QString::fromLatin1(kProgramTitle), message);
}

bool AskQuestion(const std::string& question) {
  const std::unique_ptr<QMessageBox> box =
      MakeMessageBox(QMessageBox::Question, QString::fromLatin1(kProgramTitle),
                     QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box->exec() == QMessageBox::Yes;
}

TMessageBoxes DesktopMessageBoxes() {
  return {ShowWarningBox, ShowErrorBox, AskQuestion};
}

bool RunReportingErrors(const TMessageBoxes& boxes, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::bad_alloc&) {
    boxes.Error(Say(Translated, kOutOfMemory));
  } catch (const std::exception& error) {
    boxes.Error(error.what());
  } catch (...) {
    boxes.Error("");
  }
  return false;
}
