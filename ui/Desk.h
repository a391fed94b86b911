#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "PageClient.h"
#include "PageProblem.h"
#include "ScanList.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

// The desk beside the form: the scans open for naming, each with its state,
// and a page of the current one, fitted to the width of the view. Page Down
// and Page Up leaf through the pages, Home and End go to the first and the
// last, Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 fits the width again. Pages
// are drawn by the page program, `pageProgram`, in a process of its own, at
// the size shown; a page asked for later makes one asked for earlier moot.
class TDesk : public QWidget {
  Q_OBJECT

 public:
  explicit TDesk(const QString& pageProgram, QWidget* parent = nullptr);

  // Lists the scans, the current one chosen, and shows its first page when
  // it is another file than the one in view.
  void ShowScans(const TScanList& scans);

  // The page in view, from 0, and how many the scan has (0 while unknown).
  int Page() const { return page_; }
  int Pages() const { return pages_; }
  // The message shown in place of the page; empty while a page is shown.
  QString PageMessage() const;
  // The page program that draws the pages, while one runs.
  std::optional<pid_t> PageProcess() const { return pageClient_->ProcessId(); }

 signals:
  void ScanChosen(int index);
  void SkipAsked(int index);
  void RenameBackAsked(int index);
  // A page, or a message in its place, is in view.
  void PageShown();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToPage(int page);
  void Zoom(double factor);
  void OpenScan(const std::string& path);
  void RequestPage();
  void ShowPage(const QImage& page, int pages);
  void ShowProblem(const TPageProblem& problem, int pages);
  void ShowPageNumber();

  QListWidget* list_;
  QScrollArea* view_;
  QLabel* pageView_;
  QLabel* pageNumber_;
  QPushButton* skip_;
  QPushButton* renameBack_;
  TPageClient* pageClient_;
  QString path_;
  // The scan in view, open, or why it could not be opened.
  TOpenScan scan_;
  std::optional<TPageProblem> openProblem_;
  std::uint64_t documents_ = 0;
  int page_ = 0;
  int pages_ = 0;
  double zoom_ = 1.0;
};
