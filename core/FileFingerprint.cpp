/*
 * Opens a regular file and hashes it with XXH3, either its two ends along with its size and time
 * of change, or its whole content. Both ways start from the same opening step, which checks the
 * open descriptor and not the path, so the status and the bytes belong to one file even if the
 * path is replaced meanwhile. Any failure gives nothing, not a partial result.
 */
#include "FileFingerprint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "UniqueFd.h"

namespace {

constexpr std::size_t kEndBytes = 64 * 1024;

// Reads `count` bytes at `offset` whole, or says it could not.
bool ReadAt(int fd, char* into, std::size_t count, off_t offset) {
  // `pread` may return fewer bytes than asked, so the loop goes on from where it stopped. A count
  // of 0 succeeds without reading, as for the tail of a file of at most 64 KiB.
  while (count > 0) {
    const ssize_t got = pread(fd, into, count, offset);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // 0 is the end of the file: it has become shorter than its status said, and the unread part of
    // the buffer must not be hashed.
    if (got <= 0) {
      return false;
    }
    into += got;
    offset += got;
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

// The regular file at `path`, opened for reading with its status; nothing
// open for a link, anything else, or what cannot be opened.
TUniqueFd OpenRegularFile(const std::string& path, struct stat& status) {
  // `O_NONBLOCK` keeps the opening of a named pipe without a writer from waiting; `O_NOFOLLOW`
  // makes it fail on a link.
  TUniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Valid() && (fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
    fd.Reset();
  }
  return fd;
}

}  // namespace

std::optional<TFileFingerprint> FingerprintOf(const std::string& path) {
  struct stat status {};
  const TUniqueFd fd = OpenRegularFile(path, status);
  if (!fd.Valid()) {
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // The first 64 KiB and, of what follows, the last 64 KiB.
  const std::size_t head = size < kEndBytes ? static_cast<std::size_t>(size) : kEndBytes;
  // The two parts never overlap. 100 KiB give a head of 64 and a tail of 36, read at offset 64
  // KiB; 1 MiB gives a tail of 64 KiB read at 960 KiB.
  const std::uint64_t rest = size - head;
  const std::size_t tail = rest < kEndBytes ? static_cast<std::size_t>(rest) : kEndBytes;
  std::vector<char> bytes(head + tail);
  if (!ReadAt(fd.Get(), bytes.data(), head, 0) ||
      !ReadAt(fd.Get(), bytes.data() + head, tail, static_cast<off_t>(size - tail))) {
    return std::nullopt;
  }
  const std::uint64_t modified = static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 1000000000U +
                                 static_cast<std::uint64_t>(status.st_mtim.tv_nsec);
  return TFileFingerprint{size, modified, XXH3_64bits(bytes.data(), bytes.size())};
}

std::optional<std::uint64_t> ContentHashOf(const std::string& path) {
  struct stat status {};
  const TUniqueFd fd = OpenRegularFile(path, status);
  if (!fd.Valid()) {
    return std::nullopt;
  }
  // The deleter frees the state on every return below.
  const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(),
                                                                              XXH3_freeState);
  if (!state || XXH3_64bits_reset(state.get()) != XXH_OK) {
    return std::nullopt;
  }
  std::vector<char> buffer(1 << 20);
  while (true) {
    const ssize_t got = read(fd.Get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    // An empty file gets here on the first read and has the hash of no bytes, which is a result
    // and not a failure.
    if (got == 0) {
      return XXH3_64bits_digest(state.get());
    }
    XXH3_64bits_update(state.get(), buffer.data(), static_cast<std::size_t>(got));
  }
}
