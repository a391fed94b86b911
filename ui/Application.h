#pragma once

#include <functional>
#include <memory>

#include "ui/MessageBoxes.h"

class QApplication;
class QWidget;

// Names the program, its icon and its look for the desktop.
void ConfigureApplication(QApplication& app);

// Builds the main window, shows it centred on the screen and runs the event
// loop until the window closes. An exception raised while doing so is shown
// in the error box, and the program then reports failure: the result is the
// loop's exit code after a normal close, 1 after an exception.
int RunApplication(QApplication& app, const std::function<std::unique_ptr<QWidget>()>& makeWindow,
                   const TMessageBoxes& boxes);
