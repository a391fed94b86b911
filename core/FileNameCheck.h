#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest file name, in UTF-8 bytes, that ext4, btrfs, XFS, ZFS and APFS
// take, and in UTF-16 units, that NTFS and exFAT take.
constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::size_t kMaxFileNameUnits = 255;

// The extension a name is checked with when it names no file yet: room for
// the longest of the usual ones.
inline constexpr std::string_view kRoomForExtension = ".djvu";

// How many different characters a problem lists before it only counts the
// rest.
constexpr std::size_t kListedCharacters = 8;

enum class TFileNameProblemKind {
  Empty,                // the name is empty
  TooManyBytes,         // `length` UTF-8 bytes with the extension, over `limit`
  TooManyUnits,         // `length` UTF-16 units with the extension, over `limit`
  ForbiddenEverywhere,  // "/" or NUL, in `characters`
  ReservedOnWindows,    // \ : * ? " < > | or a control code, in `characters`
  BreaksLines,          // a line or paragraph separator or a noncharacter
  NotUtf8,              // bytes that are not UTF-8
  EndsWithFullStop,     // the file name ends with "."
  EndsWithBlank,        // the file name ends with " "
  DeviceName,           // `text` is a Windows device name
};

// One thing that stops a name from being a file name, with what was found.
struct TFileNameProblem {
  TFileNameProblemKind kind = TFileNameProblemKind::Empty;
  std::size_t length = 0;
  std::size_t limit = 0;
  // The characters at fault, in the order of their first appearance and
  // without repeats, at most `kListedCharacters`; `moreCharacters` counts the
  // other different ones.
  std::vector<char32_t> characters;
  std::size_t moreCharacters = 0;
  // Where the first of `characters` is: the text of the name before it.
  std::string before;
  std::string text;

  bool operator==(const TFileNameProblem&) const = default;
};

// What stops `name` followed by `extension` (".djvu", ".pdf" or empty) from
// being a file name that every common file system accepts, in a fixed order;
// empty when there is none. Runs in time linear in the length.
std::vector<TFileNameProblem> CheckFileName(std::string_view name, std::string_view extension);

// The extension of a file name, its leading full stop included: the text
// from the last full stop on, unless that full stop begins the name. Empty
// when there is none.
std::string_view FileExtension(std::string_view fileName);

// The file name a path ends with: what follows its last "/", which is empty
// for a path that ends with one.
std::string_view FileNameOf(std::string_view path);
