#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BookProposal.h"
#include "MessageBoxes.h"
#include "ScanList.h"
#include "ScanLister.h"
#include "ScanProposal.h"
#include "SessionJournal.h"

class QTimer;
class QWidget;
class TDesk;

// How an offer to rename the attached scan ended.
enum class TRenameOutcome {
  NotRenamed,
  // Renamed, and the next scan still to name is attached.
  RenamedAndMovedOn,
  // Renamed, and no scan is left to name.
  RenamedLast,
};

// A naming session: the scans open for naming and the one attached to the
// form, the desk that shows them, and the journal of every rename made.
// Opens scans from files and folders, moves between them, skips, renames
// and renames back, undoes the session, and remembers the last folder and
// the desk's place between runs.
class TNamingSession : public QObject {
  Q_OBJECT

 public:
  // The desk is a window of `form`'s, its pages drawn by `pageProgram`;
  // the journal is kept in `stateFolder`. `boxes` say what went wrong.
  TNamingSession(TMessageBoxes boxes, QString pageProgram, std::string stateFolder, QWidget* form);
  ~TNamingSession() override;

  // The scan attached to the form, if any.
  const TScanEntry* Attached() const { return scans_.CurrentEntry(); }
  // Whether scans given to open are still being looked for.
  bool Opening() const { return !openings_.empty(); }
  // The journal of the session's renames; empty until the first.
  std::string JournalPath() const { return journal_.Path(); }

  // Opens the scans at `paths`, each a file or a folder of scans, leaving
  // out those open already, and attaches the first of them; the desk shows
  // them. Says why a path opens nothing. The files are looked at off the
  // window's thread: the scans come as they are found.
  void Open(const QStringList& paths);
  // Opens the scans chosen in the file dialog.
  void OpenDialog();
  // Attaches the scan after or before the attached one.
  void Next();
  void Previous();
  // The keys that open scans and move between them, in `window`.
  void AddKeys(QWidget* window);

  // Asks whether to rename the attached scan to `newName` (a file name in
  // its folder), and does it on Yes, journaled, moving on to the next scan
  // to name.
  TRenameOutcome OfferRename(const std::string& newName);

  // Offers to show what the last sessions that ended without closing did.
  void OfferUnended();

  // Remembers the desk's place and closes it.
  void Close();

  // Names the field that text marked on the desk's page goes to.
  void SetTextTarget(const QString& field);
  // The book's language, as the language box's index: OCR reads the
  // desk's pages in its languages.
  void SetBookLanguage(int index);
  // Says `said` under the desk's page of the text just taken.
  void SayOfTake(const QString& said);
  // The book proposed for the attached scan, once the desk has read it.
  const TScanProposal* Proposal() const;
  // Shows on the desk where `field` of the proposal was read; nothing when
  // none.
  void ShowProposalSource(std::optional<TProposedField> field);

 signals:
  // The scan attached to the form changed.
  void AttachedChanged();
  // Scans were opened into an empty session: a batch begins.
  void FirstOpened();
  // The text of an area marked on the desk's page; `recognised` when OCR
  // read it.
  void TextTaken(const QString& text, bool recognised);
  // The attached scan's proposal is asked to go into the form, with the
  // desk's button or Ctrl+P.
  void ProposalAsked();

 private:
  QString textTarget_;
  // One call of Open while its scans are looked for.
  struct TOpening {
    std::unique_ptr<TScanLister> lister;
    bool first = false;     // the session had no scan when it began
    bool attached = false;  // its first scan found is attached
    std::optional<std::size_t> opened;
  };
  void Found(TOpening& opening, std::vector<TListing>&& found);
  void Opened(TOpening& opening, const QString& lastFolder);
  // Shows the scans on the desk, made on the first call.
  void ShowScans();
  void Choose(int index);
  void Skip(int index);
  void RenameBack(int index);
  void Undo();
  bool IsStillThere(const TScanEntry& scan);
  void GoToNeighbour(int step);

  TMessageBoxes boxes_;
  QString pageProgram_;
  QWidget* form_;
  // Shows the scans found since they were last shown.
  QTimer* showSoon_;
  TScanList scans_;
  std::vector<std::shared_ptr<TOpening>> openings_;
  TDesk* desk_ = nullptr;
  int bookLanguage_ = 0;
  TSessionJournal journal_;
  // The journal's note of the last rename of each renamed scan, by index:
  // what tells the very file that was renamed.
  std::map<std::size_t, TJournalRename> notes_;
};
