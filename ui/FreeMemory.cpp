#include "ui/FreeMemory.h"

#include <malloc.h>

#include <cstddef>

// jemalloc's control, present when the program is linked with jemalloc in
// place of the C library's allocator.
extern "C" int mallctl(const char* name, void* old, std::size_t* oldSize, void* value,
                       std::size_t size) __attribute__((weak));

void GiveBackFreeMemory() {
  if (mallctl != nullptr) {
    // 4096 stands for every arena.
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
  } else {
    malloc_trim(0);
  }
}
