/*
 * Shows the list of scans beside a page of the current one, and lets text be taken from that page.
 * ShowScans drives it: it updates the table, opens the current scan and the next one to name, and
 * calls RequestPage, which takes the page from the cache or asks for a drawing. Replies arrive as
 * signals without a key, so each is matched with the request pending: asked_ or prefetch_ for
 * drawings, readFrom_ for text, factsAsked_ for lines and titles. Once a page is shown, its facts
 * are requested and likely next pages are drawn ahead. Text taken leaves through TextTaken.
 */
#include "Desk.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QRubberBand>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "LocalPath.h"
#include "OcrData.h"
#include "OneLine.h"
#include "PageProblemText.h"
#include "ReadOnlyScan.h"
#include "Translated.h"

namespace {

// Ten steps in from 1.0 would give 9.31, which Zoom holds at 8.0; one step out from there gives
// 6.4, so the way back passes through other factors than the way in.
constexpr double kZoomStep = 1.25;
constexpr double kMostZoom = 8.0;
constexpr double kLeastZoom = 0.25;
// The narrowest view a page is drawn for.
constexpr int kNarrowestPage = 32;

// How the table shows a scan's state: a word and an icon, in the order of
// TScanState.
struct TStateLook {
  // Only marked for translation here; ShowRows passes it through tr() when it fills a row.
  const char* word;
  QStyle::StandardPixmap icon;
};
// ShowRows casts a TScanState to an index into this table, into icons_ and into its own array of
// four counts, so a new state needs room in all three.
constexpr std::array<TStateLook, 4> kStateLooks = {{
    {QT_TRANSLATE_NOOP("TDesk", "to name"), QStyle::SP_FileIcon},
    {QT_TRANSLATE_NOOP("TDesk", "renamed"), QStyle::SP_DialogApplyButton},
    {QT_TRANSLATE_NOOP("TDesk", "skipped"), QStyle::SP_ArrowForward},
    {QT_TRANSLATE_NOOP("TDesk", "failed"), QStyle::SP_MessageBoxWarning},
}};

// Half the height of the band a double click reads its line from, in
// thousandths of the page's height: about half a line of 10-point print on
// an A4 page.
constexpr int kLineReach = 6;
// The widest a button of the file's own title or author shows it.
constexpr int kWidestSuggestion = 240;

}  // namespace

// The page label is made without a parent because the scroll area adopts it below; both rubber
// bands are its children and so share its coordinates. OCR starts out with the languages for
// English until SetBookLanguage names others.
TDesk::TDesk(const QString& pageProgram, QWidget* parent)
    : QWidget(parent, Qt::Window),
      count_(new QLabel(this)),
      table_(new QTableWidget(0, 3, this)),
      view_(new QScrollArea(this)),
      pageView_(new QLabel),
      pageNumber_(new QLabel(this)),
      skip_(new QPushButton(tr("&Skip"), this)),
      renameBack_(new QPushButton(tr("Rename &back"), this)),
      undo_(new QPushButton(tr("&Undo this session's renames"), this)),
      pageClient_(new TPageClient(pageProgram, TPageClient::TWork::Draw, this)),
      textClient_(new TPageClient(pageProgram, TPageClient::TWork::ReadText, this)),
      band_(new QRubberBand(QRubberBand::Rectangle, pageView_)),
      textNote_(new QLabel(this)),
      ocrFolder_(OcrDataFolder(std::getenv("TESSDATA_PREFIX"))),
      ocrLanguages_(LanguageAt(blEnglish).ocr),
      factsClient_(new TPageClient(pageProgram, TPageClient::TWork::ReadInfo, this)),
      lineBand_(new QRubberBand(QRubberBand::Rectangle, pageView_)),
      suggestions_(new QWidget(this)) {
  setObjectName(QStringLiteral("Desk"));
  // The icons are fetched from the style once, as ShowRows may need one for each of thousands of
  // rows.
  for (std::size_t state = 0; state < kStateLooks.size(); ++state) {
    icons_[state] = style()->standardIcon(kStateLooks[state].icon);
  }
  setWindowTitle(tr("Quillory \u2014 scans"));
  count_->setObjectName(QStringLiteral("ScanCount"));
  table_->setObjectName(QStringLiteral("ScanList"));
  table_->setAccessibleName(tr("Scans"));
  table_->setHorizontalHeaderLabels({tr("State"), tr("File"), tr("New name")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTextElideMode(Qt::ElideMiddle);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  pageView_->setObjectName(QStringLiteral("PageView"));
  pageView_->setAlignment(Qt::AlignCenter);
  pageView_->setWordWrap(true);
  view_->setObjectName(QStringLiteral("PageArea"));
  // The scroll area takes ownership of the label here. It must not resize the label itself, since
  // ShowPage gives it the exact size of the page.
  view_->setWidget(pageView_);
  view_->setWidgetResizable(false);
  view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_->setFocusPolicy(Qt::StrongFocus);
  // The room of the scroll bar is always kept: a page fitted to the width
  // then never changes the width it is fitted to by needing a scroll bar,
  // or by no longer needing one.
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pageNumber_->setObjectName(QStringLiteral("PageNumber"));
  skip_->setObjectName(QStringLiteral("Skip"));
  renameBack_->setObjectName(QStringLiteral("RenameBack"));
  undo_->setObjectName(QStringLiteral("UndoSession"));
  // Three objects are watched for three purposes: the viewport for changes of width, the page
  // label for the mouse, and the scroll area, which holds the keyboard focus, for the keys that
  // walk the lines.
  view_->viewport()->installEventFilter(this);
  pageView_->installEventFilter(this);
  pageView_->setCursor(Qt::CrossCursor);
  // The line under the pointer is shown as the pointer moves.
  pageView_->setMouseTracking(true);
  view_->installEventFilter(this);
  lineBand_->setObjectName(QStringLiteral("LineHighlight"));
  suggestions_->setObjectName(QStringLiteral("Suggestions"));
  // The file's titles and authors, one under another, never widen the
  // page's side of the desk: the page would be drawn anew at each scan.
  suggestions_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* suggestions = new QVBoxLayout(suggestions_);
  suggestions->setContentsMargins(0, 0, 0, 0);
  suggestions->setSpacing(2);
  // This heading is item 0 of the layout, which is why ShowSuggestions inserts its buttons from 1
  // on.
  suggestions->addWidget(new QLabel(tr("From the file:"), suggestions_));
  suggestions_->hide();
  textNote_->setObjectName(QStringLiteral("TextNote"));
  textNote_->setWordWrap(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(skip_);
  buttons->addWidget(renameBack_);
  buttons->addStretch();
  buttons->addWidget(pageNumber_);
  auto* scans = new QVBoxLayout;
  scans->addWidget(count_);
  scans->addWidget(table_, 1);
  scans->addWidget(undo_, 0, Qt::AlignLeft);
  auto* side = new QVBoxLayout;
  side->addWidget(view_, 1);
  side->addWidget(textNote_);
  side->addWidget(suggestions_);
  side->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(scans, 1);
  layout->addLayout(side, 1);
  resize(900, 600);

  // Row -1 means that no row is current, which is no choice of a scan.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) {
      emit ScanChosen(row);
    }
  });
  connect(skip_, &QPushButton::clicked, this, [this] { emit SkipAsked(table_->currentRow()); });
  connect(renameBack_, &QPushButton::clicked, this,
          [this] { emit RenameBackAsked(table_->currentRow()); });
  connect(undo_, &QPushButton::clicked, this, &TDesk::UndoAsked);
  connect(pageClient_, &TPageClient::Drawn, this, &TDesk::Drawn);
  connect(pageClient_, &TPageClient::Failed, this, &TDesk::NotDrawn);
  connect(textClient_, &TPageClient::TextRead, this,
          [this](const QString& text, int, bool recognised) { TextRead(text, recognised); });
  connect(textClient_, &TPageClient::Failed, this, &TDesk::NoTextRead);
  connect(factsClient_, &TPageClient::InfoRead, this, &TDesk::FactsRead);
  // With the pending key dropped, the next ShowPage of the same page, after a zoom for instance,
  // may ask for the facts again.
  connect(factsClient_, &TPageClient::Failed, this, [this] { factsAsked_.reset(); });
  AddPageKeys();
}

// The keys of the pages work wherever the focus is on the desk: in the
// table, on the page or on a button.
void TDesk::AddPageKeys() {
  const auto add = [this](const QList<QKeySequence>& keys, auto handler) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
  };
  // The handlers pass on page numbers unchecked, because GoToPage refuses those out of range: End
  // before the page count is known asks for page -1 and nothing happens.
  add({QKeySequence(Qt::Key_PageDown)}, [this] { GoToPage(page_ + 1); });
  add({QKeySequence(Qt::Key_PageUp)}, [this] { GoToPage(page_ - 1); });
  add({QKeySequence(Qt::Key_Home)}, [this] { GoToPage(0); });
  add({QKeySequence(Qt::Key_End)}, [this] { GoToPage(pages_ - 1); });
  // Ctrl+= is taken as well, since on many keyboards plus is the shifted form of that key.
  add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      [this] { Zoom(kZoomStep); });
  add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { Zoom(1 / kZoomStep); });
  add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { Zoom(0); });
}

// Brings the desk in line with the list and may be called after any change of it. The page in
// view, its zoom and its marked text survive as long as the current scan keeps its path; a changed
// path counts as another scan and starts again at the first page, fitted to the width.
void TDesk::ShowScans(const TScanList& scans) {
  ShowRows(scans);
  const TScanEntry* current = scans.CurrentEntry();
  skip_->setEnabled(current != nullptr && current->state != TScanState::Renamed);
  renameBack_->setEnabled(current != nullptr && current->state == TScanState::Renamed);
  const QString path = current != nullptr ? ShownPath(current->path) : QString();
  // Done even when the current scan stays, as the next one to name may have changed. It also has
  // to come before RequestPage, whose Prefetch reads next_ and nextScan_.
  OpenNextScan(scans);
  if (path != path_) {
    // Another scan's page is never left in view, not even for the time its
    // own takes to come.
    path_ = path;
    ForgetText();
    ForgetLines();
    ShowSuggestions({});
    // file_, page_ and zoom_ make up the key RequestPage looks for, so all of them are set before
    // it runs. A first page drawn ahead under the same id is then found in the cache.
    file_ = current != nullptr ? current->id : TFileId{};
    OpenScan(current != nullptr ? current->path : std::string());
    page_ = 0;
    pages_ = 0;
    zoom_ = 1.0;
    shown_.reset();
    pageView_->clear();
    pageNumber_->clear();
    RequestPage();
  }
}

void TDesk::ShowRows(const TScanList& scans) {
  // Without the blocker setCurrentCell below would emit currentCellChanged, and the desk would
  // send out ScanChosen for a row that the list itself had made current.
  const QSignalBlocker quiet(table_);
  const std::vector<TScanEntry>& entries = scans.Entries();
  table_->setRowCount(static_cast<int>(entries.size()));
  std::array<int, 4> counts{};
  const auto set = [this](int row, int column, const QString& text, const QIcon& icon = {}) {
    QTableWidgetItem* item = table_->item(row, column);
    if (item == nullptr) {
      item = new QTableWidgetItem;
      table_->setItem(row, column, item);
    }
    item->setText(text);
    item->setToolTip(text);
    item->setIcon(icon);
  };
  rows_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TScanEntry& entry = entries[i];
    const auto state = static_cast<std::size_t>(entry.state);
    ++counts[state];
    // Only a row whose scan has changed since it was shown is shown anew:
    // a session of thousands of scans is shown again at every change.
    TScanEntry& shown = rows_[i];
    // The fields compared are those the three columns are made from; a column showing anything
    // else needs its field added here, or it goes stale. A row without an item is filled whatever
    // rows_ holds for it.
    if (shown.state == entry.state && shown.path == entry.path && shown.oldPath == entry.oldPath &&
        shown.reason == entry.reason && table_->item(static_cast<int>(i), 0) != nullptr) {
      continue;
    }
    shown = entry;
    const int row = static_cast<int>(i);
    set(row, 0, tr(kStateLooks[state].word), icons_[state]);
    // After a renaming entry.path is the new name and oldPath the former one, so the File column
    // keeps the name the scan came with. A failed scan has no new name and shows its reason in
    // that column instead.
    const bool renamed = entry.state == TScanState::Renamed;
    set(row, 1, OnOneLine(ShownFileName(renamed ? entry.oldPath : entry.path)));
    set(row, 2,
        renamed                             ? OnOneLine(ShownFileName(entry.path))
        : entry.state == TScanState::Failed ? QString::fromStdString(entry.reason)
                                            : QString());
  }
  undo_->setEnabled(counts[static_cast<std::size_t>(TScanState::Renamed)] > 0);
  // Scans still to name are not counted out: of 10 scans with 3 renamed, 2 skipped and 1 failed
  // the text is "3 of 10 named, 2 skipped, 1 failed", which leaves 4.
  count_->setText(tr("%1 of %2 named, %3 skipped, %4 failed")
                      .arg(counts[static_cast<std::size_t>(TScanState::Renamed)])
                      .arg(entries.size())
                      .arg(counts[static_cast<std::size_t>(TScanState::Skipped)])
                      .arg(counts[static_cast<std::size_t>(TScanState::Failed)]));
  const std::optional<std::size_t> current = scans.Current();
  // Row -1 leaves the table without a current cell when the list has no current scan.
  table_->setCurrentCell(current ? static_cast<int>(*current) : -1, 0);
  if (current) {
    table_->scrollToItem(table_->item(static_cast<int>(*current), 0));
  }
}

// The text shown in place of a page, or an empty string while a page is in view.
QString TDesk::PageMessage() const {
  return pageView_->pixmap().isNull() ? pageView_->text() : QString();
}

// Returning true keeps the event from the watched widget. Hovering and resizing are only observed
// and pass on; a mouse event used for marking and a key used for the lines stop here.
bool TDesk::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pageView_ && event->type() == QEvent::MouseMove &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
    Highlight(LineAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
  }
  if (watched == pageView_ && MarkArea(*event)) {
    return true;
  }
  if (watched == view_ && LineKey(*event)) {
    return true;
  }
  // The page is drawn anew at the view's new width.
  if (watched == view_->viewport() && event->type() == QEvent::Resize &&
      static_cast<QResizeEvent*>(event)->oldSize().width() !=
          static_cast<QResizeEvent*>(event)->size().width()) {
    RequestPage();
  }
  return QWidget::eventFilter(watched, event);
}

void TDesk::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // No page is asked for while the desk is hidden: the scan may have
  // changed since.
  RequestPage();
}

// Pages count from zero here and in the keys; only ShowPageNumber adds one for the reader.
void TDesk::GoToPage(int page) {
  // Until the scan's first page has come, its count of pages is unknown:
  // there is no other page to go to yet.
  if (page < 0 || page >= pages_ || page == page_) {
    return;
  }
  page_ = page;
  ForgetText();
  ForgetLines();
  RequestPage();
}

// Multiplies the zoom by `factor` within the limits; a factor of 0 stands for going back to the
// fitted width. At a limit the width stays the same, and RequestPage finds the page already shown
// or asked for.
void TDesk::Zoom(double factor) {
  zoom_ = factor == 0 ? 1.0 : std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  RequestPage();
}

// Leaves one of three states: no file and no problem for an empty path, openProblem_ set when
// opening fails, or scan_ holding the open file. RequestPage tests them in that order.
void TDesk::OpenScan(const std::string& path) {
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
  // Found out before the next statement moves `file` away.
  const TScanKind kind = ScanKindOfOpenFile(file->Get(), path);
  // Each scan opened, here or in OpenNextScan, takes a fresh number from documents_, so the
  // current scan and the next never share one.
  scan_ = TOpenScan{std::move(file), ++documents_, kind,
                    std::make_shared<const TUniqueFd>(OpenFolderOf(path))};
}

void TDesk::OpenNextScan(const TScanList& scans) {
  const std::optional<std::size_t> next = scans.NextToName();
  // When the next scan to name is the current one, there is nothing to open ahead.
  const TScanEntry* entry = next && next != scans.Current() ? &scans.Entries()[*next] : nullptr;
  if (entry == nullptr) {
    next_.reset();
    nextScan_ = TOpenScan{};
    return;
  }
  if (next_ == entry->id) {
    return;
  }
  // Set before the opening is tried, so that a scan that cannot be opened is not tried again at
  // every ShowScans. Its nextScan_ stays without a file, which Prefetch passes over, and the
  // problem is left for OpenScan to find.
  next_ = entry->id;
  nextScan_ = TOpenScan{};
  auto opened = OpenScanForReading(entry->path);
  if (auto* file = std::get_if<TUniqueFd>(&opened)) {
    auto shared = std::make_shared<TUniqueFd>(std::move(*file));
    const TScanKind kind = ScanKindOfOpenFile(shared->Get(), entry->path);
    nextScan_ = TOpenScan{std::move(shared), ++documents_, kind,
                          std::make_shared<const TUniqueFd>(OpenFolderOf(entry->path))};
  }
}

// The width in pixels to draw a page at, or 0 while it cannot be known; callers must ask for
// nothing on 0. A view 800 pixels wide at zoom 1.25 gives 1000, as long as kMostPageWidth allows
// it.
int TDesk::PageWidth(double zoom) const {
  // Until the view is laid out, its width is not yet known; it asks again
  // once it is.
  const int viewWidth = view_->viewport()->width();
  if (!isVisible() || viewWidth < kNarrowestPage) {
    return 0;
  }
  return std::min(static_cast<int>(viewWidth * zoom), kMostPageWidth);
}

// Brings the wanted page into view by the cheapest way: nothing to do if it is shown or already
// asked for, then the cache, then a drawing. It can be called whenever page, zoom, width or
// visibility may have changed, as repeated calls for the same key ask only once.
void TDesk::RequestPage() {
  if (path_.isEmpty()) {
    pageView_->clear();
    pageNumber_->clear();
    asked_.reset();
    shown_.reset();
    return;
  }
  if (openProblem_) {
    ShowProblem(*openProblem_, 0);
    return;
  }
  const int width = PageWidth(zoom_);
  if (width == 0) {
    return;
  }
  const TPageKey wanted{file_, page_, width};
  if (wanted == shown_) {
    Prefetch();
    return;
  }
  if (wanted == asked_) {
    return;
  }
  if (const std::optional<TCachedPage> cached = cache_.Find(wanted)) {
    asked_.reset();
    shown_ = wanted;
    ShowPage(cached->image, cached->pages);
    Prefetch();
    return;
  }
  // A page drawn ahead gives way to the one wanted now.
  prefetch_.reset();
  asked_ = wanted;
  pageClient_->Ask(scan_, wanted.page, wanted.width);
}

// Asks for at most one page ahead, and only while no drawing is awaited. Drawn and NotDrawn call
// it again, so the candidates are worked through one by one: the next scan's first page, the
// following page, the page before.
void TDesk::Prefetch() {
  if (asked_ || prefetch_) {
    return;
  }
  // The next scan is drawn at zoom 1.0 whatever the zoom now, because ShowScans resets the zoom
  // when it opens another scan.
  const int fitted = PageWidth(1.0);
  const int width = PageWidth(zoom_);
  if (width == 0) {
    return;
  }
  // False means that there is no file, that the page is in the cache, or that it has failed
  // before; the caller then goes on to the next candidate.
  const auto ask = [this](const TOpenScan& scan, const TPageKey& key) {
    if (scan.file == nullptr || cache_.Holds(key) || unfetchable_.contains(key)) {
      return false;
    }
    prefetch_ = key;
    pageClient_->Ask(scan, key.page, key.width);
    return true;
  };
  if (next_ && ask(nextScan_, {*next_, 0, fitted})) {
    return;
  }
  if (pages_ > 0 && page_ + 1 < pages_ && ask(scan_, {file_, page_ + 1, width})) {
    return;
  }
  if (page_ > 0) {
    ask(scan_, {file_, page_ - 1, width});
  }
}

// asked_ and prefetch_ are never both set: RequestPage clears the second before setting the first,
// and Prefetch does nothing while either is set. That is how the page is known to be for the view
// or for the cache alone.
void TDesk::Drawn(const QImage& page, int pages) {
  if (asked_) {
    cache_.Keep(*asked_, page, pages);
    shown_ = asked_;
    asked_.reset();
    ShowPage(page, pages);
  } else if (prefetch_) {
    cache_.Keep(*prefetch_, page, pages);
    prefetch_.reset();
  }
  Prefetch();
}

void TDesk::NotDrawn(const TPageProblem& problem, int pages) {
  if (asked_) {
    ShowProblem(problem, pages);
  } else if (prefetch_) {
    // Remembered, or the Prefetch below would ask for the same failing page without end.
    // RequestPage does not look at this set, so a page the user goes to is still tried and its
    // problem shown.
    unfetchable_.insert(*prefetch_);
    prefetch_.reset();
  }
  Prefetch();
}

void TDesk::ShowPage(const QImage& page, int pages) {
  pages_ = pages;
  pageView_->setPixmap(QPixmap::fromImage(page));
  // The label is exactly as large as the page, so a mouse position in it is a pixel of the page;
  // MarkArea and LineRect rely on that.
  pageView_->resize(page.size());
  // Places the highlight anew, as the same line lies at other pixels when the page's width has
  // changed.
  Highlight(highlighted_);
  ShowPageNumber();
  RequestFacts();
}

void TDesk::ShowProblem(const TPageProblem& problem, int pages) {
  // A page that failed counts as shown, so RequestPage does not ask for it again until the page or
  // the width is another.
  shown_ = asked_;
  asked_.reset();
  pages_ = pages;
  pageView_->setPixmap(QPixmap());
  pageView_->setText(QString::fromStdString(PageProblemText(problem, Translated)));
  // Given the view's size, the message wraps and is centred within what can be seen.
  pageView_->resize(view_->viewport()->size());
  ShowPageNumber();
}

// Runs for a page and for a problem alike, so PageShown is emitted in both cases; a page count of
// 0 leaves the number blank.
void TDesk::ShowPageNumber() {
  pageNumber_->setText(pages_ > 0 ? tr("Page %1 of %2").arg(page_ + 1).arg(pages_) : QString());
  emit PageShown();
}

// Also called with the present target, just before TextTaken is emitted, to wipe from the note
// whatever was said of an earlier take.
void TDesk::SetTextTarget(const QString& field) {
  textTarget_ = field;
  textNote_->setText(TargetNote());
}

QString TDesk::TargetNote() const {
  return tr("Text marked on the page goes to: %1").arg(textTarget_);
}

QString TDesk::TextNote() const {
  return textNote_->text();
}

void TDesk::SayOfTake(const QString& said) {
  // In place of where the text goes, before what OCR lacked to read it.
  const QString note = textNote_->text();
  const QString target = TargetNote();
  // With the note "<target> <lacked>" the result is "<said> <lacked>". A note that does not begin
  // with the target is replaced whole.
  textNote_->setText(said + (note.startsWith(target) ? note.mid(target.size()) : QString()));
}

// Follows the left button from press to release and reads the rectangle drawn, or reads a line on
// a double click. The band's visibility is the only sign that marking is under way. Returns true
// for the events it has used.
bool TDesk::MarkArea(const QEvent& event) {
  const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
  if (mouse == nullptr || pageView_->pixmap().isNull()) {
    return false;
  }
  const QPoint at = mouse->position().toPoint();
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) {
        return false;
      }
      bandStart_ = at;
      band_->setGeometry(QRect(at, QSize()));
      band_->show();
      return true;
    case QEvent::MouseMove:
      if (!band_->isVisible()) {
        return false;
      }
      band_->setGeometry(QRect(bandStart_, at).normalized());
      return true;
    case QEvent::MouseButtonRelease:
      // The second release of a double click ends here: its press came as MouseButtonDblClick,
      // which shows no band.
      if (mouse->button() != Qt::LeftButton || !band_->isVisible()) {
        return false;
      }
      band_->hide();
      ReadArea(QRect(bandStart_, at).normalized());
      return true;
    case QEvent::MouseButtonDblClick: {
      if (mouse->button() != Qt::LeftButton) {
        return false;
      }
      // The line under the pointer: a band across the page, as high as
      // the middle of a line of small print can be from where it is hit.
      const int reach = std::max(2, pageView_->pixmap().height() * kLineReach / 1000);
      // On a page 1400 pixels high the reach is 8, so the band covers 16 pixels around the
      // pointer. The least reach of 2 gives 4 pixels, enough to pass the size check in ReadArea,
      // which also cuts off what lies beyond the page.
      ReadArea(QRect(0, at.y() - reach, pageView_->pixmap().width(), 2 * reach));
      return true;
    }
    default:
      break;
  }
  return false;
}

// Turns pixels of the label into parts of the page and asks for the text there. QRect's right and
// bottom are the last pixels inside, hence the + 1: a mark from pixel 10 and 20 wide has right()
// 29 and ends at 30.
void TDesk::ReadArea(const QRect& marked) {
  const QRect page(QPoint(0, 0), pageView_->pixmap().size());
  const QRect area = marked.intersected(page);
  // A click, or a mark beside the page, marks nothing.
  if (area.width() < 2 || area.height() < 2 || !shown_ || !scan_.file) {
    return;
  }
  // A page is at most kMostPageWidth pixels across, fewer than kWholePage:
  // two pixels are never one part.
  const TPageArea asked{
      PartAtPixel(area.left(), page.width()), PartAtPixel(area.top(), page.height()),
      PartAtPixel(area.right() + 1, page.width()), PartAtPixel(area.bottom() + 1, page.height())};
  // The area is in parts of the page: the text is the same whatever width
  // the page is shown at by the time it comes.
  readFrom_ = TPageKey{shown_->file, shown_->page, 0};
  // Reading goes ahead with the languages whose data is present. The others wait in lacking_ until
  // the reply tells whether OCR came into it.
  TOcrLanguages languages = OcrLanguagesIn(ocrLanguages_, ocrFolder_);
  lacking_ = std::move(languages.missing);
  textClient_->Ask(scan_, shown_->page, page.width(), asked, languages.present);
}

void TDesk::TextRead(const QString& text, bool recognised) {
  // Text of a page no longer in view is for a book no longer named.
  if (!shown_ ||
      std::exchange(readFrom_, std::nullopt) != TPageKey{shown_->file, shown_->page, 0}) {
    return;
  }
  const QString lacked = recognised ? LackedLanguages() : QString();
  if (text.isEmpty()) {
    textNote_->setText(tr("There is no text in the area marked.") + lacked);
    return;
  }
  // The note is put back to the target before the signal goes out, so that a SayOfTake made in
  // answer finds the target at the front and keeps the lacking languages behind it.
  SetTextTarget(textTarget_);
  textNote_->setText(textNote_->text() + lacked);
  emit TextTaken(text, recognised);
}

void TDesk::NoTextRead(const TPageProblem& problem) {
  readFrom_.reset();
  const QString lacked =
      problem.kind == TPageProblemKind::NoTextLayer ? LackedLanguages() : QString();
  textNote_->setText(QString::fromStdString(PageTextProblemText(problem, Translated)) + lacked);
}

void TDesk::ForgetText() {
  // The exchange clears the pending key and tells whether there was one; with no reading awaited
  // the client is left alone.
  if (std::exchange(readFrom_, std::nullopt)) {
    textClient_->Forget();
  }
}

void TDesk::ForgetLines() {
  lines_.clear();
  Highlight(std::nullopt);
  // Makes RequestFacts ask again even for the same page. factsAsked_ is left as it is, so that
  // FactsRead can tell a reply for the page just left.
  factsOf_.reset();
}

void TDesk::RequestFacts() {
  if (!scan_.file || !shown_ || pageView_->pixmap().isNull()) {
    return;
  }
  // Width 0 keeps the key the same at every zoom, so a page drawn larger does not have its facts
  // read again.
  const TPageKey key{file_, page_, 0};
  if (key == factsOf_ || key == factsAsked_) {
    return;
  }
  factsAsked_ = key;
  factsClient_->Ask(scan_, page_, 1);
}

void TDesk::FactsRead(const TPageInfo& info) {
  const std::optional<TPageKey> asked = std::exchange(factsAsked_, std::nullopt);
  // The facts of a page no longer in view give way to its own.
  if (asked != TPageKey{file_, page_, 0}) {
    RequestFacts();
    return;
  }
  factsOf_ = asked;
  lines_ = info.lines;
  // The highlight is an index into the former lines and means nothing in the new ones.
  Highlight(std::nullopt);
  ShowSuggestions(info);
}

void TDesk::ShowSuggestions(const TPageInfo& info) {
  // The buttons of the facts before are deleted and the heading label stays, which keeps position
  // 1 the first free one.
  qDeleteAll(suggestions_->findChildren<QPushButton*>());
  auto* layout = static_cast<QVBoxLayout*>(suggestions_->layout());
  int at = 1;
  for (const auto& [label, facts] :
       {std::pair{tr("Title: %1"), &info.titles}, std::pair{tr("Author: %1"), &info.authors}}) {
    for (const std::string& fact : *facts) {
      const QString text = QString::fromStdString(fact);
      auto* button = new QPushButton(suggestions_);
      button->setObjectName(QStringLiteral("Suggestion"));
      button->setText(label.arg(
          button->fontMetrics().elidedText(OnOneLine(text), Qt::ElideRight, kWidestSuggestion)));
      button->setToolTip(text);
      button->setAutoDefault(false);
      // The button shows a shortened, one-line form, but the full text is captured and sent.
      connect(button, &QPushButton::clicked, this, [this, text] {
        SetTextTarget(textTarget_);
        emit TextTaken(text, false);
      });
      layout->insertWidget(at++, button, 0, Qt::AlignLeft);
    }
  }
  // `at` is still 1 when no button was added, and the heading is then hidden too.
  suggestions_->setVisible(at > 1);
}

// `line` must be below lines_.size() and a page must be in view. The box is widened by two pixels
// on each side, so that the frame does not cover the print.
QRect TDesk::LineRect(std::size_t line) const {
  const QSize size = pageView_->pixmap().size();
  const TPageArea& box = lines_[line].box;
  return QRect(QPoint(PixelAtPart(box.left, size.width()), PixelAtPart(box.top, size.height())),
               QPoint(PixelAtPart(box.right, size.width()), PixelAtPart(box.bottom, size.height())))
      .adjusted(-2, -2, 2, 2);
}

// The one place that sets highlighted_; a line that is out of range, or asked for while no page is
// in view, becomes none.
void TDesk::Highlight(std::optional<std::size_t> line) {
  if (line && (*line >= lines_.size() || pageView_->pixmap().isNull())) {
    line.reset();
  }
  highlighted_ = line;
  if (!line) {
    lineBand_->hide();
    return;
  }
  const QRect rect = LineRect(*line);
  lineBand_->setGeometry(rect);
  lineBand_->show();
  view_->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 10,
                       rect.height() / 2 + 10);
}

// Where the widened boxes of two lines overlap, the earlier line wins.
std::optional<std::size_t> TDesk::LineAt(const QPoint& at) const {
  if (pageView_->pixmap().isNull()) {
    return std::nullopt;
  }
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    if (LineRect(line).contains(at)) {
      return line;
    }
  }
  return std::nullopt;
}

// Keys it does not use return false and go on to the scroll area, so on a page without lines the
// arrows still scroll.
bool TDesk::LineKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress || lines_.empty()) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  // Arrows and Enter on the number pad carry KeypadModifier and count as plain keys.
  if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) {
    return false;
  }
  const std::size_t last = lines_.size() - 1;
  switch (key.key()) {
    case Qt::Key_Down:
      // Among three lines with none highlighted, Down starts at 0 and stops at 2, while Up starts
      // at 2 and stops at 0; neither wraps round.
      Highlight(highlighted_ ? std::min(*highlighted_ + 1, last) : 0);
      return true;
    case Qt::Key_Up:
      Highlight(highlighted_ && *highlighted_ > 0 ? *highlighted_ - 1 : highlighted_ ? 0 : last);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!highlighted_) {
        return false;
      }
      SetTextTarget(textTarget_);
      // The index is valid here: Highlight checks it against lines_, and FactsRead and ForgetLines
      // clear it whenever the lines change.
      emit TextTaken(QString::fromStdString(lines_[*highlighted_].text), false);
      return true;
    default:
      break;
  }
  return false;
}

// Applies from the next ReadArea on; a reading already asked for keeps the languages it was given.
void TDesk::SetBookLanguage(const TLanguage& language) {
  ocrLanguages_ = language.ocr;
}

// Names each language of lacking_ once in the desk's life: saidLacking_ takes it in at the first
// mention, and later readings say nothing of it. Each sentence begins with a space, as it is added
// to the end of a note.
QString TDesk::LackedLanguages() {
  QString said;
  for (const std::string& language : lacking_) {
    if (saidLacking_.insert(language).second) {
      said += u' ' + tr("There is no OCR data for \u201c%1\u201d here: the Debian package %2 "
                        "brings it.")
                         .arg(QString::fromStdString(language),
                              QString::fromStdString(OcrPackage(language)));
    }
  }
  return said;
}
