#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Journal.h"
#include "Options.h"

// A batch of renames that notes each one in a journal before it makes it:
// what --rename --apply and --undo have in common.

// Why a batch stopped before its end: nothing when it did not.
struct TStop {
  std::string reason;
  bool output = false;  // standard output could not be written
};

// The journal of a run that renames anything: at the path asked for, or
// under a name of its own beginning with `stem`. One that cannot be made
// raises `EInput`.
std::unique_ptr<TJournal> OpenJournal(const TOptions& options, const std::string& stem,
                                      TJournalKind kind);

// Runs `batch`, which notes each of its renames in `journal` (once there is
// one) before it makes it, and then puts the journal on disk. Returns why the
// batch stopped before its end: a journal or an output that could not be
// written stops it before its next rename, and the journal is put on disk
// all the same.
TStop RunNoted(const std::unique_ptr<TJournal>& journal, const std::function<void()>& batch);

// Says on standard error why the batch stopped, if it did.
void PrintStop(const TStop& stop);

// The exit status of a batch that went as far as `stop` says.
int StatusOf(const TStop& stop, bool allDone);
