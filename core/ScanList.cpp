/*
 * Keeps the scans of a naming session, with the state of each and the one now selected.
 * ExamineScan does the file system work and yields an entry or a refusal; the list's own methods,
 * apart from Add by path, change only memory. Entries are appended and never removed or reordered,
 * so an index stays good for the life of the list. Renamed, Failed, Skipped and RenamedBack record
 * what the caller has already done, and throw on an index out of range.
 */
#include "ScanList.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "FileNameCheck.h"

TExaminedScan ExamineScan(const std::string& reached) {
  // A file reached through a link, or through a folder that is one, is the
  // file itself: it is known, listed and renamed under its own path.
  std::error_code error;
  const std::string path = std::filesystem::canonical(reached, error).string();
  if (error) {
    return {TScanList::TAdded::Missing};
  }
  const std::optional<TFileId> id = FileIdOf(path);
  if (!id) {
    return {TScanList::TAdded::Missing};
  }
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return {TScanList::TAdded::NotAFile};
  }
  const std::string fileName = std::filesystem::path(path).filename().string();
  return {TScanEntry{path, *id, std::string(FileExtension(fileName)), TScanState::ToName, {}, {}}};
}

TScanList::TAdded TScanList::Add(const std::string& path) {
  TExaminedScan examined = ExamineScan(path);
  if (const auto* refused = std::get_if<TAdded>(&examined.scan)) {
    return *refused;
  }
  return Add(std::get<TScanEntry>(std::move(examined.scan)));
}

TScanList::TAdded TScanList::Add(TScanEntry scan) {
  // The set decides by file id, not by path, so a file reached by two paths is added once.
  if (!open_.insert(scan.id).second) {
    return TAdded::AlreadyOpen;
  }
  entries_.push_back(std::move(scan));
  return TAdded::Added;
}

// The pointer leads into the vector, so a later Add may leave it dangling.
const TScanEntry* TScanList::CurrentEntry() const {
  return current_ ? &entries_[*current_] : nullptr;
}

void TScanList::Select(std::size_t index) {
  if (index < entries_.size()) {
    current_ = index;
  }
}

std::optional<std::size_t> TScanList::NextToName() const {
  const std::size_t count = entries_.size();
  // The current scan is looked at last: with 3 scans and current 2, start is 3 and the indexes are
  // 0, 1, 2. In an empty list the loop never runs, so there is no division by zero.
  const std::size_t start = current_ ? *current_ + 1 : 0;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = (start + step) % count;
    if (entries_[index].state == TScanState::ToName) {
      return index;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> TScanList::Neighbour(int step) const {
  // With nothing selected either direction leads to the first scan.
  if (!current_) {
    return entries_.empty() ? std::nullopt : std::optional<std::size_t>(0);
  }
  // Signed, so that a step back from 0 gives -1 and is refused instead of wrapping round.
  const auto index = static_cast<long long>(*current_) + step;
  if (index < 0 || index >= static_cast<long long>(entries_.size())) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

void TScanList::Renamed(std::size_t index, const std::string& newPath) {
  TScanEntry& entry = entries_.at(index);
  // A second rename keeps the first old path: after A to B to C, going back leads to A.
  entry.oldPath = entry.state == TScanState::Renamed ? entry.oldPath : entry.path;
  entry.path = newPath;
  entry.state = TScanState::Renamed;
  entry.reason.clear();
}

void TScanList::Failed(std::size_t index, const std::string& reason) {
  TScanEntry& entry = entries_.at(index);
  // A scan renamed earlier stays Renamed when a further rename fails, since its old path still
  // matters; only the reason is noted.
  if (entry.state != TScanState::Renamed) {
    entry.state = TScanState::Failed;
  }
  entry.reason = reason;
}

void TScanList::Skipped(std::size_t index) {
  TScanEntry& entry = entries_.at(index);
  if (entry.state != TScanState::Renamed) {
    entry.state = TScanState::Skipped;
  }
}

// Only for an entry in state Renamed: any other has an empty old path, which would become its
// path.
void TScanList::RenamedBack(std::size_t index) {
  TScanEntry& entry = entries_.at(index);
  entry.path = entry.oldPath;
  entry.oldPath.clear();
  entry.state = TScanState::ToName;
}
