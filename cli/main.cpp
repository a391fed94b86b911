#include <unistd.h>

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "Catalogue.h"
#include "CheckMode.h"
#include "NamingMode.h"
#include "Options.h"
#include "Output.h"
#include "ReadMode.h"
#include "RenameMode.h"
#include "UndoMode.h"

namespace {

// Runs the mode the options ask for; a problem that stops it is said on
// standard error.
int Dispatch(const TOptions& options) {
  try {
    if (!options.undo.empty()) {
      return UndoMode::Run(options);
    }
    if (options.read) {
      return ReadMode::Run(options);
    }
    if (options.check) {
      return CheckMode::Run(options);
    }
    if (options.rename) {
      return RenameMode::Run(options);
    }
    return NamingMode::Run(options);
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

// The options quillory-name takes, each read into its field of `options`.
void DeclareOptions(CLI::App& app, TOptions& options) {
  app.set_version_flag("--version", "quillory-name " QUILLORY_VERSION);
  app.add_option("CATALOGUE", options.input,
                 "The catalogue as CSV, or - for standard input; the folder with --read or "
                 "--check");
  CLI::Option* rename =
      app.add_flag("--rename", options.rename,
                   "Plan the rename of every row's file to its name, and print the plan");
  app.add_flag("--apply", options.apply, "Carry the plan out (with --rename)")->needs(rename);
  app.add_option(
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
}

// Whether the options given make one run; when they do not, says why on
// standard error.
bool OptionsGoTogether(const TOptions& options, const CLI::App& app) {
  const bool folder = options.read || options.check;
  if (folder && options.input.empty()) {
    std::cerr << "quillory-name: --read and --check take a folder\n";
    return false;
  }
  if (options.recursive && !folder) {
    std::cerr << "quillory-name: --recursive goes with --read or --check\n";
    return false;
  }
  if (!options.undo.empty() && !options.input.empty()) {
    // As when a shell pattern for one journal matched two.
    std::cerr << "quillory-name: --undo takes one journal, and no catalogue, but "
              << QuoteForMessage(options.input) << " was given too\n";
    return false;
  }
  if (options.input.empty() && options.undo.empty()) {
    std::cerr << "quillory-name: give a catalogue, --undo with a journal, or --read or --check "
                 "with a folder\n"
              << app.help();
    return false;
  }
  if (app.get_option("--journal")->count() > 0 && !options.apply && options.undo.empty()) {
    std::cerr << "quillory-name: --journal goes with --apply or --undo\n";
    return false;
  }
  return true;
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
  DeclareOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? kAllPassed : kUsageOrInput;
  }
  if (!OptionsGoTogether(options, app)) {
    return kUsageOrInput;
  }
  return Dispatch(options);
}
