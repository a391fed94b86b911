#pragma once

#include <QImage>
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <memory>

#include "ScanFiles.h"
#include "ScanList.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

// The desk beside the form: the scans open for naming, each with its state,
// and a page of the current one, fitted to the width of the view. Page Down
// and Page Up leaf through the pages, Home and End go to the first and the
// last, Ctrl+Plus and Ctrl+Minus zoom, Ctrl+0 fits the width again. Pages
// are drawn off the window's thread, at the size shown; a page asked for
// later makes one asked for earlier moot.
class TDesk : public QWidget {
  Q_OBJECT

 public:
  explicit TDesk(QWidget* parent = nullptr);
  ~TDesk() override;

  // Lists the scans, the current one chosen, and shows its first page when
  // it is another file than the one in view.
  void ShowScans(const TScanList& scans);

  // The page in view, from 0, and how many the scan has (0 while unknown).
  int Page() const { return page_; }
  int Pages() const { return pages_; }
  // The message shown in place of the page; empty while a page is shown.
  QString PageMessage() const;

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
  void RequestPage();
  void Rendered(quint64 request, const QImage& image, int pages, const QString& error);

  QListWidget* list_;
  QScrollArea* view_;
  QLabel* pageView_;
  QLabel* pageNumber_;
  QPushButton* skip_;
  QPushButton* renameBack_;
  QString path_;
  TScanKind kind_ = TScanKind::None;
  int page_ = 0;
  int pages_ = 0;
  double zoom_ = 1.0;
  // The latest request; a render that is not the latest when it starts is
  // not drawn, and one that ends later is not shown.
  std::shared_ptr<std::atomic<quint64>> latest_;
  QThreadPool renderer_;
};
