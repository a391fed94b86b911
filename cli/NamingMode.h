#pragma once

#include "Options.h"

// quillory-name: writes the name of every row of the catalogue on standard output, in order, and
// each problem on standard error. Returns the exit status.
namespace NamingMode {
int Run(const TOptions& options);
}  // namespace NamingMode
