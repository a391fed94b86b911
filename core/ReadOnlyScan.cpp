#include "ReadOnlyScan.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

std::variant<TUniqueFd, TPageProblem> OpenScanForReading(const std::string& path) {
  // Not blocking, so that a FIFO under a scan's name cannot hold the window.
  TUniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.Valid()) {
    return TPageProblem{TPageProblemKind::FileGone, errno, 0};
  }
  struct stat status {};
  if (fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return TPageProblem{TPageProblemKind::FileGone, 0, 0};
  }
  if (status.st_size == 0) {
    return TPageProblem{TPageProblemKind::FileEmpty, 0, 0};
  }
  const int flags = fcntl(fd.Get(), F_GETFL);
  fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}
