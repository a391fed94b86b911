/*
 * Holds a copy of the scans and gives it to a table view as three columns. Show compares the new
 * list with the copy row by row and tells the view what differs in a fixed order: rows gone from
 * the end, rows changed, rows added at the end; then it counts the states again. The view asks
 * data for each cell, which takes words from Text and icons from a set made in the constructor. A
 * state's number is the index into looks, icons and counts alike, so all three keep the order of
 * TScanState.
 */
#include "ScanTableModel.h"

#include <QApplication>
#include <QStyle>

#include "LocalPath.h"
#include "OneLine.h"

namespace {

// How the table shows a scan's state: a word and an icon, in the order of
// TScanState.
struct TStateLook {
  const char* word;
  QStyle::StandardPixmap icon;
};
// The words are only marked for translation here; Text translates them each time a cell is asked
// for.
constexpr std::array<TStateLook, 4> kStateLooks = {{
    {QT_TRANSLATE_NOOP("TDesk", "to name"), QStyle::SP_FileIcon},
    {QT_TRANSLATE_NOOP("TDesk", "renamed"), QStyle::SP_DialogApplyButton},
    {QT_TRANSLATE_NOOP("TDesk", "skipped"), QStyle::SP_ArrowForward},
    {QT_TRANSLATE_NOOP("TDesk", "failed"), QStyle::SP_MessageBoxWarning},
}};

constexpr int kColumns = 3;

// Compares the fields the cells are made from. A field shown but not compared here would leave an
// old cell on the screen.
bool SameRow(const TScanEntry& a, const TScanEntry& b) {
  return a.state == b.state && a.path == b.path && a.oldPath == b.oldPath && a.reason == b.reason;
}

}  // namespace

TScanTableModel::TScanTableModel(QObject* parent) : QAbstractTableModel(parent) {
  for (std::size_t state = 0; state < kStateLooks.size(); ++state) {
    icons_[state] = QApplication::style()->standardIcon(kStateLooks[state].icon);
  }
}

void TScanTableModel::Show(const TScanList& scans) {
  const std::vector<TScanEntry>& entries = scans.Entries();
  const auto had = static_cast<int>(rows_.size());
  const auto has = static_cast<int>(entries.size());
  // Rows are matched by place, not by path: a scan taken from the middle shows as changes in the
  // rows after it and one row fewer at the end. With 5 rows held and 3 scans given, rows 3 and 4
  // go.
  if (has < had) {
    beginRemoveRows({}, has, had - 1);
    rows_.resize(entries.size());
    endRemoveRows();
  }
  // The rows that changed, told as one span from the first to the last.
  int first = -1;
  int last = -1;
  for (int row = 0; row < std::min(had, has); ++row) {
    const auto i = static_cast<std::size_t>(row);
    if (!SameRow(rows_[i], entries[i])) {
      rows_[i] = entries[i];
      // The first change stays and the last moves on: changes in rows 2 and 7 are told as 2 to 7,
      // with the unchanged rows between.
      first = first < 0 ? row : first;
      last = row;
    }
  }
  if (first >= 0) {
    emit dataChanged(index(first, 0), index(last, kColumns - 1));
  }
  if (has > had) {
    beginInsertRows({}, had, has - 1);
    rows_.insert(rows_.end(), entries.begin() + had, entries.end());
    endInsertRows();
  }
  // Counted after the view has been told, so a slot run by those signals still sees the former
  // counts.
  counts_ = {};
  for (const TScanEntry& entry : rows_) {
    ++counts_[static_cast<std::size_t>(entry.state)];
  }
}

int TScanTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table has no rows beneath a cell, so a valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TScanTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TScanTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const TScanEntry& scan = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return Text(scan, index.column());
    case Qt::DecorationRole:
      return index.column() == 0 ? QVariant(icons_[static_cast<std::size_t>(scan.state)])
                                 : QVariant();
    default:
      break;
  }
  return {};
}

QVariant TScanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const char* headers[kColumns] = {QT_TRANSLATE_NOOP("TDesk", "State"),
                                   QT_TRANSLATE_NOOP("TDesk", "File"),
                                   QT_TRANSLATE_NOOP("TDesk", "New name")};
  return section >= 0 && section < kColumns ? QApplication::translate("TDesk", headers[section])
                                            : QVariant();
}

QString TScanTableModel::Text(const TScanEntry& scan, int column) const {
  // Once a scan is renamed its path is the new name, so the file column turns to the old path and
  // the last column shows the path.
  const bool renamed = scan.state == TScanState::Renamed;
  switch (column) {
    case 0:
      return QApplication::translate("TDesk",
                                     kStateLooks[static_cast<std::size_t>(scan.state)].word);
    case 1:
      return OnOneLine(ShownFileName(renamed ? scan.oldPath : scan.path));
    case 2:
      return renamed                            ? OnOneLine(ShownFileName(scan.path))
             : scan.state == TScanState::Failed ? QString::fromStdString(scan.reason)
                                                : QString();
    default:
      break;
  }
  return {};
}
