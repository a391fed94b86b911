/*
 * Walks a folder tree with one recursive iterator, keeps the regular files, reports the rest
 * through the callback, and sorts at the end because directory iteration has no fixed order.
 */
#include "FolderFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<TFolderFile> FolderFiles(
    const std::string& folder, bool recursive,
    const std::function<void(const std::string& path, const std::string& why)>& skipped) {
  std::vector<TFolderFile> files;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::none, error);
  if (error) {
    skipped(folder, error.message());
    return files;
  }
  for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (error) {
      skipped(entry->path().string(), error.message());
      error.clear();
      continue;
    }
    // The kinds come with the folder's listing where its file system gives
    // them, with no look at each file.
    const fs::path& path = entry->path();
    // Tested before the other kinds: is_directory and is_regular_file follow a link and would
    // answer for its target.
    if (entry->is_symlink(error)) {
      skipped(path.string(), "a link, which is not followed");
    } else if (entry->is_directory(error)) {
      if (!recursive) {
        // The next increment would otherwise enter this folder; the call cancels that one descent
        // and leaves the walk of this level going.
        entry.disable_recursion_pending();
        skipped(path.string(), "a folder (give --recursive to read the folders below)");
      }
    } else if (!entry->is_regular_file(error)) {
      skipped(path.string(), "not a regular file");
    } else {
      files.push_back({path.string(), path.filename().string()});
    }
  }
  std::sort(files.begin(), files.end(),
            [](const TFolderFile& a, const TFolderFile& b) { return a.path < b.path; });
  return files;
}
