#pragma once

#include <string>

#include <vector>

#include "BookDescription.h"
#include "Catalogue.h"
#include "Output.h"

// Writes the catalogue of the files of `folder` (and of the folders below it,
// with `recursive`) on `out`: a header, then a row a file, with the book its
// name tells, in the columns --rename reads, and its path from `folder`. A
// name that does not follow the convention gives a row with its file and a
// `problem`. What is skipped is said on standard error, and the file standard
// output writes to is skipped silently. Returns whether every name was read
// whole.
bool ReadFolder(const std::string& folder, bool recursive, TOutput& out);

// A catalogue's columns, in the order it is written.
std::vector<THeaderColumn> CatalogueColumns();

// The cell in `column` of the row of `book`, the book of `file`, as
// --rename reads it back; empty for the problem.
std::string CatalogueCell(THeaderColumn column, const std::string& file,
                          const TBookDescription& book);
