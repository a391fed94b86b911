#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a file's content looks like, to know it again where its identity
// does not hold: a file system mounted again through another device, or one
// that keeps no birth times and gives a file made anew the inode of one
// deleted. Its size, its time of last change in nanoseconds, and a hash of
// its first and last 64 KiB.
struct TFileFingerprint {
  std::uint64_t size = 0;
  std::uint64_t modified = 0;
  std::uint64_t hash = 0;
  bool operator==(const TFileFingerprint&) const = default;
};

// The fingerprint of the regular file at `path` (a link is not followed),
// or nothing when there is none or it cannot be read.
std::optional<TFileFingerprint> FingerprintOf(const std::string& path);

// A hash of the whole content of the regular file at `path` (a link is not
// followed), or nothing when there is none or it cannot be read.
std::optional<std::uint64_t> ContentHashOf(const std::string& path);
