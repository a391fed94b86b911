#pragma once

#include <QObject>

class QWidget;

// What the keys of the desk's pages do.
enum class TPageAction {
  NextPage,
  PreviousPage,
  FirstPage,
  LastPage,
  ZoomIn,
  ZoomOut,
  FitWidth,
  FitWholePage,
};

// The keys of the desk's pages, working wherever the focus is in `desk`: in
// the table, on the page or on a button. Page Down and Page Up, Home and
// End, Ctrl+Plus and Ctrl+Minus, Ctrl+0 for the width and Ctrl+9 for the
// whole page.
class TPageKeys : public QObject {
  Q_OBJECT

 public:
  explicit TPageKeys(QWidget* desk);

 signals:
  void Triggered(TPageAction action);
};
