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

// One step of the plan: rename the row's file to `target`, or a reason why
// not.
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
  // Where the file is: `path`, or the name a cut-off batch moved it to on
  // its way round a cycle.
  std::string from;
};

// One move of a batch, from where a step's file is to where it goes next.
// A file in a cycle of renames (a to b, b to a) is first moved out of the
// way under a name of its own in the same folder, and then, once its new
// name is free, to its new name: its step's last move.
struct TRenameMove {
  std::size_t step = 0;
  std::string from;
  std::string to;
  bool last = true;
};

// Plans every request, each on its own: a refused one does not stop the
// others. A request whose file `done` notes as renamed to its new name, and
// is found there, is already renamed; one whose file `done` notes as moved
// out of the way of a cycle goes on from there. Refused are a row that
// failed, a file that does not exist, lies outside `within` (a folder
// followed through its links; with nothing, any folder will do) or is no
// file, a file named by more than one row, and two rows aiming at one name.
// Each file's folder is followed through its links to tell this.
std::vector<TPlannedRename> PlanRenames(const std::vector<TRenameRequest>& requests,
                                        const std::optional<std::filesystem::path>& within,
                                        const std::vector<TJournalRename>& done);

// The moves that carry out the plan's renames, in an order in which each
// new name is free when its turn comes: a file gives its name up before
// another takes it. Refuses a step whose new name is held by a file the
// batch does not move ("a file of that name already exists"), and a step
// waiting on a refused one.
std::vector<TRenameMove> OrderRenames(std::vector<TPlannedRename>& plan);

// Whether `path` names a file moved out of the way of a cycle.
bool IsCycleName(const std::string& path);
