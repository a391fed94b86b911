#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Languages.h"
#include "PageCache.h"
#include "PageClient.h"
#include "PageInfo.h"
#include "PageProblem.h"
#include "ScanList.h"

class QLabel;
class QPushButton;
class QRubberBand;
class QScrollArea;
class QTableWidget;

// The desk beside the form: the scans open for naming, in a table of their
// states and names under a count of them, and a page of the current one,
// fitted to the width of the view. Page Down and Page Up leaf through the
// pages, Home and End go to the first and the last, Ctrl+Plus and
// Ctrl+Minus zoom, Ctrl+0 fits the width again, wherever the focus is on
// the desk. Pages are drawn by the page program, `pageProgram`, in a
// process of its own, at the size shown, and only while the desk is shown;
// a page asked for later makes one asked for earlier moot. The page in view
// is always one of the current scan: another scan's page is taken away as
// soon as the scan changes. An area marked on the page with the mouse, or
// the line under a double click, gives the text of the page's own layer
// inside it, read by a page program of its own, for the field the desk
// names; on a page with no such layer, the text OCR recognises there in
// the book's languages. The line of the layer under the pointer is
// highlighted; on the page, Down and Up go from line to line and Enter
// takes the one highlighted. The titles and authors of the file's own
// metadata are buttons under the page that take them. The lines and the
// metadata are told by a third page program.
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
  // Whether a page asked for is still to come.
  bool Drawing() const { return asked_.has_value(); }
  // Whether a page that may be wanted next is being drawn ahead.
  bool Prefetching() const { return prefetch_.has_value(); }
  // The page program that draws the pages, while one runs.
  std::optional<pid_t> PageProcess() const { return pageClient_->ProcessId(); }
  // Names the field that text marked on the page goes to ("→ Title").
  void SetTextTarget(const QString& field);
  // The book's language, whose languages OCR reads a page in when the page
  // has no text of its own.
  void SetBookLanguage(const TLanguage& language);
  // The page program that reads the text of marked areas, while one runs.
  std::optional<pid_t> TextProcess() const { return textClient_->ProcessId(); }
  // Whether the text of a marked area is still to come.
  bool Reading() const { return readFrom_.has_value(); }
  // What the desk says of the text taken last, or where it goes.
  QString TextNote() const;
  // Says what the form says of the text just taken, in place of where
  // text goes.
  void SayOfTake(const QString& said);
  // The lines of the page's layer of text in view, as far as told, and the
  // one highlighted, if any.
  const std::vector<TTextLine>& Lines() const { return lines_; }
  std::optional<std::size_t> HighlightedLine() const { return highlighted_; }
  // Whether the facts of the page in view are still to come.
  bool ReadingFacts() const { return factsAsked_.has_value(); }

 signals:
  void ScanChosen(int index);
  void SkipAsked(int index);
  void RenameBackAsked(int index);
  void UndoAsked();
  // A page, or a message in its place, is in view.
  void PageShown();
  // The text of an area marked on the page, a line of it to a line, of a
  // line of the page's layer taken with the keyboard, or of a title or an
  // author of the file's own metadata, clicked; `recognised` when OCR read
  // it.
  void TextTaken(const QString& text, bool recognised);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void AddPageKeys();
  void ShowRows(const TScanList& scans);
  void GoToPage(int page);
  void Zoom(double factor);
  void OpenScan(const std::string& path);
  void OpenNextScan(const TScanList& scans);
  void RequestPage();
  // The width a page is drawn at, at `zoom`; 0 while the view cannot show
  // one.
  int PageWidth(double zoom) const;
  // Asks for the next page that may be wanted soon, while nothing else is
  // asked for: the first page of the next scan to name, then the pages on
  // either side of the one in view.
  void Prefetch();
  void Drawn(const QImage& page, int pages);
  void NotDrawn(const TPageProblem& problem, int pages);
  void ShowPage(const QImage& page, int pages);
  void ShowProblem(const TPageProblem& problem, int pages);
  void ShowPageNumber();
  // The mouse marking an area of the page in view.
  bool MarkArea(const QEvent& event);
  void ReadArea(const QRect& marked);
  void TextRead(const QString& text, bool recognised);
  // Where text marked on the page goes, in words.
  QString TargetNote() const;
  void NoTextRead(const TPageProblem& problem);
  // Gives up the text being read, of a page no longer in view.
  void ForgetText();
  // What the desk says of the languages OCR lacked for the text just read,
  // the first time each is lacking.
  QString LackedLanguages();
  // Asks for the facts of the page in view, once it is shown.
  void RequestFacts();
  void FactsRead(const TPageInfo& info);
  // Shows the file's titles and authors as buttons that take them.
  void ShowSuggestions(const TPageInfo& info);
  // Forgets the lines of the page no longer in view.
  void ForgetLines();
  // Where line `line` of the page's layer lies on the page in view.
  QRect LineRect(std::size_t line) const;
  // Highlights line `line` of the page's layer, or none.
  void Highlight(std::optional<std::size_t> line);
  // The line of the page's layer under `at`, on the page in view.
  std::optional<std::size_t> LineAt(const QPoint& at) const;
  // The keys that go from line to line of the page's layer and take one.
  bool LineKey(const QEvent& event);

  QLabel* count_;
  // The scans as the table shows them, row by row, and the icons of their
  // states.
  std::vector<TScanEntry> rows_;
  std::array<QIcon, 4> icons_;
  QTableWidget* table_;
  QScrollArea* view_;
  QLabel* pageView_;
  QLabel* pageNumber_;
  QPushButton* skip_;
  QPushButton* renameBack_;
  QPushButton* undo_;
  TPageClient* pageClient_;
  TPageClient* textClient_;
  QRubberBand* band_;
  QPoint bandStart_;
  QLabel* textNote_;
  QString textTarget_;
  // The page whose text is being read, at no width.
  std::optional<TPageKey> readFrom_;
  // Where OCR's data is, the languages it reads the book's pages in, those
  // it lacks for the text being read, and those said to be lacking.
  std::string ocrFolder_;
  std::string_view ocrLanguages_;
  std::vector<std::string> lacking_;
  std::set<std::string> saidLacking_;
  // The facts of pages, asked for by a page program of their own: the page
  // they are asked for, the page they were told of, its lines, and the
  // buttons of the file's titles and authors.
  TPageClient* factsClient_;
  std::optional<TPageKey> factsAsked_;
  std::optional<TPageKey> factsOf_;
  std::vector<TTextLine> lines_;
  std::optional<std::size_t> highlighted_;
  QRubberBand* lineBand_;
  QWidget* suggestions_;
  QString path_;
  // The scan in view, open, or why it could not be opened.
  TOpenScan scan_;
  TFileId file_;
  // The next scan to name after the one in view, open for its first page
  // to be drawn ahead.
  std::optional<TFileId> next_;
  TOpenScan nextScan_;
  std::optional<TPageProblem> openProblem_;
  std::uint64_t documents_ = 0;
  int page_ = 0;
  int pages_ = 0;
  double zoom_ = 1.0;
  TPageCache cache_;
  // The page asked for to be shown, and the page in view.
  std::optional<TPageKey> asked_;
  std::optional<TPageKey> shown_;
  // The page being drawn ahead, and those that could not be.
  std::optional<TPageKey> prefetch_;
  std::set<TPageKey> unfetchable_;
};
