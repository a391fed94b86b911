#pragma once

#include <QString>

// `quillory --propose FOLDER`: reads the first and last pages of every scan
// in `folder` (not those in the folders below it), each in a page program
// of its own, as many at once as the machine has cores, and writes the
// catalogue `quillory-name --rename` reads, a row a scan in the folder's
// order, with the notes of each proposal (ProposalNotes.h) and a `problem`
// where a scan proposes nothing sure. The rows go to standard output, or
// with `output` to that file: the rows already there are scans done, left
// as they are, and the rest are added after them, so that a run stopped is
// resumed by running it again. Each row's file is named from the folder of
// the catalogue (the output file, or standard output where that is a file,
// else the current folder). While standard error is a terminal, a line on it
// tells how far the run is. Returns the exit status: 0 when every scan
// proposed a book, 1 when a row has a problem, 2 when the folder or the
// output cannot be had.
int ProposeFolder(const QString& folder, const QString& output);
