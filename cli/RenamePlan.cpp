#include "RenamePlan.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include "FileRename.h"

namespace {

std::string RowList(const std::vector<std::size_t>& rows, std::size_t self) {
  std::string list;
  for (const std::size_t row : rows) {
    if (row == self) {
      continue;
    }
    list += list.empty() ? "" : ", ";
    list += std::to_string(row);
  }
  return list;
}

// Whether `folder` is `root` or lies below it, part by part.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& root) {
  auto part = folder.begin();
  for (const std::filesystem::path& rootPart : root) {
    if (rootPart.empty()) {
      continue;
    }
    if (part == folder.end() || *part != rootPart) {
      return false;
    }
    ++part;
  }
  return true;
}

constexpr std::string_view kCycleNamePrefix = ".quillory-cycle-";

// Where `done` notes the file of `path` as moved by an earlier run, to
// `target` or out of the way of a cycle (and from there on), while it is
// there still.
std::optional<std::string> NotedPlace(const std::multimap<std::string, const TJournalRename*>& done,
                                      const std::string& path, const std::string& target) {
  // A file goes aside once in a cycle, and on from there once.
  constexpr int kMostMoves = 3;
  std::string place = path;
  for (int move = 0; move < kMostMoves; ++move) {
    const auto [first, last] = done.equal_range(place);
    const TJournalRename* onward = nullptr;
    for (auto note = first; note != last; ++note) {
      const std::string& to = note->second->to;
      if (to != target && !IsCycleName(to)) {
        continue;
      }
      if (FileIdOf(to) && (!note->second->id || IsNotedFile(*note->second, to))) {
        return to;
      }
      if (IsCycleName(to)) {
        onward = note->second;
      }
    }
    if (onward == nullptr) {
      return std::nullopt;
    }
    place = onward->to;
  }
  return std::nullopt;
}

// A name in `folder` that no file has, for a file on its way round a cycle.
std::string FreeCycleName(const std::filesystem::path& folder, std::size_t row) {
  for (std::size_t n = 0;; ++n) {
    std::string name = (folder / (std::string(kCycleNamePrefix) + std::to_string(row) +
                                  (n == 0 ? "" : "-" + std::to_string(n))))
                           .string();
    if (!FileIdOf(name)) {
      return name;
    }
  }
}

}  // namespace

std::vector<TPlannedRename> PlanRenames(const std::vector<TRenameRequest>& requests,
                                        const std::optional<std::filesystem::path>& within,
                                        const std::vector<TJournalRename>& done) {
  std::multimap<std::string, const TJournalRename*> doneFrom;
  for (const TJournalRename& note : done) {
    doneFrom.emplace(note.from, &note);
  }
  std::vector<TPlannedRename> plan;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::size_t>> rowsOfFile;
  std::map<std::string, std::vector<std::size_t>> rowsOfTarget;
  std::vector<std::optional<TFileId>> ids;
  // The new name with its folder as the system resolves it, so that two
  // spellings of one folder aim at one name.
  std::vector<std::string> targetKeys;
  // Each file's folder followed through its links once; nothing where that
  // fails.
  std::map<std::filesystem::path, std::optional<std::filesystem::path>> realFolders;
  for (const TRenameRequest& request : requests) {
    TPlannedRename step{request.row, request.file, request.path, request.newName, {},
                        {},          false,        false,        request.path};
    const std::filesystem::path folder = std::filesystem::path(request.path).parent_path();
    auto real = realFolders.find(folder);
    if (real == realFolders.end()) {
      std::error_code error;
      std::filesystem::path followed = std::filesystem::weakly_canonical(folder, error);
      real = realFolders.emplace(folder, error ? std::nullopt : std::optional(std::move(followed)))
                 .first;
    }
    if (!request.failed) {
      step.target = (folder / request.newName).string();
    }
    if (!request.failed) {
      if (const std::optional<std::string> place =
              NotedPlace(doneFrom, request.path, step.target)) {
        step.alreadyRenamed = *place == step.target;
        step.from = *place;
      }
    }
    const std::optional<TFileId> id = step.alreadyRenamed ? std::nullopt : FileIdOf(step.from);
    struct stat status {};
    if (request.failed) {
      step.refusal = "the row has errors";
    } else if (step.alreadyRenamed) {
    } else if (!id) {
      step.refusal = std::strerror(ENOENT);
    } else if (within && !(real->second && IsWithin(*real->second, *within))) {
      step.refusal = "outside the catalogue's folder (give --outside to rename it)";
    } else if (stat(step.from.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
      step.refusal = "not a file";
    } else if (std::filesystem::path(request.path).filename() == request.newName) {
      step.unchanged = true;
    }
    if (id) {
      rowsOfFile[{id->device, id->inode}].push_back(request.row);
    }
    std::string targetKey;
    if (!request.failed) {
      targetKey = (real->second.value_or(folder) / request.newName).string();
      rowsOfTarget[targetKey].push_back(request.row);
    }
    targetKeys.push_back(std::move(targetKey));
    ids.push_back(id);
    plan.push_back(std::move(step));
  }

  for (std::size_t i = 0; i < plan.size(); ++i) {
    TPlannedRename& step = plan[i];
    if (!step.refusal.empty() || step.alreadyRenamed) {
      continue;
    }
    const std::vector<std::size_t>& sameFile = rowsOfFile[{ids[i]->device, ids[i]->inode}];
    if (sameFile.size() > 1) {
      step.refusal = "the same file as row " + RowList(sameFile, step.row);
      step.unchanged = false;
      continue;
    }
    if (step.unchanged) {
      continue;
    }
    const std::vector<std::size_t>& sameTarget = rowsOfTarget[targetKeys[i]];
    if (sameTarget.size() > 1) {
      step.refusal = "the same new name as row " + RowList(sameTarget, step.row);
    }
  }
  return plan;
}

bool IsCycleName(const std::string& path) {
  return std::filesystem::path(path).filename().string().starts_with(kCycleNamePrefix);
}

std::vector<TRenameMove> OrderRenames(std::vector<TPlannedRename>& plan) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto moves = [](const TPlannedRename& step) {
    return step.refusal.empty() && !step.unchanged && !step.alreadyRenamed;
  };
  // The step whose file is where each step's file goes, if the batch moves
  // it; a name held by a file the batch leaves is refused.
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> stepOfFile;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (moves(plan[i])) {
      if (const std::optional<TFileId> id = FileIdOf(plan[i].from)) {
        stepOfFile[{id->device, id->inode}] = i;
      }
    }
  }
  std::vector<std::size_t> waitsFor(plan.size(), kNone);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!moves(plan[i])) {
      continue;
    }
    if (const std::optional<TFileId> held = FileIdOf(plan[i].target)) {
      const auto holder = stepOfFile.find({held->device, held->inode});
      if (holder == stepOfFile.end() || holder->second == i) {
        plan[i].refusal = "a file of that name already exists";
      } else {
        waitsFor[i] = holder->second;
      }
    }
  }
  // The step that waits on each: a name has one file, so at most one.
  std::vector<std::size_t> next(plan.size(), kNone);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (moves(plan[i]) && waitsFor[i] != kNone) {
      next[waitsFor[i]] = i;
    }
  }
  // A step waiting on one that does not move would find its name held, and
  // so would every step after it in its chain.
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (moves(plan[i]) && waitsFor[i] != kNone && !moves(plan[waitsFor[i]])) {
      for (std::size_t step = i; step != kNone && moves(plan[step]); step = next[step]) {
        plan[step].refusal = "a file of that name already exists";
      }
    }
  }
  std::vector<TRenameMove> order;
  std::vector<bool> ordered(plan.size(), false);
  const auto follow = [&](std::size_t step) {
    for (; step != kNone && !ordered[step]; step = next[step]) {
      ordered[step] = true;
      order.push_back({step, plan[step].from, plan[step].target, true});
    }
  };
  // Chains first, each from the step whose new name is free.
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (moves(plan[i]) && waitsFor[i] == kNone) {
      follow(i);
    }
  }
  // What is left are cycles: one file of each steps aside, the others
  // follow round, and it then takes its new name.
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!moves(plan[i]) || ordered[i]) {
      continue;
    }
    const std::string aside =
        FreeCycleName(std::filesystem::path(plan[i].from).parent_path(), plan[i].row);
    ordered[i] = true;
    order.push_back({i, plan[i].from, aside, false});
    follow(next[i]);
    order.push_back({i, aside, plan[i].target, true});
  }
  return order;
}
