/*
 * Folds the verdicts of the rows into one exit status while printing them, and flushes the output
 * before returning it.
 */
#include "NamingMode.h"

#include "CatalogueInput.h"
#include "Output.h"

int NamingMode::Run(const TOptions& options) {
  TOutput out(options.json, false);
  bool allPassed = true;
  NameCatalogue(options.input, [&](TNamedRow&& row) {
    out.Named(row.row, row.passed, row.name);
    allPassed = allPassed && row.passed;
  });
  out.Finish();
  return allPassed ? kAllPassed : kSomeFailed;
}
