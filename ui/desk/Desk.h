#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QSplitter>
#include <QWidget>
#include <optional>
#include <vector>

#include "FocusKeeper.h"
#include "Languages.h"
#include "PageCache.h"
#include "PageDrawer.h"
#include "PageFacts.h"
#include "PageFit.h"
#include "PageInfo.h"
#include "PageKeys.h"
#include "PagePlan.h"
#include "PageProblem.h"
#include "PageView.h"
#include "ScanList.h"
#include "SparePrograms.h"
#include "TextNote.h"
#include "TextReader.h"

class QLabel;
class QPushButton;
class TScanPanel;

// The desk beside the form: the scans open for naming, in a table of their
// states and names under a count of them, and beside it, in a splitter
// that keeps its place, a page of the current one, fitted to the width of
// the view or whole in it (the whole page while the view is taller than
// wide, unless a fit is chosen). The page keys work wherever the focus is
// on the desk (PageKeys.h); the scans are the panel's (ScanPanel.h). Pages are drawn by page
// programs (PageDrawer.h), at the size shown and only while the desk is shown; what is wanted,
// drawn ahead and kept is the plan's (PagePlan.h). The page in view is
// always one of the current scan: another scan's page is taken away as
// soon as the scan changes. An area marked on the page gives its text
// (TextReader.h) for the field the desk names; the lines of the page's
// layer and the file's own titles and authors are its facts (PageFacts.h).
// The desk shows without taking the focus from the form (FocusKeeper.h).
class TDesk : public QWidget {
  Q_OBJECT

 public:
  explicit TDesk(const QString& pageProgram, QWidget* parent = nullptr);

  // Lists the scans, the current one chosen, and shows its first page when
  // it is another file than the one in view.
  void ShowScans(const TScanList& scans);

  // The page in view, from 0, and how many the scan has (0 while unknown).
  int Page() const { return page_; }
  int Pages() const { return path_.isEmpty() ? 0 : plan_.Pages(file_); }
  // The message shown in place of the page; empty while a page is shown.
  QString PageMessage() const { return view_->Message(); }
  // Whether a page asked for is still to come.
  bool Drawing() const { return plan_.Drawing(); }
  // Whether a page that may be wanted next is being drawn ahead.
  bool Prefetching() const { return later_ || plan_.DrawingAhead(); }
  // The page program that draws the pages of the scan in view, while one
  // runs, and every page program of the desk that runs: at most
  // TPageDrawer::kMostScans drawing, one reading text and one telling
  // facts, and the page programs started ahead (SpareProcesses).
  std::optional<pid_t> PageProcess() const { return drawer_->ProcessId(file_); }
  std::vector<pid_t> PageProcesses() const;
  // The page programs started ahead that wait for a scan, one for each
  // kind of work.
  std::vector<pid_t> SpareProcesses() const { return spares_->Processes(); }
  // Names the field that text marked on the page goes to ("→ Title").
  void SetTextTarget(const QString& field) { textNote_->SetTarget(field); }
  // The book's language, whose languages OCR reads a page in when the page
  // has no text of its own.
  void SetBookLanguage(const TLanguage& language) { reader_->SetBookLanguage(language); }
  // The page program that reads the text of marked areas, while one runs.
  std::optional<pid_t> TextProcess() const { return reader_->ProcessId(); }
  // Whether the text of a marked area is still to come.
  bool Reading() const { return reader_->Reading(); }
  // What the desk says of the text taken last, or where it goes.
  QString TextNote() const { return textNote_->text(); }
  // Says what the form says of the text just taken, in place of where text
  // goes.
  void SayOfTake(const QString& said) { textNote_->Said(said); }
  // Whether the desk, just shown, still gives an activation back to the
  // form, as the window system's rather than the user's.
  bool HandingFocusBack() const { return focusKeeper_->HandingBack(); }
  // The lines of the page's layer of text in view, as far as told, and the
  // one highlighted, if any.
  const std::vector<TTextLine>& Lines() const { return facts_->Lines(); }
  std::optional<std::size_t> HighlightedLine() const { return facts_->Highlighted(); }
  // Whether the facts of the page in view are still to come.
  bool ReadingFacts() const { return later_ || facts_->Reading(); }
  // Where the splitter between the table and the page stands.
  QByteArray SplitterState() const { return splitter_->saveState(); }
  void RestoreSplitter(const QByteArray& state) {
    splitterPlaced_ = splitter_->restoreState(state);
  }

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
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* ScansSide();
  QWidget* PageSide();
  void Act(TPageAction action);
  void GoToPage(int page);
  // The width page `page` of `file` is drawn at, at `zoom`; 0 while the
  // view cannot show one.
  int PageWidth(const TFileId& file, int page, double zoom) const;
  void RequestPage();
  // Asks for the pages that may be wanted soon, while nothing else is
  // asked for: the first page of the next scan to name, then the pages on
  // either side of the one in view; then starts the page programs that
  // wait for the next scan that needs one.
  void DrawAhead();
  void Drawn(const TFileId& file, const QImage& page, int pages);
  void NotDrawn(const TFileId& file, const TPageProblem& problem, int pages);
  void ShowPage(const QImage& page);
  void ShowPageNumber();
  void ReadArea(const QRect& area);

  TScanPanel* scans_;
  QSplitter* splitter_;
  TPageView* view_;
  QLabel* pageNumber_;
  QPushButton* skip_;
  QPushButton* renameBack_;
  TTextNote* textNote_;
  TFocusKeeper* focusKeeper_;
  TSparePrograms* spares_;
  TPageDrawer* drawer_;
  TTextReader* reader_;
  TPageFacts* facts_;
  // The scan in view, and the next one to name after it, drawn ahead.
  QString path_;
  TFileId file_;
  std::optional<TFileId> next_;
  int page_ = 0;
  double zoom_ = 1.0;
  std::optional<TPageFit> fit_;
  bool splitterPlaced_ = false;
  // Whether the facts of the page in view are to be asked for, and pages
  // drawn ahead, once the event loop comes round.
  bool later_ = false;
  TPagePlan plan_;
};
