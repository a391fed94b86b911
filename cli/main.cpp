#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "ComposeName.h"
#include "CsvReader.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "FileRename.h"
#include "Journal.h"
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
};

// A problem the input as a whole has; the run stops with `kUsageOrInput`.
struct EInput {
  std::string message;
};

// The name of the input in messages, as a compiler names a file.
std::string SourceName(const std::string& input) {
  return input == "-" ? "<stdin>" : input;
}

std::string ReadInput(const std::string& input) {
  std::FILE* file = input == "-" ? stdin : std::fopen(input.c_str(), "rb");
  if (file == nullptr) {
    throw EInput{input + ": " + std::strerror(errno)};
  }
  std::string text;
  struct stat status {};
  if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
    text.reserve(static_cast<std::size_t>(status.st_size));
  }
  std::array<char, 1 << 16> buffer{};
  std::size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    text.append(buffer.data(), count);
  }
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (file != stdin) {
    std::fclose(file);
  }
  if (failed) {
    throw EInput{SourceName(input) + ": " + std::strerror(error)};
  }
  return text;
}

// A file named by the catalogue: relative paths start at the catalogue's
// folder (the working folder for standard input).
std::string ResolveFile(const std::string& input, const std::string& file) {
  const std::filesystem::path path(file);
  if (path.is_absolute() || input == "-") {
    return std::filesystem::absolute(path).lexically_normal().string();
  }
  return std::filesystem::absolute(std::filesystem::path(input).parent_path() / path)
      .lexically_normal()
      .string();
}

void PrintProblem(const std::string& source, std::size_t row, const TCellProblem& problem,
                  bool warning) {
  std::string line = source + ":" + std::to_string(row) + ": ";
  if (warning) {
    line += "warning: ";
  }
  if (!problem.column.empty()) {
    line += problem.column + ": ";
  }
  if (!problem.value.empty()) {
    line += problem.value + ": ";
  }
  std::cerr << line << problem.message << '\n';
}

struct TNamedRow {
  std::size_t row;
  std::string file;
  std::string extension;  // the file's, with its full stop; empty without one
  std::string name;
  bool passed;
};

// Names every row of the catalogue in order and hands each to `onRow`;
// every problem goes to standard error as it is found.
void NameRows(const std::string& input, const std::string& text,
              const std::function<void(TNamedRow&&)>& onRow) {
  const std::string source = SourceName(input);
  std::optional<std::vector<THeaderColumn>> header;
  TKeyDecisions decisions;
  const auto nameRow = [&](const TCsvRecord& record) {
    if (!header) {
      try {
        header = ReadHeader(record.cells);
      } catch (const ECatalogueHeader& error) {
        throw EInput{source + ":" + std::to_string(record.row) + ": " + error.what()};
      }
      return;
    }
    TCatalogueRow row = ReadRow(*header, record, decisions);
    for (const TCellProblem& error : row.errors) {
      PrintProblem(source, row.row, error, false);
    }
    for (const TCellProblem& warning : row.warnings) {
      PrintProblem(source, row.row, warning, true);
    }
    std::string name = ComposeName(row.description);
    const std::string fileName = std::filesystem::path(row.file).filename().string();
    std::string extension(FileExtension(fileName));
    bool passed = row.errors.empty();
    if (passed) {
      for (const TFileNameProblem& problem : CheckFileName(name, extension)) {
        PrintProblem(source, row.row, {"name", "", DescribeFileNameProblem(problem)}, false);
        passed = false;
      }
    }
    onRow({row.row, std::move(row.file), std::move(extension), std::move(name), passed});
  };
  try {
    ReadCsv(text, nameRow);
  } catch (const ECsvError& error) {
    throw EInput{source + ":" + std::to_string(error.Row()) + ": " + error.what()};
  }
  if (!header) {
    throw EInput{source + ": no header row"};
  }
}

int PrintNames(const std::string& input, const std::string& text) {
  bool allPassed = true;
  NameRows(input, text, [&allPassed](TNamedRow&& row) {
    std::cout << row.row << (row.passed ? "\tok\t" : "\tfailed\t");
    if (row.passed) {
      std::cout << row.name;
    }
    std::cout << '\n';
    allPassed = allPassed && row.passed;
  });
  return allPassed ? kAllPassed : kSomeFailed;
}

// How the steps of a rename plan ended.
struct TRenameTally {
  std::size_t planned = 0;
  std::size_t unchanged = 0;
  std::size_t refused = 0;
  std::size_t renamed = 0;
  std::size_t failed = 0;
};

// The plan for every row that names a file.
std::vector<TPlannedRename> PlanCatalogue(const std::string& input,
                                          const std::vector<TNamedRow>& rows) {
  std::vector<TRenameRequest> requests;
  for (const TNamedRow& row : rows) {
    if (row.file.empty()) {
      continue;
    }
    requests.push_back({row.row, row.file, ResolveFile(input, row.file),
                        row.passed ? row.name + row.extension : std::string(), !row.passed});
  }
  return PlanRenames(requests);
}

// Counts the plan's steps and reports each refusal on standard error.
TRenameTally TallyPlan(const std::string& source, const std::vector<TPlannedRename>& plan) {
  TRenameTally tally;
  for (const TPlannedRename& step : plan) {
    if (!step.refusal.empty()) {
      ++tally.refused;
      std::cerr << source << ":" << step.row << ": file: " << QuoteForMessage(step.file)
                << ": not renamed: " << step.refusal << '\n';
    } else if (step.unchanged) {
      ++tally.unchanged;
    } else {
      ++tally.planned;
    }
  }
  return tally;
}

void PrintStep(const TPlannedRename& step, std::string_view status, const std::string& reason) {
  std::cout << step.row << '\t' << status << '\t' << step.file << '\t' << step.newName << '\t'
            << reason << '\n';
}

// Prints the plan without touching a file.
void PrintPlan(const std::vector<TPlannedRename>& plan, const TRenameTally& tally) {
  for (const TPlannedRename& step : plan) {
    PrintStep(step,
              !step.refusal.empty() ? "refused"
              : step.unchanged      ? "unchanged"
                                    : "rename",
              step.refusal);
  }
  std::cerr << "quillory-name: " << tally.planned << " to rename, " << tally.unchanged
            << " unchanged, " << tally.refused << " refused; nothing was renamed (add --apply)\n";
}

// Opens the journal of a run that renames anything.
void OpenJournal(const TOptions& options, const TRenameTally& tally,
                 std::optional<TJournal>& journal) {
  if (tally.planned == 0) {
    return;
  }
  try {
    journal.emplace(options.journal.empty() ? DefaultJournalPath(options.input) : options.journal);
  } catch (const EJournal& error) {
    throw EInput{std::string("cannot keep a journal: ") + error.what()};
  }
}

// Renames what the plan lets through, each rename noted in the journal
// before the next begins.
void CarryOut(const std::string& source, const std::vector<TPlannedRename>& plan, TJournal* journal,
              TRenameTally& tally) {
  for (const TPlannedRename& step : plan) {
    if (!step.refusal.empty() || step.unchanged) {
      PrintStep(step, step.unchanged ? "unchanged" : "refused", step.refusal);
      continue;
    }
    journal->Begin(step.path, step.target);
    const std::string reason = RenameNoReplace(step.path, step.target);
    if (reason.empty()) {
      journal->Done(step.path, step.target);
      ++tally.renamed;
      PrintStep(step, "renamed", "");
    } else {
      journal->Failed(step.path, step.target, reason);
      ++tally.failed;
      std::cerr << source << ":" << step.row << ": file: " << QuoteForMessage(step.file)
                << ": not renamed: " << reason << '\n';
      PrintStep(step, "failed", reason);
    }
  }
}

void PrintSummary(const TRenameTally& tally, const TJournal* journal) {
  std::cerr << "quillory-name: " << tally.renamed << " renamed, " << tally.unchanged
            << " unchanged, " << tally.refused << " refused, " << tally.failed << " failed";
  if (journal != nullptr) {
    std::cerr << "; journal: " << journal->Path();
  }
  std::cerr << '\n';
}

int Rename(const TOptions& options, const std::string& text) {
  std::vector<TNamedRow> rows;
  NameRows(options.input, text, [&rows](TNamedRow&& row) { rows.push_back(std::move(row)); });
  const bool allPassed =
      std::all_of(rows.begin(), rows.end(), [](const TNamedRow& row) { return row.passed; });
  const std::vector<TPlannedRename> plan = PlanCatalogue(options.input, rows);
  TRenameTally tally = TallyPlan(SourceName(options.input), plan);
  if (!options.apply) {
    PrintPlan(plan, tally);
    return allPassed && tally.refused == 0 ? kAllPassed : kSomeFailed;
  }
  std::optional<TJournal> journal;
  OpenJournal(options, tally, journal);
  TJournal* const kept = journal ? &*journal : nullptr;
  CarryOut(SourceName(options.input), plan, kept, tally);
  PrintSummary(tally, kept);
  return allPassed && tally.refused == 0 && tally.failed == 0 ? kAllPassed : kSomeFailed;
}

int Undo(const std::string& journalPath) {
  std::vector<TJournalRename> done;
  try {
    done = ReadJournal(journalPath);
  } catch (const EJournal& error) {
    throw EInput{error.what()};
  }
  std::size_t restored = 0;
  std::size_t notRestored = 0;
  for (auto rename = done.rbegin(); rename != done.rend(); ++rename) {
    const std::string reason = RenameNoReplace(rename->to, rename->from);
    if (reason.empty()) {
      ++restored;
      std::cout << "restored\t" << rename->to << '\t' << rename->from << "\t\n";
    } else {
      ++notRestored;
      std::cout << "not restored\t" << rename->to << '\t' << rename->from << '\t' << reason << '\n';
      std::cerr << "quillory-name: " << QuoteForMessage(rename->to) << ": not restored to "
                << QuoteForMessage(rename->from) << ": " << reason << '\n';
    }
  }
  std::cerr << "quillory-name: " << restored << " restored, " << notRestored << " not restored\n";
  return notRestored == 0 ? kAllPassed : kSomeFailed;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  TOptions options;
  CLI::App app(
      "Composes the standardised file name of every scanned book in a catalogue (CSV with a "
      "header row) and renames the scans.",
      "quillory-name");
  app.set_version_flag("--version", "quillory-name " QUILLORY_VERSION);
  CLI::Option* input =
      app.add_option("CATALOGUE", options.input, "The catalogue as CSV, or - for standard input");
  CLI::Option* rename =
      app.add_flag("--rename", options.rename,
                   "Plan the rename of every row's file to its name, and print the plan");
  CLI::Option* apply =
      app.add_flag("--apply", options.apply, "Carry the plan out (with --rename)")->needs(rename);
  app.add_option("--journal", options.journal,
                 "Where to record the renames (default: a new file beside the catalogue)")
      ->needs(apply);
  CLI::Option* undo =
      app.add_option("--undo", options.undo, "Rename back what a journal records, newest first");
  undo->excludes(input)->excludes(rename);
  input->excludes(undo);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? kAllPassed : kUsageOrInput;
  }
  if (options.input.empty() && options.undo.empty()) {
    std::cerr << "quillory-name: give a catalogue, or --undo with a journal\n" << app.help();
    return kUsageOrInput;
  }

  try {
    if (!options.undo.empty()) {
      return Undo(options.undo);
    }
    const std::string text = ReadInput(options.input);
    return options.rename ? Rename(options, text) : PrintNames(options.input, text);
  } catch (const EInput& error) {
    std::cerr << "quillory-name: " << error.message << '\n';
    return kUsageOrInput;
  } catch (const EJournal& error) {
    std::cerr << "quillory-name: the journal could not be written: " << error.what() << '\n';
    return kSomeFailed;
  }
}
