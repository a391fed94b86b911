/*
 * Turns the memory that came with a page program's reply into an image or a string. Both functions
 * check its seals and size, map it read-only, copy it out and unmap it, so the result does not
 * depend on the mapping. A step that fails gives a null image or nothing.
 */
#include "PageImage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cstring>

namespace {

QImage::Format QtFormat(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::Rgb888:
      return QImage::Format_RGB888;
    case TPixelFormat::Argb32:
      return QImage::Format_ARGB32;
    case TPixelFormat::Grayscale8:
      return QImage::Format_Grayscale8;
    case TPixelFormat::Rgb32:
      break;
  }
  return QImage::Format_RGB32;
}

// Whether `memory` is sealed and holds `size` bytes at least. Sealed, the
// memory can neither shrink under a mapping, which would fault on reading,
// nor change while it is copied.
bool SealedWith(int memory, std::size_t size) {
  constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_WRITE;
  // Negative for a descriptor that cannot carry seals, such as a pipe, which is then refused.
  const int seals = fcntl(memory, F_GET_SEALS);
  struct stat status {};
  return seals >= 0 && (seals & kSeals) == kSeals && fstat(memory, &status) == 0 &&
         S_ISREG(status.st_mode) && status.st_size >= 0 &&
         static_cast<std::size_t>(status.st_size) >= size;
}

}  // namespace

QImage PageImageOf(const TDrawnReply& reply, int memory) {
  if (memory < 0) {
    return {};
  }
  const auto stride = static_cast<std::size_t>(reply.stride);
  const std::size_t size = stride * static_cast<std::size_t>(reply.height);
  if (!SealedWith(memory, size)) {
    return {};
  }
  // A page of no height gives a size of 0, which mmap refuses, so it ends as a null image.
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, memory, 0);
  if (address == MAP_FAILED) {
    return {};
  }
  QImage page(reply.width, reply.height, QtFormat(reply.format));
  if (!page.isNull()) {
    const auto* rows = static_cast<const unsigned char*>(address);
    const auto row = static_cast<std::size_t>(reply.width) *
                     static_cast<std::size_t>(BytesPerPixel(reply.format));
    // Copied row by row, as the two strides may differ: QImage pads its rows to 4 bytes, so a
    // Format_RGB888 row 5 pixels wide has 15 bytes of pixels but takes 16.
    for (int y = 0; y < reply.height; ++y) {
      std::memcpy(page.scanLine(y), rows + stride * static_cast<std::size_t>(y), row);
    }
  }
  munmap(address, size);
  return page;
}

std::optional<std::string> PageTextOf(std::uint32_t bytes, int memory) {
  const std::size_t size = bytes;
  if (size == 0) {
    // No text must come with no memory; a descriptor beside a count of 0 contradicts the reply.
    return memory < 0 ? std::optional<std::string>(std::string()) : std::nullopt;
  }
  if (memory < 0 || !SealedWith(memory, size)) {
    return std::nullopt;
  }
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, memory, 0);
  if (address == MAP_FAILED) {
    return std::nullopt;
  }
  std::string text(static_cast<const char*>(address), size);
  munmap(address, size);
  return text;
}
