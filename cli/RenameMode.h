#pragma once

#include "Options.h"

// quillory-name --rename: plans the rename of every row's file to its name and prints the plan;
// with --apply, carries it out, each move noted in a journal first. Returns the exit status.
namespace RenameMode {
int Run(const TOptions& options);
}  // namespace RenameMode
