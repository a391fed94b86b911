#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "PageClient.h"
#include "PageProblem.h"

// The scan at `path` opened read-only for one page program, as its
// document `document`: each page program has an open file of its own, so
// that none moves another's place in the file. Or why it cannot be opened.
std::variant<TOpenScan, TPageProblem> OpenForPageProgram(const std::string& path,
                                                         std::uint64_t document);
