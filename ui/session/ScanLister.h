#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ScanList.h"

// What the lister found for one path given to open, or for one scan in a
// folder given.
struct TListing {
  enum class TKind { Scan, Missing, NotAFile, NoScanInFolder };
  TKind kind = TKind::Scan;
  QString given;    // the path as given
  TScanEntry scan;  // for a Scan
};

// Lists the scans at the paths given to open (files, and folders of scans)
// on a thread of its own, so that a slow or hung file system never holds up
// the window. For each path in turn, and within a folder in natural order,
// it examines each file, and hands what it found to `found` on the thread
// of `context` (the window's), a batch at a time as it goes; then it calls
// `done` there with the folder of the last path given. Ending the lister
// stops the listing: a thread held up by the file system is left to end on
// its own, and nothing it finds afterwards is handed on.
class TScanLister {
 public:
  TScanLister(const QStringList& paths, QObject* context,
              std::function<void(std::vector<TListing>&&)> found,
              std::function<void(const QString& lastFolder)> done);
  ~TScanLister();
  TScanLister(const TScanLister&) = delete;
  TScanLister& operator=(const TScanLister&) = delete;

 private:
  struct TShared;
  std::shared_ptr<TShared> shared_;
};
