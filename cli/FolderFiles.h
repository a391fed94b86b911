#pragma once

#include <functional>
#include <string>
#include <vector>

// A regular file of a folder: its path as the folder given leads to it, and
// its name.
struct TFolderFile {
  std::string path;
  std::string name;
};

// The regular files of `folder` and, with `recursive`, of the folders below
// it, sorted by path. A link is never followed, out of the folder or in it:
// it is skipped, as is anything else that is not a regular file, and each
// skip is handed to `skipped` with its path and why.
std::vector<TFolderFile> FolderFiles(
    const std::string& folder, bool recursive,
    const std::function<void(const std::string& path, const std::string& why)>& skipped);
