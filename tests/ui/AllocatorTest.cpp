// The program's allocator is jemalloc with the setting the program gives it:
// a setting the allocator never sees (as when its object is left out of the
// link) leaves huge blocks on small pages without any other sign.

#include <gtest/gtest.h>
#include <jemalloc/jemalloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ui/FreeMemory.h"

namespace {

std::string Option(const char* name) {
  const char* value = nullptr;
  std::size_t size = sizeof(value);
  EXPECT_EQ(mallctl(name, static_cast<void*>(&value), &size, nullptr, 0), 0) << name;
  return value != nullptr ? value : "";
}

// The flags the kernel lists for the mapping that holds `address`, as
// /proc/self/smaps shows them ("hg" marks a mapping advised onto huge pages).
std::string MappingFlags(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-' &&
        line.find(':') > line.find(' ')) {
      inside = start <= at && at < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line;
    }
  }
  return "no mapping";
}

TEST(AllocatorTest, TheProgramsSettingIsInEffect) {
  EXPECT_EQ(Option("opt.thp"), "default");
  unsigned arenas = 0;
  std::size_t size = sizeof(arenas);
  ASSERT_EQ(mallctl("opt.narenas", &arenas, &size, nullptr, 0), 0);
  EXPECT_EQ(arenas, 1u);
  bool retain = true;
  size = sizeof(retain);
  ASSERT_EQ(mallctl("opt.retain", &retain, &size, nullptr, 0), 0);
  EXPECT_FALSE(retain);
  // The setting comes from the program, not from the environment.
  EXPECT_EQ(std::getenv("MALLOC_CONF"), nullptr);
}

TEST(AllocatorTest, HugeBlocksAloneAreAdvisedOntoHugePages) {
  for (const std::size_t megabytes : {8, 64, 300}) {
    const std::unique_ptr<char, decltype(&std::free)> block(
        static_cast<char*>(std::malloc(megabytes << 20)), &std::free);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(MappingFlags(block.get()).find(" hg"), std::string::npos)
        << megabytes << " MiB: " << MappingFlags(block.get());
  }
  const std::unique_ptr<char, decltype(&std::free)> small(static_cast<char*>(std::malloc(4096)),
                                                          &std::free);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(MappingFlags(small.get()).find(" hg"), std::string::npos) << MappingFlags(small.get());
}

// The pages jemalloc holds freed but not yet given back, over every arena.
std::size_t FreedPagesHeld() {
  std::uint64_t epoch = 1;
  std::size_t size = sizeof(epoch);
  EXPECT_EQ(mallctl("epoch", &epoch, &size, &epoch, size), 0);
  std::size_t pages = 0;
  size = sizeof(pages);
  EXPECT_EQ(mallctl("stats.arenas.4096.pdirty", &pages, &size, nullptr, 0), 0);
  return pages;
}

TEST(AllocatorTest, FreedMemoryGoesBackWhenAsked) {
  // Below the size of a huge block, which is given back as it is freed.
  char* block = static_cast<char*>(std::malloc(std::size_t{4} << 20));
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, std::size_t{4} << 20);
  // Keeps the compiler from leaving out the block.
  asm volatile("" : : "r"(block) : "memory");
  std::free(block);
  EXPECT_GT(FreedPagesHeld(), 0u);
  GiveBackFreeMemory();
  EXPECT_EQ(FreedPagesHeld(), 0u);
}

}  // namespace
