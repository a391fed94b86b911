/*
 * Turns a folder of scans into catalogue rows. ProposeFolder first learns from an existing output
 * which files have rows, then hands the rest to a TFolderRun, which works inside the application's
 * event loop. There, each scan that opens gets a page client, whose answer or failure becomes a
 * row. Rows wait in memory until those before them are written, so the output keeps the folder's
 * order whichever client ends first. Header, Row and RowsDone must agree on the columns, or a
 * stopped run could not be resumed.
 */
#include "ProposeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CsvReader.h"
#include "Output.h"
#include "PageClient.h"
#include "PageProblemText.h"
#include "PageProgram.h"
#include "ProposalNotes.h"
#include "ReadFolder.h"
#include "ReadOnlyScan.h"
#include "ScanFiles.h"
#include "ScanProposal.h"

namespace {

std::vector<std::string> Header() {
  std::vector<std::string> header;
  for (const THeaderColumn column : CatalogueColumns()) {
    header.emplace_back(ColumnName(column));
  }
  header.insert(header.end(), kProposalNotes.begin(), kProposalNotes.end());
  return header;
}

// The row of the scan `file` (as the catalogue names it): the book
// proposed, or its file and the problem alone.
std::vector<std::string> Row(const std::string& file, const TScanProposal& scan) {
  std::vector<std::string> cells;
  for (const THeaderColumn column : CatalogueColumns()) {
    if (column == THeaderColumn(TColumn::Problem)) {
      cells.push_back(scan.problem ? ProposalProblemText(*scan.problem, InEnglish) : "");
    } else if (scan.problem && column != THeaderColumn(TColumn::File)) {
      cells.emplace_back();
    } else {
      cells.push_back(CatalogueCell(column, file, scan.proposal.book));
      // Text a spreadsheet would run as a formula is no book's, whatever a
      // scan prints: the cell is left for the user to fill.
      if (column != THeaderColumn(TColumn::File) && !cells.back().empty() &&
          std::string_view("=+-@").find(cells.back().front()) != std::string_view::npos) {
        // A title read as "-5 degrees" leaves an empty cell. The file column is exempt, since it
        // must still name the scan.
        cells.back().clear();
      }
    }
  }
  if (scan.problem) {
    // Empty notes keep the row as wide as the header; RowsDone refuses a catalogue with a row of
    // another width.
    cells.resize(cells.size() + kProposalNotes.size());
  } else {
    const std::vector<std::string> notes = ProposalNoteCells(scan.proposal);
    cells.insert(cells.end(), notes.begin(), notes.end());
  }
  return cells;
}

// The scans of a folder read, a page program each, `most` at once; the rows
// written in the folder's order as those before them are done.
class TFolderRun : public QObject {
 public:
  struct TScan {
    std::string path;  // to open
    std::string file;  // as the catalogue names it
  };

  TFolderRun(std::vector<TScan> scans, std::FILE* out, int most)
      : scans_(std::move(scans)),
        rows_(scans_.size()),
        out_(out),
        most_(most),
        progress_(isatty(STDERR_FILENO) == 1) {}

  // Starts the first scans; the application quits once all are written.
  void Start() {
    Progress();
    // WriteDone follows even when no client was started: scans that fail to open have their rows
    // already, and an empty list has to end the run at once.
    StartMore();
    WriteDone();
  }

  bool AllProposed() const { return allProposed_; }
  bool Written() const { return written_; }

 private:
  void StartMore() {
    // A scan that cannot be opened fills its row without raising `running_`, so the loop goes
    // straight on to the next one and failures take up no place among the `most_`.
    while (running_ < most_ && next_ < scans_.size()) {
      StartScan(next_++);
    }
  }

  void StartScan(std::size_t index) {
    const TScan& scan = scans_[index];
    auto opened = OpenScanForReading(scan.path);
    if (auto* problem = std::get_if<TPageProblem>(&opened)) {
      rows_[index] = Row(scan.file, FailedScan(*problem));
      return;
    }
    auto file = std::make_shared<const TUniqueFd>(std::get<TUniqueFd>(std::move(opened)));
    // The kind is found from the descriptor already open, the same one handed to the client below,
    // so both concern one file even if the path changes meanwhile.
    const TScanKind kind = ScanKindOfOpenFile(file->Get(), scan.path);
    if (kind == TScanKind::None) {
      rows_[index] = Row(scan.file, FailedScan({TPageProblemKind::NotAScan, 0, 0}));
      return;
    }
    ++running_;
    auto* client = new TPageClient(PageProgram(), TPageClient::TWork::ReadBook, this);
    connect(client, &TPageClient::BookRead, this,
            [this, index, client](const TBookPages& book, int pages) {
              Finish(index, client,
                     ProposeScan(book, pages, TPageClient::kBookFirstPages,
                                 TPageClient::kBookLastPages));
            });
    connect(client, &TPageClient::Failed, this,
            [this, index, client](const TPageProblem& problem, int) {
              Finish(index, client, FailedScan(problem));
            });
    client->Ask(
        TOpenScan{file, 1, kind, std::make_shared<const TUniqueFd>(OpenFolderOf(scan.path))}, 0, 0,
        {}, kBookOcrLanguages);
  }

  void Finish(std::size_t index, TPageClient* client, const TScanProposal& scan) {
    // Cuts both connections, so that a second signal from this client cannot lower `running_`
    // twice. The client is deleted later because this runs inside its own signal.
    client->disconnect(this);
    client->deleteLater();
    --running_;
    rows_[index] = Row(scans_[index].file, scan);
    StartMore();
    WriteDone();
  }

  void WriteDone() {
    // Stops at the first row not yet done. With rows 0 and 2 done and 1 running, only row 0 is
    // written; when 1 ends, 1 and 2 follow together. Each row is flushed, so a stopped run keeps
    // those written before.
    while (written_ && toWrite_ < rows_.size() && rows_[toWrite_]) {
      const std::vector<std::string>& row = *rows_[toWrite_];
      allProposed_ = allProposed_ && row[ProblemColumn()].empty();
      const std::string line = CsvLine(row) + '\n';
      written_ =
          std::fwrite(line.data(), 1, line.size(), out_) == line.size() && std::fflush(out_) == 0;
      rows_[toWrite_].reset();
      ++toWrite_;
      Progress();
    }
    // A failed write ends the run early. The exit code is 0 even then: ProposeFolder learns of the
    // failure from Written().
    if (toWrite_ == rows_.size() || !written_) {
      if (progress_) {
        std::fputs("\n", stderr);
      }
      QCoreApplication::exit(0);
    }
  }

  static std::size_t ProblemColumn() {
    const std::vector<THeaderColumn> columns = CatalogueColumns();
    return static_cast<std::size_t>(
        std::find(columns.begin(), columns.end(), THeaderColumn(TColumn::Problem)) -
        columns.begin());
  }

  void Progress() const {
    if (progress_) {
      std::fprintf(stderr, "\rquillory: %zu of %zu scans proposed", toWrite_, rows_.size());
      std::fflush(stderr);
    }
  }

  std::vector<TScan> scans_;
  // A row is empty until its scan is done, and again once written, which frees its text. Rows
  // before `toWrite_` are written; scans from `next_` on are not started.
  std::vector<std::optional<std::vector<std::string>>> rows_;
  std::FILE* out_;
  int most_;
  bool progress_;
  std::size_t next_ = 0;
  std::size_t toWrite_ = 0;
  int running_ = 0;
  // Stays true over no rows, so a run with nothing left to read ends with status 0.
  bool allProposed_ = true;
  bool written_ = true;
};

// The files a catalogue already holds rows of, having cut a last row that
// a stopped run left unfinished; nothing when it is no catalogue this mode
// writes.
std::optional<std::set<std::string>> RowsDone(const std::string& path) {
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> done;
  if (text.empty()) {
    // A missing file reads as empty text too. Returning here keeps it away from resize_file, which
    // fails on a file that does not exist.
    return done;
  }
  const std::size_t end = text.rfind('\n');
  // Keeps whole lines only: "a,b\nc,d" has its last newline at 3 and is cut to the 4 bytes
  // "a,b\n". Text without a newline becomes empty and then fails the header check.
  text.resize(end == std::string::npos ? 0 : end + 1);
  std::vector<TCsvRecord> records;
  try {
    records = ReadCsv(text);
  } catch (const ECsvError&) {
    return std::nullopt;
  }
  if (records.empty() || records.front().cells != Header()) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (records[i].cells.size() != records.front().cells.size()) {
      return std::nullopt;
    }
    done.insert(records[i].cells.front());
  }
  std::error_code error;
  // The file is cut only after every check has passed, so a refused one stays untouched. It was
  // read in binary, so the text's size is the size in bytes.
  std::filesystem::resize_file(path, text.size(), error);
  if (error) {
    return std::nullopt;
  }
  return done;
}

// The folder a catalogue written to `out` names its files from.
std::filesystem::path CatalogueFolder(const QString& output) {
  if (!output.isEmpty()) {
    return std::filesystem::absolute(output.toStdString()).lexically_normal().parent_path();
  }
  // Standard output redirected to a regular file is found through its link in /proc. For a pipe or
  // a terminal, or when the link cannot be read, the current folder serves.
  struct stat status {};
  std::error_code error;
  if (fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode)) {
    const std::filesystem::path written = std::filesystem::read_symlink("/proc/self/fd/1", error);
    if (!error && written.is_absolute()) {
      return written.parent_path();
    }
  }
  return std::filesystem::current_path(error);
}

}  // namespace

int ProposeFolder(const QString& folder, const QString& output) {
  const std::string from = folder.toStdString();
  std::error_code error;
  if (!std::filesystem::is_directory(from, error)) {
    std::fprintf(stderr, "quillory: %s is no folder\n", qPrintable(folder));
    return 2;
  }
  std::set<std::string> done;
  bool header = true;
  std::FILE* out = stdout;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, std::fclose);
  if (!output.isEmpty()) {
    // Must come before the file is opened for appending: it may cut an unfinished last row, and
    // new rows have to start on a line of their own.
    const std::optional<std::set<std::string>> rows = RowsDone(output.toStdString());
    if (!rows) {
      std::fprintf(stderr, "quillory: %s is no catalogue of proposals, and is left as it is\n",
                   qPrintable(output));
      return 2;
    }
    done = *rows;
    // Asked before fopen, which creates a missing file. A new or empty file needs the header; one
    // with rows has it already, as RowsDone has checked.
    header = !std::filesystem::exists(output.toStdString(), error) ||
             std::filesystem::file_size(output.toStdString(), error) == 0;
    file.reset(std::fopen(output.toLocal8Bit().constData(), "ab"));
    if (!file) {
      std::fprintf(stderr, "quillory: %s cannot be written\n", qPrintable(output));
      return 2;
    }
    out = file.get();
  }
  const std::filesystem::path catalogue = CatalogueFolder(output);
  std::vector<TFolderRun::TScan> scans;
  for (const std::string& path : ScansInFolder(from)) {
    // The name must be formed just as in earlier runs, since it is compared as text with the rows
    // done. From a catalogue in /a/out, the scan /a/in/x.pdf is "../in/x.pdf".
    const std::string name = std::filesystem::absolute(path)
                                 .lexically_normal()
                                 .lexically_relative(catalogue)
                                 .generic_string();
    if (done.count(name) == 0) {
      scans.push_back({path, name});
    }
  }
  if (header && std::fputs((CsvLine(Header()) + '\n').c_str(), out) < 0) {
    return 2;
  }
  std::fflush(out);
  // At least one, because with a bound of 0 StartMore would start nothing and the event loop would
  // never end.
  TFolderRun run(std::move(scans), out, std::max(QThread::idealThreadCount(), 1));
  // Started from within the event loop: QCoreApplication::exit does nothing before exec, and a run
  // without scans asks to exit straight away.
  QTimer::singleShot(0, &run, [&run] { run.Start(); });
  if (QCoreApplication::exec() != 0 || !run.Written()) {
    std::fprintf(stderr, "quillory: the catalogue cannot be written\n");
    return 2;
  }
  return run.AllProposed() ? 0 : 1;
}
