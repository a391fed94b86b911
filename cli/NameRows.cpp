#include "NameRows.h"

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "ComposeName.h"
#include "CsvReader.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"

namespace {

// Rows named together: enough that handing a batch on costs nothing
// beside naming it, few enough that the first names come at once.
constexpr std::size_t kBatchRows = 256;

struct TProblem {
  TCellProblem problem;
  bool warning;
};

// A row named, with its problems in the order they are said.
struct TRowOutcome {
  std::vector<TProblem> problems;
  TNamedRow named;
};

struct TBatch {
  std::vector<TCsvRecord> records;
  std::vector<TRowOutcome> outcomes;
  // What stopped the reading or the naming after the outcomes above.
  std::exception_ptr failure;
};

void PrintProblem(const std::string& source, std::size_t row, const TProblem& said) {
  std::string line = source + ":" + std::to_string(row) + ": ";
  if (said.warning) {
    line += "warning: ";
  }
  const TCellProblem& problem = said.problem;
  if (!problem.column.empty()) {
    line += problem.column + ": ";
  }
  if (!problem.value.empty()) {
    line += problem.value + ": ";
  }
  std::cerr << line << problem.message << '\n';
}

TRowOutcome NameRow(const std::vector<THeaderColumn>& header, TCsvRecord&& record,
                    TKeyDecisions& decisions) {
  TCatalogueRow row = ReadRow(header, std::move(record), decisions);
  TRowOutcome outcome;
  for (TCellProblem& error : row.errors) {
    outcome.problems.push_back({std::move(error), false});
  }
  for (TCellProblem& warning : row.warnings) {
    outcome.problems.push_back({std::move(warning), true});
  }
  std::string name = ComposeName(row.description);
  std::string extension(FileExtension(FileNameOf(row.file)));
  bool passed = row.errors.empty();
  if (passed) {
    // A row with no file yet keeps room for one's extension, as the window
    // does without a scan.
    const std::string_view checked = row.file.empty() ? kRoomForExtension : extension;
    for (const TFileNameProblem& problem : CheckFileName(name, checked)) {
      outcome.problems.push_back(
          {{"name", "", DescribeFileNameProblem(problem, InEnglish)}, false});
      passed = false;
    }
  }
  outcome.named = {row.row, std::move(row.file), std::move(extension), std::move(name), passed};
  return outcome;
}

}  // namespace

void NameRows(const std::string& source, std::string_view text,
              const std::function<void(TNamedRow&&)>& onRow) {
  TCsvReader reader(text);
  bool read = false;
  std::optional<std::vector<THeaderColumn>> header;
  tbb::enumerable_thread_specific<TKeyDecisions> decisions;
  using TBatchPointer = std::shared_ptr<TBatch>;

  const auto readBatch = [&](tbb::flow_control& control) -> TBatchPointer {
    if (read) {
      control.stop();
      return nullptr;
    }
    auto batch = std::make_shared<TBatch>();
    try {
      read = !reader.Read(batch->records, kBatchRows);
    } catch (const ECsvError& error) {
      read = true;
      batch->failure = std::make_exception_ptr(
          ECatalogueUnreadable(source + ":" + std::to_string(error.Row()) + ": " + error.what()));
    }
    if (!header && !batch->records.empty()) {
      const TCsvRecord& first = batch->records.front();
      try {
        header = ReadHeader(first.cells);
      } catch (const ECatalogueHeader& error) {
        throw ECatalogueUnreadable(source + ":" + std::to_string(first.row) + ": " + error.what());
      }
      batch->records.erase(batch->records.begin());
    }
    return batch;
  };

  const auto nameBatch = [&](TBatchPointer batch) -> TBatchPointer {
    try {
      TKeyDecisions& known = decisions.local();
      batch->outcomes.reserve(batch->records.size());
      for (TCsvRecord& record : batch->records) {
        batch->outcomes.push_back(NameRow(*header, std::move(record), known));
      }
    } catch (...) {
      batch->failure = std::current_exception();
    }
    batch->records.clear();
    return batch;
  };

  const auto handOn = [&](TBatchPointer batch) {
    for (TRowOutcome& outcome : batch->outcomes) {
      for (const TProblem& problem : outcome.problems) {
        PrintProblem(source, outcome.named.row, problem);
      }
      onRow(std::move(outcome.named));
    }
    if (batch->failure) {
      std::rethrow_exception(batch->failure);
    }
  };

  const std::size_t tokens = 2 * static_cast<std::size_t>(tbb::info::default_concurrency());
  tbb::parallel_pipeline(
      tokens,
      tbb::make_filter<void, TBatchPointer>(tbb::filter_mode::serial_in_order, readBatch) &
          tbb::make_filter<TBatchPointer, TBatchPointer>(tbb::filter_mode::parallel, nameBatch) &
          tbb::make_filter<TBatchPointer, void>(tbb::filter_mode::serial_in_order, handOn));
  if (!header) {
    throw ECatalogueUnreadable(source + ": no header row");
  }
}
