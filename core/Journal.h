#pragma once

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileFingerprint.h"
#include "FileRename.h"

// A journal that cannot be created, written or read.
class EJournal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a journal records: a batch of renames, or the undo of one.
enum class TJournalKind { Batch, Undo };

// One rename a journal notes, by absolute paths, with the identity of the
// file renamed (none in journals written before identities were kept) and
// its fingerprint (none in journals written before fingerprints were).
struct TJournalRename {
  std::string from;
  std::string to;
  std::optional<TFileId> id;
  std::optional<TFileFingerprint> fingerprint;
};

// The rename about to be made of the file at `from`, with its identity and
// fingerprint as they are now.
TJournalRename NoteOf(const std::string& from, const std::string& to);

// Whether the file at `path` is provably the one `note` renamed. Its
// identity says so where the file system keeps birth times; otherwise, or
// where the device has changed (a disk mounted again through another
// device), the same inode and fingerprint do. A note without an identity
// proves nothing.
bool IsNotedFile(const TJournalRename& note, const std::string& path);

// The record of a batch of renames, kept on disk as it happens. Each rename
// is noted before it is made, and the note is on disk before the rename
// begins: a batch cut off at any point leaves a journal that, with what the
// disk shows, tells exactly what was done. A note that cannot be written
// whole is taken back and raises `EJournal`, so that the batch stops before
// its next rename with a journal that is still true.
class TJournal {
 public:
  // Creates the journal at `path`; an existing file is never replaced.
  TJournal(std::string path, TJournalKind kind);
  // Creates a journal named after `stem`: "stem.journal", or the first of
  // "stem-2.journal", "stem-3.journal" ... that no file has.
  static std::unique_ptr<TJournal> CreateNew(const std::string& stem, TJournalKind kind);
  ~TJournal();
  TJournal(const TJournal&) = delete;
  TJournal& operator=(const TJournal&) = delete;

  const std::string& Path() const { return path_; }

  // Notes the rename that is about to be made; it is on disk on return.
  void Renaming(const TJournalRename& rename);
  // Notes that the rename was not made, and why.
  void Failed(const TJournalRename& rename, const std::string& reason);
  // Puts on disk what the renames and the notes since the last rename
  // changed: the journal and the folders of the renamed files.
  void Finish();

 private:
  struct TCreated {};
  TJournal(std::string path, int fd, TJournalKind kind, TCreated);
  void Write(const std::string& line, bool sync);

  std::string path_;
  int fd_ = -1;
  std::set<std::string> folders_;
};

// Every rename a journal notes as about to be made, in the order noted,
// less those it notes as failed. A last line that was cut off before its
// end is no note.
std::vector<TJournalRename> ReadJournal(const std::string& path);

// Whether the journal at `path` records an undo; one that cannot be read
// does not.
bool RecordsAnUndo(const std::string& path);

// The stem of a new journal beside `input` (the working folder for standard
// input), named after it, `what` ("renames") and the local date and time.
std::string JournalStem(const std::string& input, const std::string& what);
