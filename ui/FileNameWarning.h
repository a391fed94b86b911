#pragma once

#include <QString>
#include <vector>

#include "FileNameCheck.h"

// The warning that lists every problem of a composed name, as the window
// words it. A character that does not show in the result box (a separator
// or a noncharacter) is pointed at by the text before it.
QString FileNameWarning(const std::vector<TFileNameProblem>& problems);
