// The program allocates through jemalloc, linked in place of the C library's
// allocator. A text pasted by accident makes Qt allocate and clear blocks of
// hundreds of megabytes on every change of the field that holds it, and with
// small pages half of that time goes to faulting each page in. Such blocks
// are put on transparent huge pages, where the system leaves them to each
// program; everything else stays on small pages, so that the window costs no
// more memory at start than it must.

#include <jemalloc/jemalloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <string>

// Read by jemalloc as it starts, before anything is allocated. One arena
// serves every thread: the window does its work on one. Blocks of the
// oversize threshold (8 MiB) and more come from an arena of their own. Freed
// memory is unmapped, not kept as address space for reuse: what jemalloc kept
// of the block allocated below, before the hooks are in, would serve later
// blocks on small pages.
extern "C" const char* malloc_conf;
const char* malloc_conf = "narenas:1,retain:false";

namespace {

// jemalloc hands each hook the hooks it was installed with, which carry the
// allocator's own hooks beside them.
struct THugePageHooks {
  extent_hooks_t hooks;
  extent_hooks_t* standard;
};

void* AllocateOnHugePages(extent_hooks_t* hooks, void* address, std::size_t size,
                          std::size_t alignment, bool* zero, bool* commit, unsigned arena) {
  extent_hooks_t* standard = reinterpret_cast<THugePageHooks*>(hooks)->standard;
  void* block = standard->alloc(standard, address, size, alignment, zero, commit, arena);
  if (block != nullptr) {
    // Only a hint: where the system gives no huge pages the block stays on
    // small ones.
    madvise(block, size, MADV_HUGEPAGE);
  }
  return block;
}

// Puts the hooks on the arena that `block` came from.
void InstallOnArenaOf(void* block) {
  unsigned arena = 0;
  std::size_t size = sizeof(arena);
  if (mallctl("arenas.lookup", &arena, &size, &block, sizeof(block)) != 0) {
    return;
  }
  const std::string name = "arena." + std::to_string(arena) + ".extent_hooks";
  extent_hooks_t* standard = nullptr;
  size = sizeof(standard);
  if (mallctl(name.c_str(), &standard, &size, nullptr, 0) != 0) {
    return;
  }
  // jemalloc keeps the hooks for as long as the arena lives: the whole run.
  static THugePageHooks hooks{*standard, standard};
  hooks.hooks.alloc = AllocateOnHugePages;
  extent_hooks_t* installed = &hooks.hooks;
  mallctl(name.c_str(), nullptr, nullptr, &installed, sizeof(installed));
}

// jemalloc makes the arena of the oversize blocks at the first such block, so
// one is allocated to find it. It is freed after the hooks are in, so that its
// memory is given back rather than kept for reuse on small pages.
__attribute__((constructor)) void PutHugeBlocksOnHugePages() {
  std::size_t threshold = 0;
  std::size_t size = sizeof(threshold);
  if (mallctl("opt.oversize_threshold", &threshold, &size, nullptr, 0) != 0 || threshold == 0) {
    return;
  }
  void* block = std::malloc(threshold);
  if (block != nullptr) {
    InstallOnArenaOf(block);
    std::free(block);
  }
}

}  // namespace
