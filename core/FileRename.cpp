#include "FileRename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::optional<TFileId> FileIdOf(const std::string& path) {
  struct statx status {};
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &status) != 0) {
    return std::nullopt;
  }
  const std::uint64_t birth =
      (status.stx_mask & STATX_BTIME) != 0
          ? static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1000000000U +
                status.stx_btime.tv_nsec
          : 0;
  return TFileId{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, birth};
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) {
    return error;
  }
  // A file system that cannot rename without replacing: a hard link fails
  // just as surely when the target exists, and the old name then goes.
  if (link(from.c_str(), to.c_str()) != 0) {
    return errno;
  }
  if (unlink(from.c_str()) != 0) {
    const int unlinkError = errno;
    unlink(to.c_str());
    return unlinkError;
  }
  return 0;
}
