#include "FileRename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

std::optional<TFileId> FileIdOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return TFileId{static_cast<std::uint64_t>(status.st_dev),
                 static_cast<std::uint64_t>(status.st_ino)};
}

std::string RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return {};
  }
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) {
    return std::strerror(error);
  }
  // A file system that cannot rename without replacing: a hard link fails
  // just as surely when the target exists, and the old name then goes.
  if (link(from.c_str(), to.c_str()) != 0) {
    return std::strerror(errno);
  }
  if (unlink(from.c_str()) != 0) {
    const int unlinkError = errno;
    unlink(to.c_str());
    return std::strerror(unlinkError);
  }
  return {};
}
