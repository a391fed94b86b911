#pragma once

#include <QIODevice>

// A file open for reading, read through a descriptor at the device's own
// position with pread: the descriptor's offset is never read nor moved, so
// that several processes holding the same open file never read at each
// other's places.
class TPositionedFile : public QIODevice {
 public:
  // Opens for reading at once when `fd` is a regular file; `fd` stays the
  // caller's and is never closed here.
  explicit TPositionedFile(int fd);

  bool isSequential() const override { return false; }
  qint64 size() const override;

 protected:
  qint64 readData(char* data, qint64 most) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  int fd_;
};
