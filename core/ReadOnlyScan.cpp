#include "ReadOnlyScan.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace {

// The file open on `fd` if it is a regular file with bytes in it, for
// reading blocking again; why not otherwise, as `gone`.
std::variant<TUniqueFd, TPageProblem> ReadableFile(TUniqueFd fd, const TPageProblem& gone) {
  struct stat status {};
  if (fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return gone;
  }
  if (status.st_size == 0) {
    return TPageProblem{TPageProblemKind::FileEmpty, 0, 0, gone.name};
  }
  const int flags = fcntl(fd.Get(), F_GETFL);
  fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::variant<TUniqueFd, TPageProblem> OpenScanForReading(const std::string& path) {
  // Not blocking, so that a FIFO under a scan's name cannot hold the window.
  TUniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.Valid()) {
    return TPageProblem{TPageProblemKind::FileGone, errno, 0};
  }
  return ReadableFile(std::move(fd), TPageProblem{TPageProblemKind::FileGone, 0, 0});
}

TUniqueFd OpenFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  return TUniqueFd(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool PageFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= kMostPageFileName &&
         name.find_first_of(std::string_view("/\n\0", 3)) == std::string_view::npos;
}

std::variant<TUniqueFd, TPageProblem> OpenPageFile(int folder, const std::string& name) {
  if (!PageFileName(name)) {
    return TPageProblem{TPageProblemKind::PageFileRefused, 0, 0, name};
  }
  TUniqueFd fd(
      openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (!fd.Valid()) {
    return TPageProblem{TPageProblemKind::PageFileMissing, errno, 0, name};
  }
  return ReadableFile(std::move(fd), TPageProblem{TPageProblemKind::PageFileMissing, 0, 0, name});
}
