#pragma once

#include "Options.h"

// quillory-name --undo: renames back, newest first, what a journal shows as renamed, each move
// noted in a journal of its own first. Returns the exit status.
namespace UndoMode {
int Run(const TOptions& options);
}  // namespace UndoMode
