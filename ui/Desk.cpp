/*
 * Shows the list of scans beside a drawing of the current one, and turns clicks and keys into
 * signals or page requests. ShowScans rebuilds the list and, when the current path has changed,
 * opens that file and starts again at its first page. Page turns, zooming and a new view width all
 * end in RequestPage, which asks the page client for a drawing; the answer comes back by signal to
 * ShowPage or ShowProblem. The open file, page index, page count and zoom are the state these
 * steps share.
 */
#include "Desk.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "LocalPath.h"
#include "PageProblemText.h"
#include "ReadOnlyScan.h"
#include "Translated.h"

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMostZoom = 8.0;
constexpr double kLeastZoom = 0.25;
// The narrowest view a page is drawn for.
constexpr int kNarrowestPage = 32;

}  // namespace

TDesk::TDesk(const QString& pageProgram, QWidget* parent)
    : QWidget(parent, Qt::Window),
      list_(new QListWidget(this)),
      view_(new QScrollArea(this)),
      pageView_(new QLabel),
      pageNumber_(new QLabel(this)),
      skip_(new QPushButton(tr("&Skip"), this)),
      renameBack_(new QPushButton(tr("Rename &back"), this)),
      pageClient_(new TPageClient(pageProgram, this)) {
  setObjectName(QStringLiteral("Desk"));
  setWindowTitle(tr("Quillory \u2014 scans"));
  list_->setObjectName(QStringLiteral("ScanList"));
  list_->setAccessibleName(tr("Scans"));
  pageView_->setObjectName(QStringLiteral("PageView"));
  pageView_->setAlignment(Qt::AlignCenter);
  pageView_->setWordWrap(true);
  view_->setObjectName(QStringLiteral("PageArea"));
  // The label was made without a parent; the scroll area takes ownership of it here.
  view_->setWidget(pageView_);
  // The label keeps the size that ShowPage or ShowProblem gives it, so a page larger than the view
  // scrolls instead of being squeezed.
  view_->setWidgetResizable(false);
  view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_->setFocusPolicy(Qt::StrongFocus);
  pageNumber_->setObjectName(QStringLiteral("PageNumber"));
  skip_->setObjectName(QStringLiteral("Skip"));
  renameBack_->setObjectName(QStringLiteral("RenameBack"));
  view_->viewport()->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(skip_);
  buttons->addWidget(renameBack_);
  buttons->addStretch();
  buttons->addWidget(pageNumber_);
  auto* side = new QVBoxLayout;
  side->addWidget(view_, 1);
  side->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 2);
  layout->addLayout(side, 3);
  resize(720, 560);

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      emit ScanChosen(row);
    }
  });
  connect(skip_, &QPushButton::clicked, this, [this] { emit SkipAsked(list_->currentRow()); });
  connect(renameBack_, &QPushButton::clicked, this,
          [this] { emit RenameBackAsked(list_->currentRow()); });
  connect(pageClient_, &TPageClient::Drawn, this, &TDesk::ShowPage);
  connect(pageClient_, &TPageClient::Failed, this, &TDesk::ShowProblem);
}

void TDesk::ShowScans(const TScanList& scans) {
  // Clearing and refilling the list moves its current row; unblocked, that would emit ScanChosen
  // as if the user had picked a scan.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const TScanEntry& entry : scans.Entries()) {
    QString text;
    switch (entry.state) {
      case TScanState::ToName:
        text = tr("%1 \u2014 to name").arg(ShownFileName(entry.path));
        break;
      case TScanState::Renamed:
        // Both names go in with one call, so a "%2" inside the first name is not taken for a
        // placeholder.
        text = tr("%1 \u2192 %2").arg(ShownFileName(entry.oldPath), ShownFileName(entry.path));
        break;
      case TScanState::Skipped:
        text = tr("%1 \u2014 skipped").arg(ShownFileName(entry.path));
        break;
      case TScanState::Failed:
        text = tr("%1 \u2014 failed: %2")
                   .arg(ShownFileName(entry.path), QString::fromStdString(entry.reason));
        break;
    }
    list_->addItem(text);
  }
  const TScanEntry* current = scans.CurrentEntry();
  list_->setCurrentRow(current != nullptr ? static_cast<int>(*scans.Current()) : -1);
  skip_->setEnabled(current != nullptr && current->state != TScanState::Renamed);
  renameBack_->setEnabled(current != nullptr && current->state == TScanState::Renamed);
  const QString path = current != nullptr ? ShownPath(current->path) : QString();
  // A change of state alone keeps the page and zoom; a rename changes the path, so the file is
  // opened anew from page 0.
  if (path != path_) {
    path_ = path;
    OpenScan(current != nullptr ? current->path : std::string());
    page_ = 0;
    pages_ = 0;
    zoom_ = 1.0;
    RequestPage();
  }
}

QString TDesk::PageMessage() const {
  // A QLabel holds either a pixmap or a text, so a message exists only while no page is drawn.
  return pageView_->pixmap().isNull() ? pageView_->text() : QString();
}

void TDesk::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  if (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
    Zoom(kZoomStep);
  } else if (control && event->key() == Qt::Key_Minus) {
    Zoom(1 / kZoomStep);
  } else if (control && event->key() == Qt::Key_0) {
    Zoom(0);
  } else if (!control && event->key() == Qt::Key_PageDown) {
    GoToPage(page_ + 1);
  } else if (!control && event->key() == Qt::Key_PageUp) {
    GoToPage(page_ - 1);
  } else if (!control && event->key() == Qt::Key_Home) {
    GoToPage(0);
  } else if (!control && event->key() == Qt::Key_End) {
    // With no page count yet this asks for page -1, which GoToPage refuses.
    GoToPage(pages_ - 1);
  } else {
    QWidget::keyPressEvent(event);
  }
}

bool TDesk::eventFilter(QObject* watched, QEvent* event) {
  // The page is drawn anew at the view's new width.
  if (watched == view_->viewport() && event->type() == QEvent::Resize &&
      static_cast<QResizeEvent*>(event)->oldSize().width() !=
          static_cast<QResizeEvent*>(event)->size().width()) {
    RequestPage();
  }
  return QWidget::eventFilter(watched, event);
}

void TDesk::GoToPage(int page) {
  // Pages count from 0, and a pages_ of 0 means the count is unknown, so only then is the upper
  // bound left unchecked.
  if (page < 0 || (pages_ > 0 && page >= pages_) || page == page_) {
    return;
  }
  page_ = page;
  RequestPage();
}

void TDesk::Zoom(double factor) {
  // A factor of 0 stands for a reset. Ten steps in from 1.0 would give about 9.31 and stop at 8.0;
  // one step out then gives 6.4, not the earlier 7.45.
  zoom_ = factor == 0 ? 1.0 : std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  RequestPage();
}

void TDesk::OpenScan(const std::string& path) {
  // The former scan is dropped first, so a failed opening leaves scan_ empty and the problem in
  // openProblem_, which RequestPage shows without asking the client.
  scan_ = TOpenScan{};
  openProblem_.reset();
  if (path.empty()) {
    return;
  }
  auto opened = OpenScanForReading(path);
  if (auto* problem = std::get_if<TPageProblem>(&opened)) {
    openProblem_ = *problem;
    return;
  }
  auto file = std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened)));
  // Must come before the next line, which moves the descriptor's owner away. The new number there
  // sets each opening apart, even of the same path.
  const TScanKind kind = ScanKindOfOpenFile(file->Get(), path);
  scan_ = TOpenScan{std::move(file), ++documents_, kind};
}

void TDesk::RequestPage() {
  if (path_.isEmpty()) {
    pageView_->clear();
    pageNumber_->clear();
    return;
  }
  if (openProblem_) {
    ShowProblem(*openProblem_, 0);
    return;
  }
  // Until the view is laid out, its width is not yet known; it asks again
  // once it is.
  const int viewWidth = view_->viewport()->width() - view_->verticalScrollBar()->sizeHint().width();
  if (!view_->isVisible() || viewWidth < kNarrowestPage) {
    return;
  }
  // At zoom 1.25 a usable width of 400 asks for a page 500 wide; kMostPageWidth caps the result
  // however far the zoom goes.
  const int width = std::min(static_cast<int>(viewWidth * zoom_), kMostPageWidth);
  pageClient_->Ask(scan_, page_, width);
}

void TDesk::ShowPage(const QImage& page, int pages) {
  pages_ = pages;
  pageView_->setPixmap(QPixmap::fromImage(page));
  pageView_->resize(page.size());
  ShowPageNumber();
}

void TDesk::ShowProblem(const TPageProblem& problem, int pages) {
  pages_ = pages;
  pageView_->setPixmap(QPixmap());
  pageView_->setText(QString::fromStdString(PageProblemText(problem, Translated)));
  // The message is given the whole view to wrap and centre in, whatever size the last page left
  // the label.
  pageView_->resize(view_->viewport()->size());
  ShowPageNumber();
}

void TDesk::ShowPageNumber() {
  // The index is shown counting from 1: page_ 0 of 5 reads "Page 1 of 5". PageShown follows a
  // problem as well as a page, and for a file that failed to open it is emitted before ShowScans
  // returns.
  pageNumber_->setText(pages_ > 0 ? tr("Page %1 of %2").arg(page_ + 1).arg(pages_) : QString());
  emit PageShown();
}
