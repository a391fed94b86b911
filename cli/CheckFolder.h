#pragma once

#include <cstddef>
#include <string>

#include "Output.h"

// Checks the names and contents of the files of `folder` (and of the folders
// below it, with `recursive`) and writes each problem on `out`: a name that
// breaks the file-name rules, does not follow the convention or is not NFC,
// the same book under two names (other tags or another extension), and two
// files with the same content (empty files aside). Returns how many problems there are.
std::size_t CheckFolder(const std::string& folder, bool recursive, TOutput& out);
