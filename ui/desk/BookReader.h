#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BookReading.h"
#include "FileRename.h"
#include "ScanProposal.h"

class TPageClient;

// Reads the books of the scans the desk may name next (BookReading.h) and
// proposes each (ScanProposal.h): one scan at a time, the first wanted
// first, each by a page program started for that scan alone, which ends
// once the book is read. What was read is kept for as long as its scan is
// wanted.
class TBookReader : public QObject {
  Q_OBJECT

 public:
  struct TScan {
    TFileId file;
    std::string path;
  };
  // A scan's book read: the proposal, and the lines it was read from.
  struct TBook {
    TScanProposal scan;
    TBookPages pages;
  };

  // `program` is the page program to start.
  explicit TBookReader(QString program, QObject* parent = nullptr);

  // The scans whose books are wanted, in the order they are read: a book
  // being read for a scan no longer wanted is given up, and what was read
  // of one is forgotten.
  void Want(const std::vector<TScan>& scans);
  // The book read of `file`, once it is.
  const TBook* Book(const TFileId& file) const;
  // The page program that reads a book, while one runs.
  std::optional<pid_t> ProcessId() const;

 signals:
  // The book of `file` is read.
  void Read(const TFileId& file);

 private:
  void ReadNext();
  void Finish(TBook book);
  void Drop();

  QString program_;
  std::vector<TScan> wanted_;
  struct TKept {
    std::string path;
    TBook book;
  };
  std::map<TFileId, TKept> books_;
  // The scan whose book is being read, and the client that reads it.
  std::optional<TScan> reading_;
  TPageClient* client_ = nullptr;
};
