// The program's allocator is jemalloc with the setting the program gives it:
// a setting the allocator never sees (as when its object is left out of the
// link) leaves the program on small pages without any other sign.

#include <gtest/gtest.h>
#include <jemalloc/jemalloc.h>

#include <cstdlib>
#include <string>

namespace {

std::string Option(const char* name) {
  const char* value = nullptr;
  std::size_t size = sizeof(value);
  EXPECT_EQ(mallctl(name, static_cast<void*>(&value), &size, nullptr, 0), 0) << name;
  return value != nullptr ? value : "";
}

TEST(AllocatorTest, TheProgramsSettingBacksMemoryWithHugePages) {
  EXPECT_EQ(Option("opt.thp"), "always");
  EXPECT_EQ(Option("opt.metadata_thp"), "auto");
  unsigned arenas = 0;
  std::size_t size = sizeof(arenas);
  ASSERT_EQ(mallctl("opt.narenas", &arenas, &size, nullptr, 0), 0);
  EXPECT_EQ(arenas, 1u);
  // The setting comes from the program, not from the environment.
  EXPECT_EQ(std::getenv("MALLOC_CONF"), nullptr);
}

}  // namespace
