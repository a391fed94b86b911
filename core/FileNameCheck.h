#pragma once

#include <string>
#include <string_view>
#include <vector>

// The longest file name, in UTF-8 bytes, that ext4, btrfs, XFS, ZFS and APFS
// take, and in UTF-16 units, that NTFS and exFAT take.
constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::size_t kMaxFileNameUnits = 255;

// What stops `name` followed by `extension` (".djvu", ".pdf" or empty) from
// being a file name that every common file system accepts, each problem as
// one sentence; empty when there is none. Runs in time linear in the length.
std::vector<std::string> CheckFileName(std::string_view name, std::string_view extension);

// The extension of a file name, its leading full stop included: the text
// from the last full stop on, unless that full stop begins the name. Empty
// when there is none.
std::string_view FileExtension(std::string_view fileName);
