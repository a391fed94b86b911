/*
 * Serves QIODevice reads by pread at pos(), from a descriptor that must be a regular file, or the
 * device stays closed.
 */
#include "PositionedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TPositionedFile::TPositionedFile(int fd) : fd_(fd) {
  struct stat status {};
  if (fd_ >= 0 && fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
}

// Asked afresh each time, so a file that grows shows its new size.
qint64 TPositionedFile::size() const {
  struct stat status {};
  return isOpen() && fstat(fd_, &status) == 0 ? static_cast<qint64>(status.st_size) : 0;
}

qint64 TPositionedFile::readData(char* data, qint64 most) {
  for (;;) {
    const ssize_t read = pread(fd_, data, static_cast<std::size_t>(most), pos());
    if (read >= 0) {
      return read;
    }
    // A signal before any byte arrived only repeats the read.
    if (errno != EINTR) {
      return -1;
    }
  }
}

qint64 TPositionedFile::writeData(const char*, qint64) {
  return -1;
}
