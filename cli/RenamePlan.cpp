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

// Whether `done` notes the file of `path` as renamed to `target`, and it is
// there still.
bool RenamedBefore(const std::multimap<std::string, const TJournalRename*>& done,
                   const std::string& path, const std::string& target) {
  const auto [first, last] = done.equal_range(path);
  for (auto note = first; note != last; ++note) {
    if (note->second->to != target) {
      continue;
    }
    const std::optional<TFileId> atTarget = FileIdOf(target);
    if (atTarget && (!note->second->id || note->second->id == atTarget)) {
      return true;
    }
  }
  return false;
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
    TPlannedRename step{request.row, request.file, request.path, request.newName, {}, {}, false};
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
    const std::optional<TFileId> id = FileIdOf(request.path);
    struct stat status {};
    if (request.failed) {
      step.refusal = "the row has errors";
    } else if (!id && RenamedBefore(doneFrom, request.path, step.target)) {
      step.alreadyRenamed = true;
    } else if (!id) {
      step.refusal = std::strerror(ENOENT);
    } else if (within && !(real->second && IsWithin(*real->second, *within))) {
      step.refusal = "outside the catalogue's folder (give --outside to rename it)";
    } else if (stat(request.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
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
    } else if (FileIdOf(step.target)) {
      step.refusal = "a file of that name already exists";
    }
  }
  return plan;
}
