#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "PageProblem.h"
#include "UniqueFd.h"

// Opens the scan at `path` for reading and nothing else: never follows it
// into a FIFO or a device, never makes it the controlling terminal. The
// open file, or why there is none: gone (or not a regular file), or empty.
std::variant<TUniqueFd, TPageProblem> OpenScanForReading(const std::string& path);
