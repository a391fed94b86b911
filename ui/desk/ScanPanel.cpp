/*
 * Lays out the count, the table and the undo button, and keeps them in step with the list of
 * scans. Show hands the list to the table model, takes the counts back from it for the text and
 * the button, and last moves the current row. A choice travels the other way, from the table's
 * selection model to Chosen, and Show silences that path while it works.
 */
#include "ScanPanel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ScanTableModel.h"

TScanPanel::TScanPanel(QWidget* parent)
    : QWidget(parent),
      count_(new QLabel(this)),
      rows_(new TScanTableModel(this)),
      table_(new QTableView(this)),
      undo_(new QPushButton(QCoreApplication::translate("TDesk", "&Undo this session's renames"),
                            this)) {
  count_->setObjectName(QStringLiteral("ScanCount"));
  table_->setObjectName(QStringLiteral("ScanList"));
  table_->setAccessibleName(QCoreApplication::translate("TDesk", "Scans"));
  // Set before the rest: the header has columns to size only once it has a model, and setModel
  // gives the table a new selection model, so a connection made to an earlier one would tell
  // nothing.
  table_->setModel(rows_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTextElideMode(Qt::ElideMiddle);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  undo_->setObjectName(QStringLiteral("UndoSession"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(count_);
  column->addWidget(table_, 1);
  column->addWidget(undo_, 0, Qt::AlignLeft);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // The current row can also become none, which is no choice.
            if (current.isValid()) {
              emit Chosen(current.row());
            }
          });
  connect(undo_, &QPushButton::clicked, this, &TScanPanel::UndoAsked);
}

void TScanPanel::Show(const TScanList& scans) {
  // The current row follows the scans without telling it as chosen.
  const QSignalBlocker quiet(table_->selectionModel());
  rows_->Show(scans);
  // These are the model's counts, so they are read only after its Show has taken the new list.
  const std::array<int, 4>& counts = rows_->Counts();
  const auto count = [&counts](TScanState state) {
    return counts[static_cast<std::size_t>(state)];
  };
  undo_->setEnabled(count(TScanState::Renamed) > 0);
  count_->setText(QCoreApplication::translate("TDesk", "%1 of %2 named, %3 skipped, %4 failed")
                      .arg(count(TScanState::Renamed))
                      .arg(scans.Entries().size())
                      .arg(count(TScanState::Skipped))
                      .arg(count(TScanState::Failed)));
  const std::optional<std::size_t> current = scans.Current();
  // With no current scan the index is invalid: the table is left with no row chosen, and
  // CurrentRow gives -1.
  const QModelIndex row = current ? rows_->index(static_cast<int>(*current), 0) : QModelIndex();
  table_->selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (row.isValid()) {
    table_->scrollTo(row);
  }
}

int TScanPanel::CurrentRow() const {
  return table_->selectionModel()->currentIndex().row();
}
