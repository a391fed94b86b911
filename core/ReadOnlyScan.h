#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "PageProblem.h"
#include "UniqueFd.h"

// Opens the scan at `path` for reading and nothing else: never follows it
// into a FIFO or a device, never makes it the controlling terminal. The
// open file, or why there is none: gone (or not a regular file), or empty.
std::variant<TUniqueFd, TPageProblem> OpenScanForReading(const std::string& path);

// The folder that holds the scan at `path`, open for finding its files by
// name and nothing else (O_PATH); invalid when it cannot be had.
TUniqueFd OpenFolderOf(const std::string& path);

// Whether `name` may name a page file beside a book's index: one name in
// the index's folder, neither empty nor "." nor "..", with no '/', no
// line break and no zero byte, and at most kMostPageFileName bytes.
inline constexpr std::size_t kMostPageFileName = 255;
bool PageFileName(std::string_view name);

// Opens the page file `name` in `folder` for reading, in the same way as
// a scan, never following a link: the open file, or why there is none:
// PageFileRefused for a name that would leave the folder, PageFileMissing
// (with the system's error number) for one that is not there, or not a
// regular file.
std::variant<TUniqueFd, TPageProblem> OpenPageFile(int folder, const std::string& name);
