#pragma once

#include <sys/types.h>

#include <QImage>
#include <QObject>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FileRename.h"
#include "PageClient.h"
#include "PageProblem.h"

class TSparePrograms;

// The page programs that draw the desk's pages: one for each scan, that
// reads that scan alone for its whole life, so that a scan that took over
// its decoder never sees another. Only the scans kept have one: the scan in
// view and the next one to name, whose first page is drawn ahead; the page
// program of any other scan is ended. A scan newly kept is given a page
// program started ahead, when one waits (SparePrograms.h).
class TPageDrawer : public QObject {
  Q_OBJECT

 public:
  // A scan whose pages may be asked for: its file's identity and its path.
  struct TScan {
    TFileId file;
    std::string path;
  };
  static constexpr std::size_t kMostScans = 2;

  // `spares` gives each scan newly kept its page program.
  explicit TPageDrawer(TSparePrograms* spares, QObject* parent = nullptr);

  // Keeps the page programs of `scans` (at most kMostScans), and ends those
  // of every other scan.
  void Keep(const std::vector<TScan>& scans);
  // Asks the page program of `file`, a scan kept, for page `page` (from 0),
  // `width` pixels wide, in place of what it was asked before.
  void Ask(const TFileId& file, int page, int width);
  // The page program drawing `file`, while one runs.
  std::optional<pid_t> ProcessId(const TFileId& file) const;
  // Every page program that runs.
  std::vector<pid_t> Processes() const;

 signals:
  // The page last asked of `file`, drawn; `pages` is the scan's count.
  void Drawn(const TFileId& file, const QImage& page, int pages);
  // Why the page last asked of `file` cannot be shown; `pages` as far as
  // known, 0 when not.
  void Failed(const TFileId& file, const TPageProblem& problem, int pages);
  // The page program of `file` is ended: nothing asked of it comes.
  void Dropped(const TFileId& file);

 private:
  struct TProgram {
    std::string path;
    TPageClient* client = nullptr;
    // The scan opened for it on the first page asked.
    std::optional<TOpenScan> scan;
  };

  TSparePrograms* spares_;
  std::map<TFileId, TProgram> programs_;
};
