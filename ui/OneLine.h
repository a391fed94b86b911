#pragma once

#include <QString>

// `text` on one line, as a list shows a file's name: each control
// character (a line break, a tab) is shown as its visible symbol
// ("⏎", "⇥"), so that nothing in the name goes unseen.
QString OnOneLine(QString text);
