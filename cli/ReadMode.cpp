/*
 * Writes a folder's catalogue as CSV; any unread name means kSomeFailed.
 */
#include "ReadMode.h"

#include "Output.h"
#include "ReadFolder.h"

int ReadMode::Run(const TOptions& options) {
  TOutput out(false, false);
  return ReadFolder(options.input, options.recursive, out) ? kAllPassed : kSomeFailed;
}
