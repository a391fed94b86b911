#pragma once

#include <sys/types.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BookReading.h"
#include "PageInfo.h"
#include "PageMessages.h"
#include "PageProblem.h"
#include "PageProcess.h"
#include "ScanFiles.h"
#include "UniqueFd.h"

class QTimer;

// A scan open for its pages: the file the page program reads, the number
// that tells the page program it is the same document as before, and the
// folder that holds it (O_PATH), in which the page files of a DjVu kept as
// an index beside its pages are opened by name; none where the scan has
// no such files.
struct TOpenScan {
  std::shared_ptr<const TUniqueFd> file;
  std::uint64_t document = 0;
  TScanKind kind = TScanKind::None;
  std::shared_ptr<const TUniqueFd> folder = {};
};

// The window's side of the page program: starts it on the first page asked
// for and keeps it, sends it each page asked for with the scan's open file,
// and reads back the pixels. It never waits on the page program: a page
// that takes longer than kMostDrawingTime, or that a later one made moot
// and is not given up within kMostGivingUpTime, ends the page program, and a
// fresh one draws the next page. A crash, a kill or an answer that is not
// one says why the page could not be drawn; only the latest page asked for
// is ever answered. A DjVu kept as an index gets the page files its page
// program names, each opened read-only in the index's folder by the window,
// never a name that would leave it.
class TPageClient : public QObject {
  Q_OBJECT

 public:
  // What a client's page program does: draw pages, read the text of areas
  // of them, tell their facts (PageInfo.h), or read the lines of a book's
  // first and last pages (BookReading.h); each has a page program of its
  // own, so that none makes another wait.
  enum class TWork { Draw, ReadText, ReadInfo, ReadBook };

  static constexpr std::chrono::seconds kMostDrawingTime{10};
  // A book's pages are up to eight pages recognised whole.
  static constexpr std::chrono::seconds kMostBookReadingTime{90};
  // The pages of a book read: its first, where the title page and its
  // reverse are, and its last, where an imprint is.
  static constexpr std::uint32_t kBookFirstPages = 6;
  static constexpr std::uint32_t kBookLastPages = 2;
  static constexpr std::chrono::seconds kMostGivingUpTime{1};

  // `program` is the page program to start.
  explicit TPageClient(QString program, TWork work = TWork::Draw, QObject* parent = nullptr);
  // Ends the page program at once, drawing or not.
  ~TPageClient() override;

  // Asks for page `page` (from 0) of `scan`, `width` pixels wide, or, for
  // a client that reads text, for the text of `area` of it, recognised in
  // `languages` ("rus+eng") where the page has no text of its own and
  // `languages` are not empty; for a client that reads books, the book's
  // pages (`page` and `width` unused), recognised in `languages` where they
  // have no text of their own. Anything asked for before is moot.
  void Ask(const TOpenScan& scan, int page, int width, const TPageArea& area = {},
           const std::string& languages = {});

  // Gives up what was asked: it is not answered, and a page program still
  // at work on it is ended at once, a fresh one to start with the next
  // request.
  void Forget();

  // Starts the page program ahead of the first request, if none runs:
  // false, having failed, when it cannot be started.
  bool Start();

  // The page program's process, while one runs; for the tests.
  std::optional<pid_t> ProcessId() const;

 signals:
  // The latest page asked for, drawn; `pages` is the scan's count of pages.
  void Drawn(const QImage& page, int pages);
  // The text of the latest area asked for, a line of it to a line; empty
  // when no word lies there. `recognised` when OCR read it.
  void TextRead(const QString& text, int pages, bool recognised);
  // The facts of the latest page asked for.
  void InfoRead(const TPageInfo& info, int pages);
  // The lines of the latest book asked for.
  void BookRead(const TBookPages& book, int pages);
  // Why the latest page asked for cannot be shown, or its area's text not
  // read; `pages` as far as known.
  void Failed(const TPageProblem& problem, int pages);
  // The page program ended with nothing asked of it.
  void Ended();

 private:
  struct TAsked {
    TOpenScan scan;
    int page = 0;
    int width = 0;
    TPageArea area;
    std::string languages;
    std::uint64_t serial = 0;
    // The page files that go with the request, by name, and how many
    // times the page program has asked for them.
    std::vector<std::pair<std::string, std::shared_ptr<const TUniqueFd>>> files = {};
    int filesAsked = 0;
  };

  bool Send(const TAsked& asked);
  void SendWhatWaits();
  void ReadReplies();
  void Reply(const TPageReply& reply, TUniqueFd memory);
  // Hands on what a reply that is no failure brings, from its `memory`:
  // false when the memory is not what the reply says.
  bool Deliver(const TPageReply& reply, int memory);
  // Opens the page files `reply` names, for the latest request to send
  // again: false, having failed, when they cannot be had.
  bool OpenPageFiles(const TFilesReply& reply, int memory);
  void ProcessEnded();
  void Stop(std::optional<TPageProblem> problem);
  void Fail(const TPageProblem& problem, int pages = 0);
  void UpdateDeadline();
  // How long the page program may take over one request.
  std::chrono::seconds MostTime() const;

  QString program_;
  TWork work_;
  std::unique_ptr<TPageProcess> process_;
  QTimer* deadline_;
  std::uint64_t serial_ = 0;
  std::optional<TAsked> latest_;
  // Serials sent to the page program and not yet answered, oldest first.
  std::deque<std::uint64_t> sent_;
  // When the oldest of them began to be drawn, and when the last of them
  // was sent.
  std::chrono::steady_clock::time_point frontSince_;
  std::chrono::steady_clock::time_point lastSentAt_;
};
