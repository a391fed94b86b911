#pragma once

#include "Options.h"

// quillory-name --read: writes the catalogue of the files of the folder given, read back from their
// names. Returns the exit status.
namespace ReadMode {
int Run(const TOptions& options);
}  // namespace ReadMode
