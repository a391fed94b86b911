#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "CheckFolder.h"
#include "ComposeName.h"
#include "CsvReader.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "FileRename.h"
#include "Journal.h"
#include "JournalUndo.h"
#include "NameRows.h"
#include "Output.h"
#include "ReadFolder.h"
#include "RenamePlan.h"

namespace {

// Exit statuses.
constexpr int kAllPassed = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageOrInput = 2;

struct TOptions {
  std::string input;
  bool rename = false;
  bool apply = false;
  std::string journal;
  std::string undo;
  bool json = false;
  bool outside = false;
  bool read = false;
  bool check = false;
  bool recursive = false;
};

// A problem the input as a whole has; the run stops with `kUsageOrInput`.
struct EInput {
  std::string message;
};

// The name of the input in messages, as a compiler names a file.
std::string SourceName(const std::string& input) {
  return input == "-" ? "<stdin>" : input;
}

int CloseUnlessStandardInput(std::FILE* file) {
  return file == stdin ? 0 : std::fclose(file);
}

using TInput = std::unique_ptr<std::FILE, decltype(&CloseUnlessStandardInput)>;

// The catalogue, open for reading: the file `input`, or standard input for "-".
TInput OpenInput(const std::string& input) {
  std::FILE* file = input == "-" ? stdin : std::fopen(input.c_str(), "rb");
  if (file == nullptr) {
    throw EInput{input + ": " + std::strerror(errno)};
  }
  return {file, CloseUnlessStandardInput};
}

// The folder the catalogue's files are relative to: its own, or the working
// folder for standard input.
std::filesystem::path CatalogueFolder(const std::string& input) {
  const std::filesystem::path folder =
      input == "-" ? std::filesystem::path() : std::filesystem::path(input).parent_path();
  return std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal();
}

// A file named by the catalogue, as an absolute path.
std::string ResolveFile(const std::string& input, const std::string& file) {
  return (CatalogueFolder(input) / file).lexically_normal().string();
}

// Names every row of the catalogue in order and hands each to `onRow`;
// every problem goes to standard error as the row comes.
void NameCatalogue(const std::string& input, const std::function<void(TNamedRow&&)>& onRow) {
  try {
    NameRows(SourceName(input), OpenInput(input).get(), onRow);
  } catch (const ECatalogueUnreadable& error) {
    throw EInput{error.what()};
  }
}

int PrintNames(const std::string& input, TOutput& out) {
  bool allPassed = true;
  NameCatalogue(input, [&](TNamedRow&& row) {
    out.Named(row.row, row.passed, row.name);
    allPassed = allPassed && row.passed;
  });
  out.Finish();
  return allPassed ? kAllPassed : kSomeFailed;
}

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

// The journal of a run that renames anything: at the path asked for, or
// under a name of its own beginning with `stem`.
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

// Why a batch stopped before its end: nothing when it did not.
struct TStop {
  std::string reason;
  bool output = false;  // standard output could not be written
};

void PrintStop(const TStop& stop) {
  if (!stop.reason.empty()) {
    std::cerr << "quillory-name: stopped before the next rename: " << stop.reason << '\n';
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

// Runs `batch`, which notes each of its renames in `journal` (once there is
// one) before it makes it, and then puts the journal on disk. Returns why the
// batch stopped before its end: a journal or an output that could not be
// written stops it before its next rename, and the journal is put on disk
// all the same.
TStop RunNoted(const std::unique_ptr<TJournal>& journal, const std::function<void()>& batch) {
  TStop stop;
  try {
    batch();
  } catch (const EJournal& error) {
    stop.reason = std::string("the journal could not be written: ") + error.what();
  } catch (const EOutput& error) {
    stop = {error.what(), true};
  }
  if (journal) {
    try {
      journal->Finish();
    } catch (const EJournal& error) {
      if (stop.reason.empty()) {
        stop.reason = std::string("the journal could not be written: ") + error.what();
      }
    }
  }
  return stop;
}

// The exit status of a batch that went as far as `stop` says.
int StatusOf(const TStop& stop, bool allDone) {
  if (stop.output) {
    return kUsageOrInput;
  }
  return allDone && stop.reason.empty() ? kAllPassed : kSomeFailed;
}

int Rename(const TOptions& options) {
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

// Renames back, newest first, what a journal shows as renamed. A file is
// moved only while it is the one that was renamed, never onto another, and
// each move is noted in a journal of its own first, so that an undo cut off
// part-way can be run again or undone in turn.
int Undo(const TOptions& options) {
  std::vector<TJournalRename> renames;
  try {
    renames = ReadJournal(options.undo);
  } catch (const EJournal& error) {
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
  return StatusOf(stop, notRestored == 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Output that nobody watches line by line goes out in large writes.
  if (isatty(STDOUT_FILENO) == 0) {
    std::setvbuf(stdout, nullptr, _IOFBF, std::size_t{1} << 16U);
  }
  // Standard output closed by its reader (a pipe into head) is an output
  // error like any other: the batch stops and says what it did.
  std::signal(SIGPIPE, SIG_IGN);
  TOptions options;
  CLI::App app(
      "Composes the standardised file name of every scanned book in a catalogue (CSV with a "
      "header row) and renames the scans.",
      "quillory-name");
  app.set_version_flag("--version", "quillory-name " QUILLORY_VERSION);
  app.add_option("CATALOGUE", options.input,
                 "The catalogue as CSV, or - for standard input; the folder with --read or "
                 "--check");
  CLI::Option* rename =
      app.add_flag("--rename", options.rename,
                   "Plan the rename of every row's file to its name, and print the plan");
  app.add_flag("--apply", options.apply, "Carry the plan out (with --rename)")->needs(rename);
  CLI::Option* journal = app.add_option(
      "--journal", options.journal,
      "Where to record the renames of --apply or --undo (default: a new file beside the catalogue "
      "or the journal undone)");
  CLI::Option* undo =
      app.add_option("--undo", options.undo, "Rename back what a journal records, newest first");
  app.add_flag("--json", options.json, "Write JSON Lines, one object per row, on standard output");
  app.add_flag("--outside", options.outside,
               "Rename files outside the catalogue's folder tree too (with --rename)")
      ->needs(rename);
  CLI::Option* read = app.add_flag(
      "--read", options.read,
      "Write the catalogue (CSV) of the files in the folder given, read back from their names");
  CLI::Option* check = app.add_flag(
      "--check", options.check,
      "Check the names and contents of the files in the folder given, one line per problem");
  app.add_flag("--recursive", options.recursive,
               "Read the folders below too (with --read or --check); links are never followed");
  undo->excludes(rename);
  read->excludes(rename)->excludes(undo)->excludes(check);
  check->excludes(rename)->excludes(undo);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? kAllPassed : kUsageOrInput;
  }
  const bool folder = options.read || options.check;
  if (folder && options.input.empty()) {
    std::cerr << "quillory-name: --read and --check take a folder\n";
    return kUsageOrInput;
  }
  if (options.recursive && !folder) {
    std::cerr << "quillory-name: --recursive goes with --read or --check\n";
    return kUsageOrInput;
  }
  if (!options.undo.empty() && !options.input.empty()) {
    // As when a shell pattern for one journal matched two.
    std::cerr << "quillory-name: --undo takes one journal, and no catalogue, but "
              << QuoteForMessage(options.input) << " was given too\n";
    return kUsageOrInput;
  }
  if (options.input.empty() && options.undo.empty()) {
    std::cerr << "quillory-name: give a catalogue, --undo with a journal, or --read or --check "
                 "with a folder\n"
              << app.help();
    return kUsageOrInput;
  }
  if (journal->count() > 0 && !options.apply && options.undo.empty()) {
    std::cerr << "quillory-name: --journal goes with --apply or --undo\n";
    return kUsageOrInput;
  }

  try {
    if (!options.undo.empty()) {
      return Undo(options);
    }
    if (options.read) {
      TOutput out(false, false);
      return ReadFolder(options.input, options.recursive, out) ? kAllPassed : kSomeFailed;
    }
    if (options.check) {
      TOutput out(options.json, false);
      const std::size_t problems = CheckFolder(options.input, options.recursive, out);
      std::cerr << "quillory-name: " << problems << (problems == 1 ? " problem" : " problems")
                << '\n';
      return problems == 0 ? kAllPassed : kSomeFailed;
    }
    if (options.rename) {
      return Rename(options);
    }
    TOutput out(options.json, false);
    return PrintNames(options.input, out);
  } catch (const EInput& error) {
    std::cerr << "quillory-name: " << error.message << '\n';
    return kUsageOrInput;
  } catch (const EOutput& error) {
    std::cerr << "quillory-name: " << error.what() << '\n';
    return kUsageOrInput;
  } catch (const std::exception& error) {
    std::cerr << "quillory-name: " << error.what() << '\n';
    return kUsageOrInput;
  }
}
