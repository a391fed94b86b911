/*
 * Runs the folder check, counts its problems on standard error and returns kAllPassed only for a
 * count of zero.
 */
#include "CheckMode.h"

#include <cstddef>
#include <iostream>

#include "CheckFolder.h"
#include "Output.h"

int CheckMode::Run(const TOptions& options) {
  TOutput out(options.json, false);
  const std::size_t problems = CheckFolder(options.input, options.recursive, out);
  std::cerr << "quillory-name: " << problems << (problems == 1 ? " problem" : " problems") << '\n';
  return problems == 0 ? kAllPassed : kSomeFailed;
}
