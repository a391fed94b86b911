#pragma once

#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>

// How the window tells the user something. The desktop boxes block until
// closed; tests put recorders in their place.
struct TMessageBoxes {
  // The default beep, then the modal "Warning" box with the message.
  std::function<void(const std::string& message)> Warning;
  // The modal error box titled with the program and its version for an exception's message.
  std::function<void(const std::string& message)> Error;
  // The modal question box with Yes and No; true for Yes.
  std::function<bool(const std::string& question)> Question;
};

TMessageBoxes DesktopMessageBoxes();

// The narrowest a message box may be, so that its caption is never cut.
constexpr int kMessageBoxMinimumWidth = 260;

// A modal box with `buttons` (one OK button unless told otherwise), at least
// `kMessageBoxMinimumWidth` wide.
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, const QString& caption,
                                            const QString& message,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

void ShowWarningBox(const std::string& message);
void ShowErrorBox(const std::string& message);
bool AskQuestion(const std::string& question);

// Runs `action`; an exception it raises is shown in the error box instead
// of escaping: its message, "Out of memory" when memory ran out, and an
// empty message for anything thrown that is no std::exception. Returns
// whether `action` finished.
bool RunReportingErrors(const TMessageBoxes& boxes, const std::function<void()>& action);
