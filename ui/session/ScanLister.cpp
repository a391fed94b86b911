#include "ScanLister.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "LocalPath.h"
#include "ScanFiles.h"

namespace {

// A batch goes to the window once it holds this many findings, or once
// this long has passed since the last one went.
constexpr std::size_t kBatchSize = 64;
constexpr std::chrono::milliseconds kBatchTime{50};

}  // namespace

// What the lister and its thread share: the thread hands findings on only
// while the lister has not ended.
struct TScanLister::TShared {
  std::mutex mutex;
  QObject* context = nullptr;
  std::atomic<bool> stop = false;
  std::function<void(std::vector<TListing>&&)> found;
  std::function<void(const QString&)> done;

  // Hands `batch` on to the window's thread, then, when `last`, the end;
  // false once the lister has ended.
  static bool Send(const std::shared_ptr<TShared>& shared, std::vector<TListing>&& batch,
                   const QString* lastFolder) {
    const std::lock_guard lock(shared->mutex);
    if (shared->context == nullptr) {
      return false;
    }
    QMetaObject::invokeMethod(
        shared->context,
        [shared, batch = std::move(batch), end = lastFolder != nullptr,
         folder = lastFolder != nullptr ? *lastFolder : QString()]() mutable {
          // On the window's thread, where the lister ends: no lock needed.
          if (shared->context == nullptr) {
            return;
          }
          if (!batch.empty()) {
            shared->found(std::move(batch));
          }
          if (end && shared->context != nullptr) {
            shared->done(folder);
          }
        },
        Qt::QueuedConnection);
    return true;
  }

  static void Run(const std::shared_ptr<TShared>& shared, const QStringList& paths) {
    std::vector<TListing> batch;
    auto sentAt = std::chrono::steady_clock::now();
    const auto add = [&](TListing&& listing) {
      batch.push_back(std::move(listing));
      const auto now = std::chrono::steady_clock::now();
      if (batch.size() < kBatchSize && now - sentAt < kBatchTime) {
        return true;
      }
      sentAt = now;
      return Send(shared, std::exchange(batch, {}), nullptr);
    };
    QString lastFolder;
    for (const QString& given : paths) {
      const QFileInfo file(given);
      const std::string path = LocalPath(file.absoluteFilePath());
      struct stat status {};
      if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        lastFolder = file.absoluteFilePath();
        bool any = false;
        for (const std::string& scan : FilesInFolder(path)) {
          if (shared->stop) {
            return;
          }
          if (ScanKindOfFile(scan) == TScanKind::None) {
            continue;
          }
          // A file gone since the folder was read is simply not there.
          TExaminedScan examined = ExamineScan(scan);
          if (auto* entry = std::get_if<TScanEntry>(&examined.scan)) {
            any = true;
            if (!add({TListing::TKind::Scan, given, std::move(*entry)})) {
              return;
            }
          }
        }
        if (!any && !add({TListing::TKind::NoScanInFolder, given, {}})) {
          return;
        }
        continue;
      }
      lastFolder = file.absolutePath();
      TExaminedScan examined = ExamineScan(path);
      TListing listing{TListing::TKind::Scan, given, {}};
      if (auto* entry = std::get_if<TScanEntry>(&examined.scan)) {
        listing.scan = std::move(*entry);
      } else {
        listing.kind = std::get<TScanList::TAdded>(examined.scan) == TScanList::TAdded::NotAFile
                           ? TListing::TKind::NotAFile
                           : TListing::TKind::Missing;
      }
      if (shared->stop || !add(std::move(listing))) {
        return;
      }
    }
    Send(shared, std::move(batch), &lastFolder);
  }
};

TScanLister::TScanLister(const QStringList& paths, QObject* context,
                         std::function<void(std::vector<TListing>&&)> found,
                         std::function<void(const QString& lastFolder)> done)
    : shared_(std::make_shared<TShared>()) {
  shared_->context = context;
  shared_->found = std::move(found);
  shared_->done = std::move(done);
  std::thread([shared = shared_, paths] { TShared::Run(shared, paths); }).detach();
}

TScanLister::~TScanLister() {
  shared_->stop = true;
  const std::lock_guard lock(shared_->mutex);
  shared_->context = nullptr;
}
