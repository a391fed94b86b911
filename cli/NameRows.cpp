#include "NameRows.h"

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>

#include <cerrno>
#include <cstring>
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

// How much of the catalogue is read and named at a time: enough that
// handing a piece on costs nothing beside reading it, little enough that
// the first names come at once.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16U;

struct TProblem {
  TCellProblem problem;
  bool warning;
};

// A row named, with its problems in the order they are said.
struct TRowOutcome {
  std::vector<TProblem> problems;
  TNamedRow named;
};

// A piece of the catalogue, its rows counted from 1, and what became of it.
struct TPiece {
  std::string text;
  std::vector<TRowOutcome> outcomes;
  // The rows the piece spans, which the next piece's rows follow.
  std::size_t rows = 0;
  // A CSV error after the outcomes above, at its row in the piece.
  std::optional<ECsvError> csvError;
  // What else stopped the naming after the outcomes above.
  std::exception_ptr failure;
};

ECatalogueUnreadable Unreadable(const std::string& source, std::size_t row,
                                std::string_view message) {
  return ECatalogueUnreadable(source + ":" + std::to_string(row) + ": " + std::string(message));
}

// How much of the catalogue is read at a time: many pieces' worth.
constexpr std::size_t kReadBytes = std::size_t{1} << 20U;

// Cuts the catalogue into pieces as it is read, so that it is read while
// the pieces before are named, and never held whole.
class TPieceReader {
 public:
  TPieceReader(std::FILE* input, const std::string& source) : input_(input), source_(source) {}

  // The next piece: at least `least` bytes up to a line end outside
  // quotes, or the rest of the catalogue; nothing at its end.
  std::optional<std::string> Next(std::size_t least) {
    while (true) {
      const std::string_view unread = std::string_view(read_).substr(start_);
      const std::string_view piece = CsvPiece(unread, least);
      if (piece.size() < unread.size() || (ended_ && !piece.empty())) {
        start_ += piece.size();
        return std::string(piece);
      }
      if (ended_) {
        return std::nullopt;
      }
      Fill();
    }
  }

 private:
  // Reads on after what is not in a piece yet.
  void Fill() {
    read_.erase(0, start_);
    start_ = 0;
    const std::size_t size = read_.size();
    read_.resize(size + kReadBytes);
    errno = 0;
    const std::size_t count = std::fread(read_.data() + size, 1, kReadBytes, input_);
    read_.resize(size + count);
    if (count == 0) {
      if (std::ferror(input_) != 0) {
        throw ECatalogueUnreadable(source_ + ": " + std::strerror(errno != 0 ? errno : EIO));
      }
      ended_ = true;
    }
  }

  std::FILE* input_;
  const std::string& source_;
  std::string read_;
  // Where the text not in a piece yet starts in `read_`.
  std::size_t start_ = 0;
  bool ended_ = false;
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

void NameRows(const std::string& source, std::FILE* input,
              const std::function<void(TNamedRow&&)>& onRow) {
  TPieceReader pieces(input, source);
  // The header is the first record, read a line at a time, as blank lines
  // may come before it.
  std::optional<std::vector<THeaderColumn>> header;
  std::size_t row = 1;
  for (bool first = true; !header; first = false) {
    const std::optional<std::string> line = pieces.Next(0);
    if (!line) {
      throw ECatalogueUnreadable(source + ": no header row");
    }
    TCsvReader reader(*line, first);
    std::vector<TCsvRecord> records;
    try {
      while (reader.Read(records, 1)) {
      }
    } catch (const ECsvError& error) {
      throw Unreadable(source, row + error.Row() - 1, error.what());
    }
    if (!records.empty()) {
      try {
        header = ReadHeader(records.front().cells);
      } catch (const ECatalogueHeader& error) {
        throw Unreadable(source, row + records.front().row - 1, error.what());
      }
    }
    row += reader.Row() - 1;
  }

  tbb::enumerable_thread_specific<TKeyDecisions> decisions;
  using TPiecePointer = std::shared_ptr<TPiece>;

  // A catalogue that cannot be read on stops after the pieces before.
  bool stopped = false;
  const auto cut = [&](tbb::flow_control& control) -> TPiecePointer {
    auto part = std::make_shared<TPiece>();
    try {
      std::optional<std::string> text = stopped ? std::nullopt : pieces.Next(kPieceBytes);
      if (!text) {
        control.stop();
        return nullptr;
      }
      part->text = std::move(*text);
    } catch (const ECatalogueUnreadable&) {
      stopped = true;
      part->failure = std::current_exception();
    }
    return part;
  };

  const auto namePiece = [&](TPiecePointer part) -> TPiecePointer {
    if (part->failure) {
      return part;
    }
    try {
      TCsvReader reader(part->text, false);
      std::vector<TCsvRecord> records;
      try {
        while (reader.Read(records, kPieceBytes)) {
        }
      } catch (const ECsvError& error) {
        part->csvError = error;
      }
      part->rows = reader.Row() - 1;
      TKeyDecisions& known = decisions.local();
      part->outcomes.reserve(records.size());
      for (TCsvRecord& record : records) {
        part->outcomes.push_back(NameRow(*header, std::move(record), known));
      }
    } catch (...) {
      part->failure = std::current_exception();
    }
    return part;
  };

  // Rows are numbered in the piece; here, in order, they get their row in
  // the catalogue.
  const auto handOn = [&](TPiecePointer part) {
    for (TRowOutcome& outcome : part->outcomes) {
      outcome.named.row += row - 1;
      for (const TProblem& problem : outcome.problems) {
        PrintProblem(source, outcome.named.row, problem);
      }
      onRow(std::move(outcome.named));
    }
    if (part->failure) {
      std::rethrow_exception(part->failure);
    }
    if (part->csvError) {
      throw Unreadable(source, row + part->csvError->Row() - 1, part->csvError->what());
    }
    row += part->rows;
  };

  const std::size_t tokens = 2 * static_cast<std::size_t>(tbb::info::default_concurrency());
  tbb::parallel_pipeline(
      tokens,
      tbb::make_filter<void, TPiecePointer>(tbb::filter_mode::serial_in_order, cut) &
          tbb::make_filter<TPiecePointer, TPiecePointer>(tbb::filter_mode::parallel, namePiece) &
          tbb::make_filter<TPiecePointer, void>(tbb::filter_mode::serial_in_order, handOn));
}
