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

}  // namespace

std::vector<TPlannedRename> PlanRenames(const std::vector<TRenameRequest>& requests) {
  std::vector<TPlannedRename> plan;
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::size_t>> rowsOfFile;
  std::map<std::string, std::vector<std::size_t>> rowsOfTarget;
  std::vector<std::optional<TFileId>> ids;
  // The new name with its folder as the system resolves it, so that two
  // spellings of one folder aim at one name.
  std::vector<std::string> targetKeys;
  std::map<std::filesystem::path, std::filesystem::path> canonicalFolders;
  for (const TRenameRequest& request : requests) {
    TPlannedRename step{request.row, request.file, request.path, request.newName, {}, {}, false};
    const std::filesystem::path folder = std::filesystem::path(request.path).parent_path();
    if (!request.failed) {
      step.target = (folder / request.newName).string();
    }
    const std::optional<TFileId> id = FileIdOf(request.path);
    struct stat status {};
    if (request.failed) {
      step.refusal = "the row has errors";
    } else if (!id) {
      step.refusal = std::strerror(ENOENT);
    } else if (request.outside) {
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
      auto canonical = canonicalFolders.find(folder);
      if (canonical == canonicalFolders.end()) {
        std::error_code error;
        const std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
        canonical = canonicalFolders.emplace(folder, error ? folder : real).first;
      }
      targetKey = (canonical->second / request.newName).string();
      rowsOfTarget[targetKey].push_back(request.row);
    }
    targetKeys.push_back(std::move(targetKey));
    ids.push_back(id);
    plan.push_back(std::move(step));
  }

  for (std::size_t i = 0; i < plan.size(); ++i) {
    TPlannedRename& step = plan[i];
    if (!step.refusal.empty()) {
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
