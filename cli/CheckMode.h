#pragma once

#include "Options.h"

// quillory-name --check: writes each problem of the names and contents of the files of the folder
// given, then how many there are. Returns the exit status.
namespace CheckMode {
int Run(const TOptions& options);
}  // namespace CheckMode
