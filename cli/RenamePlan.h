#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Journal.h"

// What a catalogue row asks of the renaming.
struct TRenameRequest {
  std::size_t row = 0;
  std::string file;     // the path as the catalogue gives it
  std::string path;     // the same path, resolved
  std::string newName;  // the composed name with the file's own extension
  bool failed = false;  // the row had errors, or its name failed the check
};

// One step of the plan: rename `path` to `target`, or a reason why not.
struct TPlannedRename {
  std::size_t row = 0;
  std::string file;
  std::string path;
  std::string newName;
  std::string target;      // the new path, in the file's own folder
  std::string refusal;     // empty when the rename may go ahead
  bool unchanged = false;  // the file already has its new name
  // The file is gone from `path`, and a journal notes it renamed to
  // `target`, where it still is: a batch cut off is being run again.
  bool alreadyRenamed = false;
};

// Plans every request, each on its own: a refused one does not stop the
// others. A request whose file `done` notes as renamed to its new name, and
// is found there, is already renamed. Refused are a row that failed, a file
// that does not exist, lies
// outside `within` (a folder followed through its links; with nothing, any
// folder will do) or is no file, a file named by more than one row, two rows
// aiming at one name, and a target that already exists. Each file's folder
// is followed through its links to tell this.
std::vector<TPlannedRename> PlanRenames(const std::vector<TRenameRequest>& requests,
                                        const std::optional<std::filesystem::path>& within,
                                        const std::vector<TJournalRename>& done);
