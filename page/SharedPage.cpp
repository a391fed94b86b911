/*
 * Copies a page's pixels or a text into a memfd that is sealed before its descriptor is handed
 * out. A page is first brought to a format the messages can name, then its rows are packed without
 * padding, and the reply is told the measures by which to read them. Both kinds of content go
 * through the same steps in SealedMemory, whose order the seals depend on: size, map, fill, unmap,
 * seal.
 */
#include "SharedPage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

// The image in one of the formats the messages carry, converted only when
// it is in none of them.
QImage InCarriedFormat(const QImage& image, TPixelFormat& format) {
  switch (image.format()) {
    // Returning the image as it is copies no pixels, as QImage shares them.
    case QImage::Format_RGB888:
      format = TPixelFormat::Rgb888;
      return image;
    case QImage::Format_RGB32:
      format = TPixelFormat::Rgb32;
      return image;
    case QImage::Format_ARGB32:
      format = TPixelFormat::Argb32;
      return image;
    case QImage::Format_Grayscale8:
      format = TPixelFormat::Grayscale8;
      return image;
    default:
      break;
  }
  // Grey is looked for in the pixels themselves, so a palette or bitonal image that holds just
  // greys takes one byte a pixel; one with an alpha channel is kept out, since Grayscale8 would
  // lose it.
  if (image.allGray() && !image.hasAlphaChannel()) {
    format = TPixelFormat::Grayscale8;
    return image.convertToFormat(QImage::Format_Grayscale8);
  }
  format = image.hasAlphaChannel() ? TPixelFormat::Argb32 : TPixelFormat::Rgb32;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                       : QImage::Format_RGB32);
}

// A memfd of `size` bytes that `fill` writes, sealed against shrinking,
// growing and writing; an invalid descriptor when the memory cannot be had.
TUniqueFd SealedMemory(const char* name, std::size_t size,
                       const std::function<void(unsigned char*)>& fill) {
  // Without MFD_ALLOW_SEALING the seals below would be refused.
  TUniqueFd memory(memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (!memory.Valid() || ftruncate(memory.Get(), static_cast<off_t>(size)) != 0) {
    return {};
  }
  void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, memory.Get(), 0);
  if (address == MAP_FAILED) {
    return {};
  }
  fill(static_cast<unsigned char*>(address));
  // Must come before the seals: the kernel refuses F_SEAL_WRITE while a writable shared mapping is
  // left.
  munmap(address, size);
  // F_SEAL_SEAL closes the set, so that no further seal can be added by whoever holds the
  // descriptor.
  if (fcntl(memory.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) !=
      0) {
    return {};
  }
  return memory;
}

}  // namespace

TUniqueFd SharePage(const QImage& image, TDrawnReply& reply) {
  const QImage page = InCarriedFormat(image, reply.format);
  // Null for a null image and for a conversion that failed; the reply's format may be set by then,
  // its size is not.
  if (page.isNull()) {
    return {};
  }
  const auto stride = static_cast<std::size_t>(page.width()) *
                      static_cast<std::size_t>(BytesPerPixel(reply.format));
  TUniqueFd memory = SealedMemory(
      "quillory-page", stride * static_cast<std::size_t>(page.height()), [&](unsigned char* rows) {
        for (int y = 0; y < page.height(); ++y) {
          // Row by row, since QImage pads its lines to 4 bytes: an Rgb888 row 5 pixels wide is 15
          // bytes here and 16 there.
          std::memcpy(rows + stride * static_cast<std::size_t>(y), page.constScanLine(y), stride);
        }
      });
  if (!memory.Valid()) {
    return {};
  }
  reply.width = page.width();
  reply.height = page.height();
  reply.stride = static_cast<std::int32_t>(stride);
  return memory;
}

std::optional<TUniqueFd> ShareText(const std::string& text, std::uint32_t& textBytes) {
  textBytes = static_cast<std::uint32_t>(text.size());
  // mmap refuses a length of 0, so empty text must not reach SealedMemory; the empty descriptor
  // tells it from the nullopt of a failure.
  if (text.empty()) {
    return TUniqueFd();
  }
  TUniqueFd memory = SealedMemory("quillory-text", text.size(), [&](unsigned char* bytes) {
    std::memcpy(bytes, text.data(), text.size());
  });
  if (!memory.Valid()) {
    return std::nullopt;
  }
  return memory;
}
