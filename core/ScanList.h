#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "FileRename.h"

// Where a scan of a naming session stands.
enum class TScanState {
  ToName,   // not named yet
  Renamed,  // renamed from `oldPath` to `path`
  Skipped,  // passed over on purpose
  Failed,   // a rename that did not happen, for `reason`
};

struct TScanEntry {
  std::string path;       // where the file is now
  TFileId id;             // what tells it from a file put in its place
  std::string extension;  // the extension it had when it was opened
  TScanState state = TScanState::ToName;
  std::string oldPath;  // for a renamed scan, where it was before
  std::string reason;   // for a failed one, why
};

// The scans open in a naming session, in the order they were opened, and
// the one attached to the form.
class TScanList {
 public:
  // Adds the file at `path` unless it is open already, however it was
  // reached; says why not when it is no file. A link is followed: the file
  // it leads to is added under its own path.
  enum class TAdded { Added, AlreadyOpen, Missing, NotAFile };
  TAdded Add(const std::string& path);
  // Adds a scan examined already, unless it is open.
  TAdded Add(TScanEntry scan);

  const std::vector<TScanEntry>& Entries() const { return entries_; }
  std::optional<std::size_t> Current() const { return current_; }
  const TScanEntry* CurrentEntry() const;
  void Select(std::size_t index);

  // The first scan still to name after the current one, going round to the
  // start; nothing when none is left.
  std::optional<std::size_t> NextToName() const;
  // The scan after or before the current one, whatever its state.
  std::optional<std::size_t> Neighbour(int step) const;

  void Renamed(std::size_t index, const std::string& newPath);
  void Failed(std::size_t index, const std::string& reason);
  void Skipped(std::size_t index);
  // A renamed scan given back its old name.
  void RenamedBack(std::size_t index);

 private:
  std::vector<TScanEntry> entries_;
  std::set<TFileId> open_;
  std::optional<std::size_t> current_;
};

// What the file at `path` is to a naming session: a scan to add, or why it
// is none (Missing or NotAFile), as TScanList::Add tells it. Reads the file
// system; the scan list itself does not.
struct TExaminedScan {
  std::variant<TScanEntry, TScanList::TAdded> scan;
};
TExaminedScan ExamineScan(const std::string& path);
