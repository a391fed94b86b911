#pragma once

#include <QWidget>
#include <array>

#include "ScanList.h"

class QLabel;
class QPushButton;
class QTableView;
class TScanTableModel;

// The desk's side of the scans: a count of them ("12 of 300 named, 3
// skipped, 1 failed") over the table of their states and names, the current
// one chosen, and the button that undoes the session's renames.
class TScanPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TScanPanel(QWidget* parent = nullptr);

  void Show(const TScanList& scans);
  // The row chosen in the table; -1 when none is.
  int CurrentRow() const;

 signals:
  // A scan chosen in the table by the user.
  void Chosen(int index);
  void UndoAsked();

 private:
  QLabel* count_;
  TScanTableModel* rows_;
  QTableView* table_;
  QPushButton* undo_;
};
