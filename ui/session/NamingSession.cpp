/*
 * Keeps the list of scans being named and the desk that shows it. Open starts a lister whose
 * findings come in through Found and end with Opened; OfferRename, Skip, RenameBack and Undo then
 * change the state of single scans, with renames going through `journal_`. After changing the list
 * they call ShowScans, which makes the desk when there is first something to show. A scan is known
 * by its place in `scans_`, which `notes_` uses as its key, so places must not shift.
 */
#include "NamingSession.h"

#include <QFileDialog>
#include <QShortcut>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "Desk.h"
#include "FileDropFilter.h"
#include "KeyCharacters.h"
#include "LocalPath.h"
#include "ScanLister.h"
#include "Settings.h"
#include "SystemError.h"
#include "Translated.h"
#include "WindowMessages.h"
#include "WindowPlacement.h"

namespace {

// How often the desk shows the scans found while a folder opens.
constexpr std::chrono::milliseconds kShowingInterval{100};

// The most renames listed in a box; the rest are counted.
constexpr std::size_t kMostListedRenames = 20;

// The renames of a journal, one to a line, the old path and the new name.
std::string RenameLines(const std::vector<TJournalRename>& renames) {
  std::string lines;
  // Of 23 renames, 20 are listed and the last line counts the other 3.
  for (std::size_t i = 0; i < renames.size() && i < kMostListedRenames; ++i) {
    lines += (i == 0 ? "" : "\n") + ShownPath(renames[i].from).toStdString() + " \u2192 " +
             ShownFileName(renames[i].to).toStdString();
  }
  if (renames.size() > kMostListedRenames) {
    lines += "\n" + SayCount(Translated, kAndMoreRenames,
                             static_cast<long long>(renames.size() - kMostListedRenames));
  }
  return lines;
}

}  // namespace

TNamingSession::TNamingSession(TMessageBoxes boxes, QString pageProgram, std::string stateFolder,
                               QWidget* form)
    : QObject(form),
      boxes_(std::move(boxes)),
      pageProgram_(std::move(pageProgram)),
      form_(form),
      showSoon_(new QTimer(this)),
      journal_(std::move(stateFolder)) {
  showSoon_->setSingleShot(true);
  showSoon_->setInterval(kShowingInterval);
  connect(showSoon_, &QTimer::timeout, this, [this] { ShowScans(); });
}

TNamingSession::~TNamingSession() = default;

void TNamingSession::Open(const QStringList& paths) {
  auto opening = std::make_shared<TOpening>();
  // Taken now, before this opening adds anything, so that Found can tell the first scans of the
  // session from later ones.
  opening->first = scans_.Entries().empty();
  opening->lister = std::make_unique<TScanLister>(
      paths, this,
      [this, opening = opening.get()](std::vector<TListing>&& found) {
        RunReportingErrors(boxes_, [&] { Found(*opening, std::move(found)); });
      },
      [this, opening = opening.get()](const QString& lastFolder) {
        RunReportingErrors(boxes_, [&] { Opened(*opening, lastFolder); });
      });
  openings_.push_back(std::move(opening));
}

void TNamingSession::Found(TOpening& opening, std::vector<TListing>&& found) {
  std::vector<std::string> warnings;
  for (TListing& listing : found) {
    switch (listing.kind) {
      case TListing::TKind::Scan:
        // Only a scan new to the list can become the one opened. With 3 scans listed, a duplicate
        // followed by a new one makes `opened` 3, the place of the new one at the end.
        if (scans_.Add(std::move(listing.scan)) == TScanList::TAdded::Added && !opening.opened) {
          opening.opened = scans_.Entries().size() - 1;
        }
        break;
      case TListing::TKind::Missing:
        warnings.push_back(Say(Translated, kNoSuchFile, {listing.given.toStdString()}));
        break;
      case TListing::TKind::NotAFile:
        warnings.push_back(Say(Translated, kNotAFile, {listing.given.toStdString()}));
        break;
      case TListing::TKind::NoScanInFolder:
        warnings.push_back(Say(Translated, kNoScanInFolder, {listing.given.toStdString()}));
        break;
    }
  }
  // The first scan found is attached at once; the desk fills as the rest
  // come.
  if (opening.opened && !opening.attached) {
    opening.attached = true;
    if (opening.first) {
      emit FirstOpened();
    }
    scans_.Select(*opening.opened);
    ShowScans();
  }
  // The rest are shown a few times a second while they come.
  if (opening.attached && !showSoon_->isActive()) {
    // A timer already running is left alone. Starting it again with each batch would put the
    // showing off for as long as batches came less than 100 ms apart.
    showSoon_->start();
  }
  // Shown last, when the list is up to date and `opening` is no longer used.
  for (const std::string& warning : warnings) {
    boxes_.Warning(warning);
  }
}

void TNamingSession::Opened(TOpening& opening, const QString& lastFolder) {
  if (!lastFolder.isEmpty()) {
    WriteSetting(TSetting::Folder, lastFolder);
  }
  // Copied before the erase, after which `opening` must not be read.
  const bool shown = opening.attached;
  std::erase_if(openings_, [&opening](const std::shared_ptr<TOpening>& each) {
    return each.get() == &opening;
  });
  if (shown) {
    // The showing below covers the whole list, so one still waiting on the timer would only repeat
    // it.
    showSoon_->stop();
    ShowScans();
  }
}

void TNamingSession::OpenDialog() {
  const QString folder = ReadSetting(TSetting::Folder).toString();
  const QStringList files = QFileDialog::getOpenFileNames(
      form_, tr("Open scans"), folder,
      tr("Scans (*.djvu *.djv *.pdf *.tif *.tiff *.jpg *.jpeg *.png);;DjVu (*.djvu *.djv);;PDF "
         "(*.pdf);;TIFF (*.tif *.tiff);;Images (*.jpg *.jpeg *.png *.tif *.tiff);;All files (*)"));
  // The list is empty when the dialog is cancelled.
  if (!files.isEmpty()) {
    Open(files);
  }
}

void TNamingSession::Next() {
  GoToNeighbour(1);
}

void TNamingSession::Previous() {
  GoToNeighbour(-1);
}

void TNamingSession::GoToNeighbour(int step) {
  if (const std::optional<std::size_t> next = scans_.Neighbour(step)) {
    scans_.Select(*next);
    ShowScans();
  }
}

void TNamingSession::AddKeys(QWidget* window) {
  const auto add = [this, window](const QKeySequence& keys, void (TNamingSession::*handler)()) {
    auto* shortcut = new QShortcut(keys, window);
    // An exception must not pass through Qt's event loop, so each handler is called inside
    // RunReportingErrors.
    connect(shortcut, &QShortcut::activated, this,
            [this, handler] { RunReportingErrors(boxes_, [&] { (this->*handler)(); }); });
  };
  add(QKeySequence::Open, &TNamingSession::OpenDialog);
  add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &TNamingSession::Next);
  add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &TNamingSession::Previous);
  add(ProposalKey(), &TNamingSession::ProposalAsked);
}

bool TNamingSession::IsStillThere(const TScanEntry& scan) {
  const std::string oldName = ShownFileName(scan.path).toStdString();
  // The identity is compared, not just the path: another file put at the same path exists, yet is
  // not the scan that was opened.
  const std::optional<TFileId> current = FileIdOf(scan.path);
  if (!current) {
    boxes_.Warning(Say(Translated, kScanGone, {oldName}));
    return false;
  }
  if (*current != scan.id) {
    boxes_.Warning(Say(Translated, kScanReplaced, {oldName}));
    return false;
  }
  return true;
}

TRenameOutcome TNamingSession::OfferRename(const std::string& newName) {
  const TScanEntry* scan = scans_.CurrentEntry();
  if (scan == nullptr) {
    return TRenameOutcome::NotRenamed;
  }
  // Place and path are copied here, and `scan` is not used after the question; the entry is
  // fetched from the list anew for the second check.
  const std::size_t index = *scans_.Current();
  const std::string path = scan->path;
  const std::string oldName = ShownFileName(path).toStdString();
  // An unchanged name ends here without a question or a warning.
  if (newName == oldName || !IsStillThere(*scan)) {
    return TRenameOutcome::NotRenamed;
  }
  if (!boxes_.Question(Say(Translated, kRenameQuestion, {oldName, newName}))) {
    return TRenameOutcome::NotRenamed;
  }
  // The file may have gone while the question was open.
  if (!IsStillThere(*scans_.CurrentEntry())) {
    return TRenameOutcome::NotRenamed;
  }
  // The scan stays in its folder: /scans/a.djvu named b.djvu becomes /scans/b.djvu.
  const std::string newPath =
      (std::filesystem::path(path).parent_path() / LocalPath(QString::fromStdString(newName)))
          .string();
  TSessionJournal::TRenamed renamed;
  try {
    // There are two ways to fail: an exception concerns the journal and leaves the scan's state as
    // it was, while an error number concerns the file and is marked on the scan with its reason.
    renamed = journal_.Rename(path, newPath);
  } catch (const EJournal& error) {
    boxes_.Warning(Say(Translated, kJournalUnwritable, {error.what()}));
    return TRenameOutcome::NotRenamed;
  }
  if (renamed.error != 0) {
    const std::string reason = SystemErrorText(renamed.error, Translated);
    scans_.Failed(index, reason);
    ShowScans();
    boxes_.Warning(Say(Translated, kRenameFailed, {newName, reason}));
    return TRenameOutcome::NotRenamed;
  }
  scans_.Renamed(index, newPath);
  // RenameBack needs this note to know the renamed file again.
  notes_[index] = renamed.note;
  // On to the next scan still to name.
  const std::optional<std::size_t> next = scans_.NextToName();
  // With nothing left to name, the selection stays on the scan just renamed and the caller is told
  // it was the last.
  if (next) {
    scans_.Select(*next);
  }
  ShowScans();
  return next ? TRenameOutcome::RenamedAndMovedOn : TRenameOutcome::RenamedLast;
}

void TNamingSession::ShowScans() {
  // Emitted for an empty list too, before the early return, so listeners hear of each showing
  // whether or not there is a desk.
  emit AttachedChanged();
  if (scans_.Entries().empty()) {
    return;
  }
  if (desk_ == nullptr) {
    // Made once and kept, so the connections below are made once as well. As a child of the form,
    // it is deleted with it.
    desk_ = new TDesk(pageProgram_, form_);
    const QByteArray geometry = ReadSetting(TSetting::DeskGeometry).toByteArray();
    // Without a saved geometry, or with one Qt cannot restore, the desk is placed by the form.
    if (geometry.isEmpty() || !desk_->restoreGeometry(geometry)) {
      PlaceBeside(*desk_, *form_);
    }
    desk_->RestoreSplitter(ReadSetting(TSetting::DeskSplitter).toByteArray());
    const auto guarded = [this](void (TNamingSession::*handler)(int)) {
      return [this, handler](int index) {
        RunReportingErrors(boxes_, [&] { (this->*handler)(index); });
      };
    };
    connect(desk_, &TDesk::ScanChosen, this, guarded(&TNamingSession::Choose));
    connect(desk_, &TDesk::SkipAsked, this, guarded(&TNamingSession::Skip));
    connect(desk_, &TDesk::RenameBackAsked, this, guarded(&TNamingSession::RenameBack));
    connect(desk_, &TDesk::UndoAsked, this,
            [this] { RunReportingErrors(boxes_, [this] { Undo(); }); });
    new TFileDropFilter(desk_, [this](QObject*, const QList<QUrl>& urls) {
      RunReportingErrors(boxes_, [&] {
        if (const std::optional<QStringList> paths = LocalPaths(urls)) {
          Open(*paths);
        } else {
          boxes_.Warning(Say(Translated, kOnlyLocalFiles));
        }
      });
    });
    connect(desk_, &TDesk::TextTaken, this, &TNamingSession::TextTaken);
    connect(desk_, &TDesk::ProposalAsked, this, &TNamingSession::ProposalAsked);
    // The target and the language may have been set before there was a desk; their setters keep
    // them in members for this moment.
    desk_->SetTextTarget(textTarget_);
    desk_->SetBookLanguage(LanguageAt(bookLanguage_));
    // The form's keys work on the desk as well, a window of its own.
  }
  desk_->ShowScans(scans_);
  desk_->show();
}

void TNamingSession::Choose(int index) {
  scans_.Select(static_cast<std::size_t>(index));
  ShowScans();
}

void TNamingSession::Skip(int index) {
  // A negative index stands for no scan, and must be turned away before the cast makes it a huge
  // place.
  if (index < 0) {
    return;
  }
  scans_.Skipped(static_cast<std::size_t>(index));
  if (const std::optional<std::size_t> next = scans_.NextToName()) {
    scans_.Select(*next);
  }
  ShowScans();
}

void TNamingSession::RenameBack(int index) {
  const auto at = static_cast<std::size_t>(index);
  // The index is tested first, so `at` is never used to reach into the list when it came from a
  // negative number.
  if (index < 0 || scans_.Entries()[at].state != TScanState::Renamed) {
    return;
  }
  const TScanEntry& scan = scans_.Entries()[at];
  const std::string name = ShownFileName(scan.path).toStdString();
  const std::string oldName = ShownFileName(scan.oldPath).toStdString();
  // Only the very file that was renamed goes back, and onto no other.
  const auto note = notes_.find(at);
  // A scan without a note is refused in the same way as one whose file no longer matches it.
  if (note == notes_.end() || !IsNotedFile(note->second, scan.path)) {
    boxes_.Warning(Say(Translated, kRenamedSince, {name}));
    return;
  }
  TSessionJournal::TRenamed renamed;
  try {
    // Goes through the journal like the rename itself. When it fails, the scan keeps its state and
    // its note, so it can be tried again.
    renamed = journal_.Rename(scan.path, scan.oldPath);
  } catch (const EJournal& error) {
    boxes_.Warning(Say(Translated, kRenameBackFailed, {name, oldName, error.what()}));
    return;
  }
  if (renamed.error != 0) {
    const std::string reason = SystemErrorText(renamed.error, Translated);
    boxes_.Warning(Say(Translated, kRenameBackFailed, {name, oldName, reason}));
    return;
  }
  scans_.RenamedBack(at);
  // The note belongs to the rename just taken back; a later rename of this scan stores a new one.
  notes_.erase(at);
  ShowScans();
}

void TNamingSession::Undo() {
  if (journal_.Path().empty() || !boxes_.Question(Say(Translated, kUndoSessionQuestion))) {
    return;
  }
  // Gathers what could not be taken back, to be told only after the desk shows the outcome.
  std::vector<std::string> left;
  try {
    journal_.Undo([&left](const TUndoStep& step) {
      std::string reason;
      switch (step.outcome) {
        case TUndoOutcome::Restored:
        case TUndoOutcome::AlreadyRestored:
          // These two outcomes leave the file at its old name, so there is nothing to tell.
          return;
        case TUndoOutcome::Replaced:
          reason = Say(Translated, kReplacedSince);
          break;
        case TUndoOutcome::Gone:
          reason = Say(Translated, kFileGone);
          break;
        case TUndoOutcome::Failed:
          reason = SystemErrorText(step.error, Translated);
          break;
      }
      left.push_back(Say(Translated, kRenameBackFailed,
                         {ShownFileName(step.rename.to).toStdString(),
                          ShownFileName(step.rename.from).toStdString(), reason}));
    });
  } catch (const EJournal& error) {
    // The journal may fail after some renames were taken back, so the error is only noted and the
    // scans are still checked below.
    left.push_back(error.what());
  }
  // A scan whose very file is back at its old name is to name again.
  for (std::size_t i = 0; i < scans_.Entries().size(); ++i) {
    const TScanEntry& scan = scans_.Entries()[i];
    // Goes by the files on disk and not by the steps reported. A missing file has no identity and
    // so never equals the scan's.
    if (scan.state == TScanState::Renamed && FileIdOf(scan.oldPath) == scan.id) {
      scans_.RenamedBack(i);
      notes_.erase(i);
    }
  }
  ShowScans();
  for (const std::string& line : left) {
    boxes_.Warning(line);
  }
}

void TNamingSession::OfferUnended() {
  for (const std::string& path : UnendedSessions(journal_.Folder())) {
    // Offered once, whatever the answer.
    ForgetUnended(path);
    std::vector<TJournalRename> renames;
    try {
      renames = ReadJournal(path);
    } catch (const EJournal&) {
      continue;
    }
    if (renames.empty() || !boxes_.Question(SayCount(Translated, kUnendedSessionQuestion,
                                                     static_cast<long long>(renames.size())))) {
      continue;
    }
    // Nothing is renamed here: the box lists the renames and gives the journal's path.
    boxes_.Warning(Say(Translated, kUnendedSessionRenames, {RenameLines(renames), path}));
  }
}

void TNamingSession::Close() {
  // Without a desk the settings saved by an earlier session stay as they are.
  if (desk_ != nullptr) {
    WriteSetting(TSetting::DeskGeometry, desk_->saveGeometry());
    WriteSetting(TSetting::DeskSplitter, desk_->SplitterState());
    desk_->close();
  }
}

void TNamingSession::SetBookLanguage(int index) {
  // Kept even without a desk, for ShowScans to hand over when it makes one.
  bookLanguage_ = index;
  if (desk_ != nullptr) {
    desk_->SetBookLanguage(LanguageAt(index));
  }
}

const TScanProposal* TNamingSession::Proposal() const {
  // Null when there is no desk, so callers must check the pointer before using it.
  return desk_ != nullptr ? desk_->Proposal() : nullptr;
}

void TNamingSession::ShowProposalSource(std::optional<TProposedField> field) {
  if (desk_ != nullptr) {
    desk_->ShowSource(field);
  }
}

void TNamingSession::SayOfTake(const QString& said) {
  // Unlike the text target and the language, this is not kept: without a desk the words are
  // dropped.
  if (desk_ != nullptr) {
    desk_->SayOfTake(said);
  }
}

void TNamingSession::SetTextTarget(const QString& field) {
  textTarget_ = field;
  if (desk_ != nullptr) {
    desk_->SetTextTarget(field);
  }
}
