/*
 * Works through the wanted scans without further calls: Want prunes what is kept and calls
 * ReadNext, which starts on the first scan lacking a book, and Finish stores the result, emits
 * Read and calls ReadNext again. A failure is stored like a book, so that scan is not tried again
 * while it stays wanted. While reading_ is set, ReadNext starts nothing.
 */
#include "BookReader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

#include "OcrData.h"
#include "PageClient.h"
#include "ScanOpening.h"

TBookReader::TBookReader(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {}

void TBookReader::Want(const std::vector<TScan>& scans) {
  const auto wanted = [&scans](const TFileId& file, const std::string& path) {
    return std::any_of(scans.begin(), scans.end(),
                       [&](const TScan& scan) { return scan.file == file && scan.path == path; });
  };
  // A book kept for the same file under another path is dropped too, and read again.
  std::erase_if(books_, [&](const auto& kept) { return !wanted(kept.first, kept.second.path); });
  wanted_ = scans;
  if (reading_ && !wanted(reading_->file, reading_->path)) {
    Drop();
  }
  ReadNext();
}

const TBookReader::TBook* TBookReader::Book(const TFileId& file) const {
  const auto book = books_.find(file);
  // The pointer stays valid as other books are added, but not once Want forgets this one.
  return book != books_.end() ? &book->second.book : nullptr;
}

std::optional<pid_t> TBookReader::ProcessId() const {
  return client_ != nullptr ? client_->ProcessId() : std::nullopt;
}

void TBookReader::ReadNext() {
  if (reading_) {
    return;
  }
  const auto next = std::find_if(wanted_.begin(), wanted_.end(),
                                 [this](const TScan& scan) { return !books_.contains(scan.file); });
  if (next == wanted_.end()) {
    return;
  }
  reading_ = *next;
  auto opened = OpenForPageProgram(next->path, 1);
  if (auto* problem = std::get_if<TPageProblem>(&opened)) {
    // There is no client yet; Finish goes on to the next scan from within this call.
    Finish({FailedScan(*problem), {}});
    return;
  }
  client_ = new TPageClient(program_, TPageClient::TWork::ReadBook, this);
  connect(client_, &TPageClient::BookRead, this, [this](const TBookPages& pages, int count) {
    Finish({ProposeScan(pages, count, TPageClient::kBookFirstPages, TPageClient::kBookLastPages),
            pages});
  });
  connect(client_, &TPageClient::Failed, this, [this](const TPageProblem& problem, int) {
    Finish({FailedScan(problem), {}});
  });
  const TOcrLanguages languages =
      OcrLanguagesIn(kBookOcrLanguages, OcrDataFolder(std::getenv("TESSDATA_PREFIX")));
  client_->Ask(std::get<TOpenScan>(opened), 0, 0, {}, languages.present);
}

void TBookReader::Finish(TBook book) {
  // Copied first, because Drop empties reading_.
  const TScan scan = *reading_;
  Drop();
  books_.insert_or_assign(scan.file, TKept{scan.path, std::move(book)});
  const TFileId file = scan.file;
  emit Read(file);
  // A slot of Read may have called Want and started the next reading already; this then does
  // nothing.
  ReadNext();
}

void TBookReader::Drop() {
  reading_.reset();
  if (client_ != nullptr) {
    // Its page program is ended at once; the client goes once the event
    // it may be answering is done with.
    client_->Forget();
    // A late signal would otherwise reach Finish with reading_ empty or set to another scan.
    client_->disconnect(this);
    client_->deleteLater();
    client_ = nullptr;
  }
}
