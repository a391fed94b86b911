#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <new>

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& caption, const std::string& message) {
  // No parent: the box is application-modal and centred on the screen.
  QMessageBox box(icon, caption, QString::fromStdString(message), QMessageBox::Ok);
  box.exec();
}

}  // namespace

void ShowWarningBox(const std::string& message) {
  QApplication::beep();
  ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), message);
}

void ShowErrorBox(const std::string& message) {
  ShowBox(QMessageBox::Critical, QStringLiteral("Quillory 1.0"), message);
}

TMessageBoxes DesktopMessageBoxes() {
  return {ShowWarningBox, ShowErrorBox};
}

bool RunReportingErrors(const TMessageBoxes& boxes, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::bad_alloc&) {
    boxes.Error("Out of memory");
  } catch (const std::exception& error) {
    boxes.Error(error.what());
  } catch (...) {
    boxes.Error("");
  }
  return false;
}
