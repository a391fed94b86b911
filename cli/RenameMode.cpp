#include "RenameMode.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Catalogue.h"
#include "CatalogueInput.h"
#include "FileRename.h"
#include "Journal.h"
#include "NotedBatch.h"
#include "Output.h"
#include "RenamePlan.h"

namespace {

// How the steps of a rename plan ended.
struct TRenameTally {
  std::size_t planned = 0;
  std::size_t alreadyRenamed = 0;
  std::size_t unchanged = 0;
  std::size_t refused = 0;
  std::size_t renamed = 0;
  std::size_t failed = 0;
};

// Every rename the journals in the catalogue's folder note as made: what
// an earlier run of it did. What is no journal, one that cannot be read, or
// one of an undo, notes nothing.
std::vector<TJournalRename> RenamesNotedBeside(const std::string& input) {
  std::vector<TJournalRename> done;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(CatalogueFolder(input), error)) {
    if (entry.path().extension() != ".journal" || !entry.is_regular_file(error) ||
        RecordsAnUndo(entry.path().string())) {
      continue;
    }
    try {
      std::vector<TJournalRename> noted = ReadJournal(entry.path().string());
      done.insert(done.end(), std::make_move_iterator(noted.begin()),
                  std::make_move_iterator(noted.end()));
    } catch (const EJournal&) {
      continue;
    }
  }
  return done;
}

// The plan for every row that names a file.
std::vector<TPlannedRename> PlanCatalogue(const TOptions& options,
                                          const std::vector<TNamedRow>& rows) {
  std::vector<TRenameRequest> requests;
  for (const TNamedRow& row : rows) {
    if (row.file.empty()) {
      continue;
    }
    requests.push_back({row.row, row.file, ResolveFile(options.input, row.file),
                        row.passed ? row.name + row.extension : std::string(), !row.passed});
  }
  std::optional<std::filesystem::path> within;
  if (!options.outside) {
    std::error_code error;
    const std::filesystem::path folder = CatalogueFolder(options.input);
    const std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
    within = error ? folder : real;
  }
  return PlanRenames(requests, within, RenamesNotedBeside(options.input));
}

// Counts the plan's steps and reports each refusal on standard error.
TRenameTally TallyPlan(const std::string& source, const std::vector<TPlannedRename>& plan) {
  TRenameTally tally;
  for (const TPlannedRename& step : plan) {
    if (!step.refusal.empty()) {
      ++tally.refused;
      std::cerr << source << ":" << step.row << ": file: " << QuoteForMessage(step.file)
                << ": not renamed: " << step.refusal << '\n';
    } else if (step.alreadyRenamed) {
      ++tally.alreadyRenamed;
    } else if (step.unchanged) {
      ++tally.unchanged;
    } else {
      ++tally.planned;
    }
  }
  return tally;
}

void PrintStep(TOutput& out, const TPlannedRename& step, std::string_view status,
               const std::string& reason) {
  out.Step(step.row, status, step.file, step.newName, reason);
}

// The status of a step that renames nothing now.
std::string_view SettledStatus(const TPlannedRename& step) {
  return !step.refusal.empty() ? "refused" : step.alreadyRenamed ? "already renamed" : "unchanged";
}

// ", 3 already renamed" in a summary, when there are any.
std::string AlreadyRenamed(const TRenameTally& tally) {
  return tally.alreadyRenamed == 0
             ? std::string()
             : ", " + std::to_string(tally.alreadyRenamed) + " already renamed";
}

// Prints the plan without touching a file.
void PrintPlan(TOutput& out, const std::vector<TPlannedRename>& plan, const TRenameTally& tally) {
  for (const TPlannedRename& step : plan) {
    const bool toRename = step.refusal.empty() && !step.alreadyRenamed && !step.unchanged;
    PrintStep(out, step, toRename ? "rename" : SettledStatus(step), step.refusal);
  }
  out.Finish();
  std::cerr << "quillory-name: " << tally.planned << " to rename" << AlreadyRenamed(tally) << ", "
            << tally.unchanged << " unchanged, " << tally.refused
            << " refused; nothing was renamed (add --apply)\n";
}

// Renames what the plan lets through, in `order`, each move noted in the
// journal, and on disk, before it is made. A note that cannot be written
// stops the batch before its move. A step's line is written once its last
// move is made, or when a move of it fails.
void CarryOut(TOutput& out, const std::string& source, const std::vector<TPlannedRename>& plan,
              const std::vector<TRenameMove>& order, TJournal& journal, TRenameTally& tally) {
  for (const TPlannedRename& step : plan) {
    if (!step.refusal.empty() || step.alreadyRenamed || step.unchanged) {
      PrintStep(out, step, SettledStatus(step), step.refusal);
    }
  }
  std::vector<bool> failed(plan.size(), false);
  for (const TRenameMove& move : order) {
    const TPlannedRename& step = plan[move.step];
    if (failed[move.step]) {
      continue;
    }
    const TJournalRename note = NoteOf(move.from, move.to);
    journal.Renaming(note);
    const int error = RenameNoReplace(move.from, move.to);
    if (error == 0) {
      if (move.last) {
        ++tally.renamed;
        PrintStep(out, step, "renamed", "");
      }
      continue;
    }
    failed[move.step] = true;
    ++tally.failed;
    std::string reason = std::strerror(error);
    if (IsCycleName(move.from)) {
      reason += " (the file is at " + QuoteForMessage(move.from) + ")";
    }
    std::cerr << source << ":" << step.row << ": file: " << QuoteForMessage(step.file)
              << ": not renamed: " << reason << '\n';
    PrintStep(out, step, "failed", reason);
    journal.Failed(note, reason);
  }
}

void PrintSummary(const TRenameTally& tally, const TJournal* journal, const TStop& stop) {
  std::cerr << "quillory-name: " << tally.renamed << " renamed" << AlreadyRenamed(tally) << ", "
            << tally.unchanged << " unchanged, " << tally.refused << " refused, " << tally.failed
            << " failed";
  if (journal != nullptr) {
    std::cerr << "; journal: " << journal->Path();
  }
  std::cerr << '\n';
  PrintStop(stop);
}

}  // namespace

int RenameMode::Run(const TOptions& options) {
  std::vector<TNamedRow> rows;
  NameCatalogue(options.input, [&rows](TNamedRow&& row) { rows.push_back(std::move(row)); });
  const bool allPassed =
      std::all_of(rows.begin(), rows.end(), [](const TNamedRow& row) { return row.passed; });
  std::vector<TPlannedRename> plan = PlanCatalogue(options, rows);
  const std::vector<TRenameMove> order = OrderRenames(plan);
  TRenameTally tally = TallyPlan(SourceName(options.input), plan);
  TOutput out(options.json, options.apply);
  if (!options.apply) {
    PrintPlan(out, plan, tally);
    return allPassed && tally.refused == 0 ? kAllPassed : kSomeFailed;
  }
  std::unique_ptr<TJournal> journal;
  if (tally.planned > 0) {
    journal = OpenJournal(options, JournalStem(options.input, "renames"), TJournalKind::Batch);
  }
  const TStop stop = RunNoted(journal, [&] {
    if (journal) {
      CarryOut(out, SourceName(options.input), plan, order, *journal, tally);
    } else {
      for (const TPlannedRename& step : plan) {
        PrintStep(out, step, SettledStatus(step), step.refusal);
      }
    }
    out.Finish();
  });
  PrintSummary(tally, journal.get(), stop);
  return StatusOf(stop, allPassed && tally.refused == 0 && tally.failed == 0);
}
