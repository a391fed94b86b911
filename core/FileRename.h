#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// What tells one file from another on this machine, whatever its name: its
// device and inode, and its time of birth in nanoseconds where the file
// system keeps one (0 where not), since a file made after another is
// deleted may be given the same inode.
struct TFileId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t birth = 0;
  auto operator<=>(const TFileId&) const = default;
};

// The identity of the directory entry at `path` (a link is not followed),
// or nothing when there is none.
std::optional<TFileId> FileIdOf(const std::string& path);

// Renames `from` to `to` without ever replacing a file that is at `to`, even
// one created a moment before. Returns 0 when the rename was made, and the
// system's error number when not (both names are then as they were).
int RenameNoReplace(const std::string& from, const std::string& to);
