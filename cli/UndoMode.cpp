/*
 * Reads a journal's renames and passes them to UndoRenames, which hands back an outcome for each
 * step; the outcome is counted and written as a line. The undo's own journal is opened through a
 * second callback, so the pointer shared with RunNoted stays null until a journal is asked for.
 * The counts and the stop RunNoted returns then decide the summary and the exit status.
 */
#include "UndoMode.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "Journal.h"
#include "JournalUndo.h"
#include "NotedBatch.h"
#include "Output.h"

// A file is moved only while it is the one that was renamed, never onto
// another, and each move is noted in a journal of its own first, so that an
// undo cut off part-way can be run again or undone in turn.
int UndoMode::Run(const TOptions& options) {
  std::vector<TJournalRename> renames;
  try {
    renames = ReadJournal(options.undo);
  } catch (const EJournal& error) {
    // Rethrown as the input error that Dispatch in main.cpp prints and turns into kUsageOrInput.
    throw EInput{error.what()};
  }
  TOutput out(options.json, true);
  std::unique_ptr<TJournal> journal;
  std::size_t restored = 0;
  std::size_t already = 0;
  std::size_t notRestored = 0;
  const auto report = [&](const TJournalRename& rename, std::string_view status,
                          const std::string& reason) {
    out.Undone(status, rename.to, rename.from, reason);
    // The reason doubles as the failure mark: an outcome reported without one is not counted in
    // `notRestored` and leaves the exit status a pass.
    if (!reason.empty()) {
      ++notRestored;
      std::cerr << "quillory-name: " << QuoteForMessage(rename.to) << ": not restored to "
                << QuoteForMessage(rename.from) << ": " << reason << '\n';
    }
  };
  const auto undoJournal = [&]() -> TJournal& {
    // "undo-of-books-renames-20261215-093000.journal" beside the journal,
    // where "books-renames-*.journal" does not find it.
    const std::filesystem::path undone(options.undo);
    // The stem drops the extension but keeps the rest: "scans/books-renames-1.journal" gives
    // "scans/undo-of-books-renames-1".
    journal = OpenJournal(options,
                          (undone.parent_path() / ("undo-of-" + undone.stem().string())).string(),
                          TJournalKind::Undo);
    return *journal;
  };
  const TStop stop = RunNoted(journal, [&] {
    UndoRenames(renames, undoJournal, [&](const TUndoStep& step) {
      switch (step.outcome) {
        case TUndoOutcome::Restored:
          ++restored;
          report(step.rename, "restored", "");
          break;
        case TUndoOutcome::AlreadyRestored:
          ++already;
          report(step.rename, "already restored", "");
          break;
        case TUndoOutcome::Replaced:
          report(step.rename, "left alone", "no longer the file that was renamed");
          break;
        case TUndoOutcome::Gone:
          report(step.rename, "left alone", "the file is gone");
          break;
        case TUndoOutcome::Failed:
          report(step.rename, "not restored", std::strerror(step.error));
          break;
      }
    });
    out.Finish();
  });
  // Holds only for a complete run that found nothing left to do, such as 0 restored, 5 already
  // restored. An empty journal has `already` at 0 and gets the ordinary summary, and so does a run
  // that stopped early.
  if (restored == 0 && notRestored == 0 && stop.reason.empty() && already > 0) {
    std::cerr << "quillory-name: already undone: every file has its old name\n";
    return kAllPassed;
  }
  std::cerr << "quillory-name: " << restored << " restored, " << already << " already restored, "
            << notRestored << " not restored";
  if (journal) {
    std::cerr << "; journal: " << journal->Path();
  }
  std::cerr << '\n';
  PrintStop(stop);
  // Files already restored do not count against the result, so running a cut-off undo again can
  // still pass.
  return StatusOf(stop, notRestored == 0);
}
