#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalUndo.h"
#include "UniqueFd.h"

// The journal of one naming session of the window, kept in `folder` (made
// when missing) as "desk-session-YYYYMMDD-HHMMSS.journal", in the format of
// quillory-name's, so that `quillory-name --undo` undoes it. The journal is
// created with the session's first rename, and is marked open (an empty
// file beside it, ".open" added to its name, which the window keeps locked)
// until the session ends: a session whose window was killed or crashed is
// known by a mark that nothing holds locked.
class TSessionJournal {
 public:
  explicit TSessionJournal(std::string folder);
  // Ends the session: its journal is no longer marked open.
  ~TSessionJournal();
  TSessionJournal(const TSessionJournal&) = delete;
  TSessionJournal& operator=(const TSessionJournal&) = delete;

  // What a rename of the session did: the system's error number (0 when
  // the file was renamed), and the journal's note of it.
  struct TRenamed {
    int error = 0;
    TJournalRename note;
  };
  // Renames `from` to `to`, never over another file. The rename is noted in
  // the journal, and the note is on disk, before it is made. Raises
  // EJournal when the journal cannot be created or written: nothing is
  // renamed then.
  TRenamed Rename(const std::string& from, const std::string& to);

  // Undoes every rename of the session that still stands, newest first, by
  // the rules of `quillory-name --undo`, with a journal of the undo beside
  // the session's; each rename's outcome goes to `report`. Raises EJournal
  // when a journal cannot be read or written.
  void Undo(const std::function<void(const TUndoStep&)>& report);

  // The journal's path; empty until the first rename.
  std::string Path() const;
  // The folder the journal is kept in.
  const std::string& Folder() const { return folder_; }

 private:
  void Create();

  std::string folder_;
  std::unique_ptr<TJournal> journal_;
  std::string mark_;
  TUniqueFd markFd_;
};

// The journals of the sessions in `folder` whose window ended without
// ending them (killed or crashed, the machine cut off included): marked
// open, and the mark held by no process. Oldest first.
std::vector<std::string> UnendedSessions(const std::string& folder);

// Forgets that the session of the journal at `path` did not end: it is no
// longer among the unended ones. The journal itself stays.
void ForgetUnended(const std::string& path);
