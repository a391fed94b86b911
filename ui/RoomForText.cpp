#include "ui/RoomForText.h"

#include <sys/mman.h>

#include <limits>
#include <new>

#include "ui/TextShaping.h"

void EnsureRoomForText(std::size_t characters, std::size_t bytesPerCharacter) {
  // A text that is not huge is laid out in a few megabytes at most.
  if (characters <= static_cast<std::size_t>(kHugeText)) {
    return;
  }
  if (characters > std::numeric_limits<std::size_t>::max() / bytesPerCharacter) {
    throw std::bad_alloc();
  }
  // The pages are never touched, so the reservation costs no memory; it only
  // asks the system whether the address space and commit are there.
  const std::size_t bytes = characters * bytesPerCharacter;
  void* reserved = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) {
    throw std::bad_alloc();
  }
  munmap(reserved, bytes);
}
