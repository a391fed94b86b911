#pragma once

#include <string>
#include <vector>

#include "FileNameCheck.h"
#include "Message.h"

// A file-name problem as a sentence in the reader's language, in English as
// quillory-name reports it: "The file name is 394 bytes long in UTF-8, 139
// more than the 255 that ext4, btrfs, XFS, ZFS and APFS allow."
std::string DescribeFileNameProblem(const TFileNameProblem& problem, const TTranslate& translate);

// The window's warning of a name that will not do: a heading, then each
// problem on a line of its own.
std::string FileNameWarningText(const std::vector<TFileNameProblem>& problems,
                                const TTranslate& translate);
