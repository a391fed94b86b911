/*
 * Turns the journal and output errors that end a batch of renames into a value the caller can
 * report. OpenJournal and RunNoted do the work, and PrintStop and StatusOf read the resulting
 * TStop.
 */
#include "NotedBatch.h"

#include <iostream>

#include "Output.h"

std::unique_ptr<TJournal> OpenJournal(const TOptions& options, const std::string& stem,
                                      TJournalKind kind) {
  try {
    if (!options.journal.empty()) {
      return std::make_unique<TJournal>(options.journal, kind);
    }
    return TJournal::CreateNew(stem, kind);
  } catch (const EJournal& error) {
    throw EInput{std::string("cannot keep a journal: ") + error.what() +
                 " (give --journal PATH to keep it elsewhere)"};
  }
}

TStop RunNoted(const std::unique_ptr<TJournal>& journal, const std::function<void()>& batch) {
  TStop stop;
  try {
    batch();
  } catch (const EJournal& error) {
    stop.reason = std::string("the journal could not be written: ") + error.what();
  } catch (const EOutput& error) {
    stop = {error.what(), true};
  }
  // Tested after the batch, as the pointer is a reference and the batch may have opened the
  // journal itself.
  if (journal) {
    try {
      journal->Finish();
    } catch (const EJournal& error) {
      // The first reason is kept; a failure to finish is told only when the batch ran to its end.
      if (stop.reason.empty()) {
        stop.reason = std::string("the journal could not be written: ") + error.what();
      }
    }
  }
  return stop;
}

void PrintStop(const TStop& stop) {
  if (!stop.reason.empty()) {
    std::cerr << "quillory-name: stopped before the next rename: " << stop.reason << '\n';
  }
}

int StatusOf(const TStop& stop, bool allDone) {
  // Lost output outranks the renames: even with allDone true the status is 2.
  if (stop.output) {
    return kUsageOrInput;
  }
  return allDone && stop.reason.empty() ? kAllPassed : kSomeFailed;
}
