#include "Desk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "FocusKeeper.h"
#include "LocalPath.h"
#include "PageArea.h"
#include "PageProblemText.h"
#include "PageProgram.h"
#include "PageView.h"
#include "ProposalNoteText.h"
#include "ScanPanel.h"
#include "TextNote.h"
#include "Translated.h"

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMostZoom = 8.0;
constexpr double kLeastZoom = 0.25;
// The narrowest view a page is drawn for.
constexpr int kNarrowestPage = 32;
// The desk's size before it is placed beside the form, made smaller where
// the screen has less room, and the share of its width the table has at
// first.
constexpr QSize kOpeningSize(900, 1000);
constexpr int kTableShare = 32;

// The scan's page, from 0, of page `read` of those its proposal read.
std::optional<int> ScanPageOf(const TScanProposal& scan, std::size_t read) {
  return read < scan.pageNumbers.size() ? std::optional<int>(scan.pageNumbers[read]) : std::nullopt;
}

}  // namespace

TDesk::TDesk(const QString& pageProgram, QWidget* parent)
    // A tool window of the form's: showing it never closes a list open in
    // the form, and the form's keys work on it too.
    : QWidget(parent, Qt::Tool),
      scans_(new TScanPanel(this)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      view_(new TPageView(this)),
      pageNumber_(new QLabel(this)),
      skip_(new QPushButton(tr("&Skip"), this)),
      renameBack_(new QPushButton(tr("Rename &back"), this)),
      propose_(new QPushButton(tr("Take the &proposal"), this)),
      proposalNote_(new QLabel(this)),
      textNote_(new TTextNote(this)),
      spares_(new TSparePrograms(
          pageProgram,
          {TPageClient::TWork::Draw, TPageClient::TWork::ReadText, TPageClient::TWork::ReadInfo},
          this)),
      drawer_(new TPageDrawer(spares_, this)),
      reader_(new TTextReader(spares_, this)),
      facts_(new TPageFacts(spares_, view_, this)),
      books_(new TBookReader(pageProgram, this)) {
  setObjectName(QStringLiteral("Desk"));
  focusKeeper_ = new TFocusKeeper(this);
  setWindowTitle(tr("Quillory \u2014 scans"));
  splitter_->setObjectName(QStringLiteral("DeskSplitter"));
  splitter_->addWidget(ScansSide());
  splitter_->addWidget(PageSide());
  splitter_->setChildrenCollapsible(false);
  // The page takes what the desk gains or loses in width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter_);
  resize(kOpeningSize);

  connect(scans_, &TScanPanel::Chosen, this, &TDesk::ScanChosen);
  connect(scans_, &TScanPanel::UndoAsked, this, &TDesk::UndoAsked);
  connect(skip_, &QPushButton::clicked, this, [this] { emit SkipAsked(scans_->CurrentRow()); });
  connect(renameBack_, &QPushButton::clicked, this,
          [this] { emit RenameBackAsked(scans_->CurrentRow()); });
  connect(propose_, &QPushButton::clicked, this, &TDesk::ProposalAsked);
  connect(books_, &TBookReader::Read, this, &TDesk::BookRead);
  connect(new TPageKeys(this), &TPageKeys::Triggered, this, &TDesk::Act);
  // The page is drawn anew for the view's new room, if it needs to be.
  connect(view_, &TPageView::Resized, this, &TDesk::RequestPage);
  connect(view_, &TPageView::AreaMarked, this, &TDesk::ReadArea);
  connect(drawer_, &TPageDrawer::Drawn, this, &TDesk::Drawn);
  connect(drawer_, &TPageDrawer::Failed, this, &TDesk::NotDrawn);
  connect(drawer_, &TPageDrawer::Dropped, this,
          [this](const TFileId& file) { plan_.Dropped(file); });
  connect(reader_, &TTextReader::TextRead, this,
          [this](const QString& text, const QString& lacked, bool recognised) {
            if (text.isEmpty()) {
              textNote_->NoText(lacked);
              return;
            }
            textNote_->Taken(lacked);
            emit TextTaken(text, recognised);
          });
  connect(reader_, &TTextReader::NotRead, textNote_, &QLabel::setText);
  // The page program taken for the text of an area is replaced once it is
  // read.
  connect(reader_, &TTextReader::TextRead, spares_, &TSparePrograms::Refill);
  connect(reader_, &TTextReader::NotRead, spares_, &TSparePrograms::Refill);
  // A line of the layer, or a title or an author of the file's own
  // metadata: never read by OCR.
  for (const auto taken : {&TPageFacts::LineTaken, &TPageFacts::TextTaken}) {
    connect(facts_, taken, this, [this](const QString& text) {
      textNote_->Taken();
      emit TextTaken(text, false);
    });
  }
}

// What the desk says of text taken, and the file's titles and authors, are
// under the table: the page's room never changes with them, and a page
// fitted whole is not drawn anew as they come and go.
QWidget* TDesk::ScansSide() {
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(scans_, 1);
  proposalNote_->setObjectName(QStringLiteral("ProposalNote"));
  proposalNote_->setWordWrap(true);
  column->addWidget(proposalNote_);
  column->addWidget(propose_);
  column->addWidget(textNote_);
  column->addWidget(facts_);
  return side;
}

QWidget* TDesk::PageSide() {
  pageNumber_->setObjectName(QStringLiteral("PageNumber"));
  skip_->setObjectName(QStringLiteral("Skip"));
  renameBack_->setObjectName(QStringLiteral("RenameBack"));
  propose_->setObjectName(QStringLiteral("TakeProposal"));
  propose_->setToolTip(tr("Puts the book read from the scan's first pages into the form (Ctrl+P)"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(skip_);
  buttons->addWidget(renameBack_);
  buttons->addStretch();
  buttons->addWidget(pageNumber_);
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(view_, 1);
  column->addLayout(buttons);
  return side;
}

void TDesk::Act(TPageAction action) {
  switch (action) {
    case TPageAction::NextPage:
      GoToPage(page_ + 1);
      return;
    case TPageAction::PreviousPage:
      GoToPage(page_ - 1);
      return;
    case TPageAction::FirstPage:
      GoToPage(0);
      return;
    case TPageAction::LastPage:
      GoToPage(Pages() - 1);
      return;
    case TPageAction::ZoomIn:
      zoom_ = std::min(zoom_ * kZoomStep, kMostZoom);
      break;
    case TPageAction::ZoomOut:
      zoom_ = std::max(zoom_ / kZoomStep, kLeastZoom);
      break;
    case TPageAction::FitWidth:
    case TPageAction::FitWholePage:
      fit_ = action == TPageAction::FitWidth ? TPageFit::Width : TPageFit::WholePage;
      zoom_ = 1.0;
      break;
  }
  RequestPage();
}

void TDesk::ShowScans(const TScanList& scans) {
  scans_->Show(scans);
  const TScanEntry* current = scans.CurrentEntry();
  skip_->setEnabled(current != nullptr && current->state != TScanState::Renamed);
  renameBack_->setEnabled(current != nullptr && current->state == TScanState::Renamed);
  const std::optional<std::size_t> nextIndex = scans.NextToName();
  const TScanEntry* next =
      nextIndex && nextIndex != scans.Current() ? &scans.Entries()[*nextIndex] : nullptr;
  next_ = next != nullptr ? std::optional<TFileId>(next->id) : std::nullopt;
  nextPath_ = next != nullptr ? next->path : std::string();
  std::vector<TPageDrawer::TScan> kept;
  for (const TScanEntry* scan : {current, next}) {
    if (scan != nullptr) {
      kept.push_back({scan->id, scan->path});
    }
  }
  drawer_->Keep(kept);
  const QString path = current != nullptr ? ShownPath(current->path) : QString();
  if (path == path_) {
    DrawAhead();
    return;
  }
  // Another scan's page is never left in view, not even for the time its
  // own takes to come.
  path_ = path;
  file_ = current != nullptr ? current->id : TFileId{};
  scanPath_ = current != nullptr ? current->path : std::string();
  reader_->SetScan(scanPath_);
  facts_->SetScan(scanPath_);
  page_ = TitlePageOf(file_);
  pageTurned_ = false;
  source_.reset();
  zoom_ = 1.0;
  plan_.ClearView();
  view_->Clear();
  pageNumber_->clear();
  // What was said of another scan's text no longer holds.
  textNote_->Taken();
  ShowProposal();
  RequestPage();
}

std::vector<pid_t> TDesk::PageProcesses() const {
  std::vector<pid_t> running = drawer_->Processes();
  for (const std::optional<pid_t> pid :
       {reader_->ProcessId(), facts_->ProcessId(), books_->ProcessId()}) {
    if (pid) {
      running.push_back(*pid);
    }
  }
  const std::vector<pid_t> spare = spares_->Processes();
  running.insert(running.end(), spare.begin(), spare.end());
  return running;
}

void TDesk::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown first at the size it was placed at, the table has its share of
  // the width unless the splitter was put in its place before.
  if (!splitterPlaced_) {
    splitterPlaced_ = true;
    const int width = splitter_->width();
    splitter_->setSizes({width * kTableShare / 100, width - width * kTableShare / 100});
  }
  // No page is asked for while the desk is hidden: the scan may have
  // changed since.
  RequestPage();
}

void TDesk::GoToPage(int page) {
  // Until the scan's first page has come, its count of pages is unknown:
  // there is no other page to go to yet.
  if (page < 0 || page >= Pages() || page == page_) {
    return;
  }
  pageTurned_ = true;
  TurnTo(page);
}

void TDesk::TurnTo(int page) {
  page_ = page;
  reader_->Forget();
  facts_->ForgetLines();
  RequestPage();
}

int TDesk::PageWidth(const TFileId& file, int page, double zoom) const {
  // Until the view is laid out, its size is not yet known; it asks again
  // once it is.
  if (!isVisible()) {
    return 0;
  }
  const QSize room = view_->Room();
  return FittedPageWidth(room, plan_.SizeOf(file, page), fit_.value_or(DefaultFit(room)), zoom,
                         kNarrowestPage, kMostPageWidth);
}

void TDesk::RequestPage() {
  if (path_.isEmpty()) {
    view_->Clear();
    pageNumber_->clear();
    plan_.ClearView();
    return;
  }
  const int width = PageWidth(file_, page_, zoom_);
  if (width == 0) {
    return;
  }
  const TPagePlan::TWanted wanted = plan_.Want({file_, page_, width});
  switch (wanted.step) {
    case TPagePlan::TStep::Show:
      // Drawn ahead already.
      ShowPage(wanted.page.image);
      return;
    case TPagePlan::TStep::Ask:
      drawer_->Ask(file_, page_, width);
      return;
    case TPagePlan::TStep::Nothing:
      break;
  }
  DrawAhead();
}

void TDesk::DrawAhead() {
  std::vector<TPageKey> candidates;
  const auto add = [this, &candidates](const TFileId& file, int page, double zoom) {
    if (const int width = PageWidth(file, page, zoom); width > 0) {
      candidates.push_back({file, page, width});
    }
  };
  if (next_) {
    add(*next_, TitlePageOf(*next_), 1.0);
  }
  if (!path_.isEmpty() && plan_.Shown()) {
    if (page_ + 1 < Pages()) {
      add(file_, page_ + 1, zoom_);
    }
    if (page_ > 0) {
      add(file_, page_ - 1, zoom_);
    }
  }
  while (const std::optional<TPageKey> ahead = plan_.Ahead(candidates)) {
    drawer_->Ask(ahead->file, ahead->page, ahead->width);
  }
  spares_->Refill();
  // The books are read once the page in view is drawn: the scan in view's
  // first, then the next one's.
  if (!path_.isEmpty() && plan_.Shown()) {
    std::vector<TBookReader::TScan> books{{file_, scanPath_}};
    if (next_) {
      books.push_back({*next_, nextPath_});
    }
    books_->Want(books);
  }
}

void TDesk::Drawn(const TFileId& file, const QImage& page, int pages) {
  if (const std::optional<TPageKey> shown = plan_.Drawn(file, page, pages);
      shown && shown->file == file_) {
    ShowPage(page);
  }
  // A page fitted whole whose shape was not known is drawn again to fit.
  RequestPage();
}

void TDesk::NotDrawn(const TFileId& file, const TPageProblem& problem, int pages) {
  if (const std::optional<TPageKey> shown = plan_.NotDrawn(file, pages);
      shown && shown->file == file_) {
    view_->ShowMessage(QString::fromStdString(PageProblemText(problem, Translated)));
    ShowPageNumber();
  }
  DrawAhead();
}

void TDesk::ShowPage(const QImage& page) {
  view_->ShowPage(page);
  OutlineSource();
  facts_->PageRedrawn();
  ShowPageNumber();
  // The page in view is painted before page programs are started to tell
  // its facts and to draw ahead.
  if (!later_) {
    later_ = true;
    QTimer::singleShot(0, this, [this] {
      later_ = false;
      if (plan_.Shown() && !view_->PageSize().isEmpty()) {
        facts_->Ask(page_);
      }
      DrawAhead();
    });
  }
}

void TDesk::ShowPageNumber() {
  const int pages = Pages();
  pageNumber_->setText(pages > 0 ? tr("Page %1 of %2").arg(page_ + 1).arg(pages) : QString());
  emit PageShown();
}

void TDesk::ReadArea(const QRect& area) {
  const std::optional<TPageKey> shown = plan_.Shown();
  if (!shown || shown->file != file_ || shown->page != page_) {
    return;
  }
  const QSize page = view_->PageSize();
  // A page is at most kMostPageWidth pixels across, fewer than kWholePage:
  // two pixels are never one part. The area is in parts of the page: the
  // text is the same whatever width the page is shown at by the time it
  // comes.
  const TPageArea asked{
      PartAtPixel(area.left(), page.width()), PartAtPixel(area.top(), page.height()),
      PartAtPixel(area.right() + 1, page.width()), PartAtPixel(area.bottom() + 1, page.height())};
  reader_->Read(page_, page.width(), asked);
}

const TScanProposal* TDesk::Proposal() const {
  const TBookReader::TBook* book = path_.isEmpty() ? nullptr : books_->Book(file_);
  return book != nullptr ? &book->scan : nullptr;
}

int TDesk::TitlePageOf(const TFileId& file) const {
  const TBookReader::TBook* book = books_->Book(file);
  if (book == nullptr || !book->scan.proposal.titlePage) {
    return 0;
  }
  return ScanPageOf(book->scan, *book->scan.proposal.titlePage).value_or(0);
}

void TDesk::BookRead(const TFileId& file) {
  if (next_ && file == *next_) {
    // Its title page is drawn ahead in place of its first.
    DrawAhead();
    return;
  }
  if (path_.isEmpty() || file != file_) {
    return;
  }
  ShowProposal();
  emit ProposalRead();
  // The scan opens at its title page, unless the user has turned the page
  // meanwhile.
  if (const int title = TitlePageOf(file_); !pageTurned_ && title != page_) {
    TurnTo(title);
  }
}

void TDesk::ShowProposal() {
  const TScanProposal* proposal = Proposal();
  propose_->setEnabled(proposal != nullptr && !proposal->problem);
  if (path_.isEmpty()) {
    proposalNote_->clear();
  } else if (proposal == nullptr) {
    proposalNote_->setText(tr("Reading the book from its first pages\u2026"));
  } else if (proposal->problem) {
    proposalNote_->setText(
        QString::fromStdString(ProposalProblemText(*proposal->problem, Translated)));
  } else {
    proposalNote_->setText(tr("The book is read: Ctrl+P puts it into the form."));
  }
}

void TDesk::ShowSource(std::optional<TProposedField> field) {
  const TScanProposal* proposal = Proposal();
  source_ = proposal != nullptr && !proposal->problem ? field : std::nullopt;
  if (!source_) {
    view_->ShowOutlines({});
    ShowProposal();
    return;
  }
  const TChosenReading& reading = proposal->proposal.fields[static_cast<std::size_t>(*source_)];
  const int page = reading.certainty == TCertainty::Missing
                       ? page_
                       : ScanPageOf(*proposal, reading.reading.page).value_or(page_);
  proposalNote_->setText(
      QString::fromStdString(ProposedFieldText(*source_, reading, page + 1, Translated)));
  if (page != page_) {
    TurnTo(page);
    return;
  }
  OutlineSource();
}

void TDesk::OutlineSource() {
  const TBookReader::TBook* book = path_.isEmpty() ? nullptr : books_->Book(file_);
  const QSize size = view_->PageSize();
  std::vector<QRect> outlines;
  if (source_ && book != nullptr && !size.isEmpty()) {
    const TReading& reading =
        book->scan.proposal.fields[static_cast<std::size_t>(*source_)].reading;
    const std::optional<int> page =
        reading.source == TSource::None ? std::nullopt : ScanPageOf(book->scan, reading.page);
    const auto read = std::find_if(book->pages.pages.begin(), book->pages.pages.end(),
                                   [&](const TBookPage& each) { return each.number == page; });
    if (page == page_ && read != book->pages.pages.end()) {
      for (const std::size_t line : reading.lines) {
        if (line < read->lines.size()) {
          outlines.push_back(PixelsOfArea(read->lines[line].box, size).adjusted(-3, -3, 3, 3));
        }
      }
    }
  }
  view_->ShowOutlines(outlines);
}
