#pragma once

// What the benchmarks of text taken from the page share: marking an area of
// the desk's page with the mouse, timed until text reaches the title box.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QString>

#include "Timing.h"
#include "Unit.h"

inline void SendMouse(QWidget* page, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, page->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(page, &event);
}

// Empties the title box, marks the area from `from` to `to` (parts of the
// page's width and height) on the page in view, and times from the
// release to text in the title box: -1 when none comes within 30 s.
// `taken` is then the title box's text.
inline double TimeMarking(TForm1& form, QPointF from, QPointF to, QString& taken) {
  auto* title = form.findChild<QPlainTextEdit*>("Memo1");
  auto* page = form.findChild<QLabel*>("PageView");
  title->clear();
  const QSize size = page->pixmap().size();
  const auto at = [&](QPointF part) {
    return QPointF(part.x() * size.width(), part.y() * size.height());
  };
  SendMouse(page, QEvent::MouseButtonPress, at(from), Qt::LeftButton, Qt::LeftButton);
  SendMouse(page, QEvent::MouseMove, at(to), Qt::NoButton, Qt::LeftButton);
  const auto start = TClock::now();
  SendMouse(page, QEvent::MouseButtonRelease, at(to), Qt::LeftButton, Qt::NoButton);
  while (title->toPlainText().isEmpty()) {
    if (Since(start) > 30000) {
      return -1;
    }
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  const double took = Since(start);
  taken = title->toPlainText();
  return took;
}
