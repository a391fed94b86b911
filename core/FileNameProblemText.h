#pragma once

#include <string>

#include "FileNameCheck.h"

// A file-name problem as one English sentence, as `quillory-name` reports it:
// "The file name is 394 bytes long in UTF-8, 139 more than the 255 that ext4,
// btrfs, XFS, ZFS and APFS allow."
std::string DescribeFileNameProblem(const TFileNameProblem& problem);

// The characters of a problem as a sentence lists them: "\"?\"", "\"?\" and
// \"*\"", "\"?\", \"*\" and U+0009", ... "and 3 more".
std::string ListCharacters(const TFileNameProblem& problem);
