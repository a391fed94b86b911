#pragma once

#include <functional>
#include <vector>

#include "Journal.h"

// How the undo of one rename a journal notes ended.
enum class TUndoOutcome {
  Restored,         // moved back to its old name
  AlreadyRestored,  // the file was at its old name already
  Replaced,         // another file is at the new name: left alone
  Gone,             // the file is at neither name: nothing to do
  Failed,           // the move back failed, for `error`
};

struct TUndoStep {
  const TJournalRename& rename;
  TUndoOutcome outcome;
  int error = 0;  // for Failed, the system's error number
};

// Renames back, newest first, what the journal notes `renames` show as
// renamed. A file is moved only while it is provably the one that was
// renamed, never onto another; a file the journal moves more than once
// (aside and on round a cycle, or renamed back and again) is followed
// through its renames. Each move is noted first in the journal that
// `journal` gives, asked for once, before the first move, so that an undo
// cut off part-way can be run again or undone in turn; a note that cannot
// be written raises EJournal before its move. Each rename's outcome goes to
// `report` as it is known.
void UndoRenames(const std::vector<TJournalRename>& renames,
                 const std::function<TJournal&()>& journal,
                 const std::function<void(const TUndoStep&)>& report);
