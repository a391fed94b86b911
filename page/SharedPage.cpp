#include "SharedPage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {

// The image in one of the formats the messages carry, converted only when
// it is in none of them.
QImage InCarriedFormat(const QImage& image, TPixelFormat& format) {
  switch (image.format()) {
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
  if (image.allGray() && !image.hasAlphaChannel()) {
    format = TPixelFormat::Grayscale8;
    return image.convertToFormat(QImage::Format_Grayscale8);
  }
  format = image.hasAlphaChannel() ? TPixelFormat::Argb32 : TPixelFormat::Rgb32;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                       : QImage::Format_RGB32);
}

}  // namespace

TUniqueFd SharePage(const QImage& image, TPageReply& reply) {
  const QImage page = InCarriedFormat(image, reply.format);
  if (page.isNull()) {
    return {};
  }
  const auto stride = static_cast<std::size_t>(page.width()) *
                      static_cast<std::size_t>(BytesPerPixel(reply.format));
  const std::size_t size = stride * static_cast<std::size_t>(page.height());
  TUniqueFd memory(memfd_create("quillory-page", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (!memory.Valid() || ftruncate(memory.Get(), static_cast<off_t>(size)) != 0) {
    return {};
  }
  void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, memory.Get(), 0);
  if (address == MAP_FAILED) {
    return {};
  }
  auto* rows = static_cast<unsigned char*>(address);
  for (int y = 0; y < page.height(); ++y) {
    std::memcpy(rows + stride * static_cast<std::size_t>(y), page.constScanLine(y), stride);
  }
  munmap(address, size);
  if (fcntl(memory.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) !=
      0) {
    return {};
  }
  reply.width = page.width();
  reply.height = page.height();
  reply.stride = static_cast<std::int32_t>(stride);
  return memory;
}

TUniqueFd ShareText(const std::string& text, TPageReply& reply, bool& failed) {
  failed = false;
  reply.detail1 = static_cast<std::uint32_t>(text.size());
  if (text.empty()) {
    return {};
  }
  failed = true;
  TUniqueFd memory(memfd_create("quillory-text", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  if (!memory.Valid() || ftruncate(memory.Get(), static_cast<off_t>(text.size())) != 0) {
    return {};
  }
  void* address = mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_SHARED, memory.Get(), 0);
  if (address == MAP_FAILED) {
    return {};
  }
  std::memcpy(address, text.data(), text.size());
  munmap(address, text.size());
  if (fcntl(memory.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) !=
      0) {
    return {};
  }
  failed = false;
  return memory;
}
