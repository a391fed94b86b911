#include "SessionJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr std::string_view kOpenMark = ".open";

// Whether the mark at `path` is locked by no process: the window that made
// it is gone, however it ended (the system lets go of a lock with the
// process), and whatever process has its id now. A mark taken away while it
// was looked at belongs to a session that ended.
bool Abandoned(const std::string& path) {
  const TUniqueFd mark(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  struct stat status {};
  return mark.Valid() && flock(mark.Get(), LOCK_EX | LOCK_NB) == 0 &&
         fstat(mark.Get(), &status) == 0 && status.st_nlink > 0;
}

}  // namespace

TSessionJournal::TSessionJournal(std::string folder) : folder_(std::move(folder)) {}

TSessionJournal::~TSessionJournal() {
  if (!mark_.empty()) {
    std::error_code error;
    std::filesystem::remove(mark_, error);
  }
}

void TSessionJournal::Create() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    throw EJournal(folder_ + ": " + error.message());
  }
  journal_ = TJournal::CreateNew(
      JournalStem((std::filesystem::path(folder_) / "desk").string(), "session"),
      TJournalKind::Batch);
  // The mark is written after the journal, so that a mark never stands for
  // no journal; a session whose mark cannot be written is journaled all the
  // same.
  const std::string mark = journal_->Path() + std::string(kOpenMark);
  TUniqueFd held(open(mark.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!held.Valid()) {
    return;
  }
  // A mark that cannot be locked (a file system without locks) would stand
  // for a session that never ended: there is none.
  if (flock(held.Get(), LOCK_EX | LOCK_NB) != 0) {
    std::error_code gone;
    std::filesystem::remove(mark, gone);
    return;
  }
  mark_ = mark;
  markFd_ = std::move(held);
}

TSessionJournal::TRenamed TSessionJournal::Rename(const std::string& from, const std::string& to) {
  if (!journal_) {
    Create();
  }
  TRenamed renamed{0, NoteOf(from, to)};
  journal_->Renaming(renamed.note);
  renamed.error = RenameNoReplace(from, to);
  if (renamed.error != 0) {
    journal_->Failed(renamed.note, std::strerror(renamed.error));
  }
  journal_->Finish();
  return renamed;
}

void TSessionJournal::Undo(const std::function<void(const TUndoStep&)>& report) {
  if (!journal_) {
    return;
  }
  const std::vector<TJournalRename> renames = ReadJournal(journal_->Path());
  std::unique_ptr<TJournal> undo;
  UndoRenames(
      renames,
      [&]() -> TJournal& {
        const std::filesystem::path session(journal_->Path());
        undo = TJournal::CreateNew(
            (session.parent_path() / ("undo-of-" + session.stem().string())).string(),
            TJournalKind::Undo);
        return *undo;
      },
      report);
  if (undo) {
    undo->Finish();
  }
}

std::string TSessionJournal::Path() const {
  return journal_ ? journal_->Path() : std::string();
}

std::vector<std::string> UnendedSessions(const std::string& folder) {
  std::vector<std::string> unended;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string mark = entry.path().string();
    if (!mark.ends_with(kOpenMark)) {
      continue;
    }
    const std::string journal = mark.substr(0, mark.size() - kOpenMark.size());
    if (Abandoned(mark) && std::filesystem::is_regular_file(journal, error)) {
      unended.push_back(journal);
    }
  }
  // The names hold the date and time the sessions began.
  std::sort(unended.begin(), unended.end());
  return unended;
}

void ForgetUnended(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path + std::string(kOpenMark), error);
}
