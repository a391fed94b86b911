#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

#include "ScanList.h"

// The scans open on the desk as a table: a row for each, its state (a word
// and an icon), the file's name and the new name (for a failed rename, the
// reason), each whole in its tooltip.
class TScanTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TScanTableModel(QObject* parent = nullptr);

  // Takes the scans as they are now: only the rows whose scan changed are
  // told as changed, for a session of thousands of scans is shown again at
  // every change.
  void Show(const TScanList& scans);
  // How many scans are in each state, in the order of TScanState.
  const std::array<int, 4>& Counts() const { return counts_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString Text(const TScanEntry& scan, int column) const;

  std::vector<TScanEntry> rows_;
  std::array<int, 4> counts_{};
  std::array<QIcon, 4> icons_;
};
