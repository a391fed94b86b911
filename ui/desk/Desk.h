#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QSplitter>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "BookReader.h"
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
#include "ScanProposal.h"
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
// The book of the scan in view, and then of the next one, is read from its
// first pages and proposed (BookReader.h): each scan opens at its title
// page, and a field's source is outlined on the page on request.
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
  // TPageDrawer::kMostScans drawing, one reading text, one telling facts
  // and one reading a book, and the page programs started ahead
  // (SpareProcesses).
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
  // The book proposed for the scan in view, once its pages are read.
  const TScanProposal* Proposal() const;
  // Whether the book of the scan in view, or of the next one to name, is
  // still to be read.
  bool ReadingBook() const { return !path_.isEmpty() && Proposal() == nullptr; }
  bool ReadingNextBook() const { return next_ && books_->Book(*next_) == nullptr; }
  // Shows where `field` of the proposal was read: the page it was read
  // from, its lines outlined, and how sure the reading is; nothing when
  // `field` is none.
  void ShowSource(std::optional<TProposedField> field);
  // The page program that reads a book, while one runs.
  std::optional<pid_t> BookProcess() const { return books_->ProcessId(); }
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
  // The proposal of the scan in view is asked to go into the form.
  void ProposalAsked();
  // The book of the scan in view is read: its proposal, or why there is
  // none.
  void ProposalRead();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* ScansSide();
  QWidget* PageSide();
  void Act(TPageAction action);
  // Turns to `page` as the user asked, which the title page found later
  // then leaves alone.
  void GoToPage(int page);
  // Shows `page`, the text asked of the page before given up.
  void TurnTo(int page);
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
  // The scan's title page, from 0, as far as its book is read; else its
  // first page.
  int TitlePageOf(const TFileId& file) const;
  void BookRead(const TFileId& file);
  // Says what the proposal of the scan in view is, and offers it.
  void ShowProposal();
  // Outlines the lines of the field whose source is shown, where they are
  // on the page in view.
  void OutlineSource();

  TScanPanel* scans_;
  QSplitter* splitter_;
  TPageView* view_;
  QLabel* pageNumber_;
  QPushButton* skip_;
  QPushButton* renameBack_;
  QPushButton* propose_;
  QLabel* proposalNote_;
  TTextNote* textNote_;
  TFocusKeeper* focusKeeper_;
  TSparePrograms* spares_;
  TPageDrawer* drawer_;
  TTextReader* reader_;
  TPageFacts* facts_;
  TBookReader* books_;
  // The scan in view, and the next one to name after it, drawn ahead.
  QString path_;
  TFileId file_;
  std::optional<TFileId> next_;
  // Their paths, as the scans' list has them.
  std::string scanPath_;
  std::string nextPath_;
  int page_ = 0;
  // Whether the user turned the page of the scan in view: it stays where
  // it was turned to when the scan's title page is found.
  bool pageTurned_ = false;
  // The field of the proposal whose source is shown.
  std::optional<TProposedField> source_;
  double zoom_ = 1.0;
  std::optional<TPageFit> fit_;
  bool splitterPlaced_ = false;
  // Whether the facts of the page in view are to be asked for, and pages
  // drawn ahead, once the event loop comes round.
  bool later_ = false;
  TPagePlan plan_;
};
