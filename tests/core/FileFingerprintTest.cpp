/*
 * Writes a 200 KiB file into a scratch folder, takes its fingerprint, then changes the file in one
 * way at a time and compares the new fingerprint with the first. The time of change is put back
 * after every rewrite, so a difference can come only from the size or the bytes read. A missing
 * path, a folder and a symbolic link must give no fingerprint at all.
 */
#include "FileFingerprint.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, and what
  // follows sees the whole file.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The content is known by its size, its time of change, and its first and
// last 64 KiB; what lies between is not read.
TEST(FileFingerprintTest, TellsContentByItsEndsSizeAndTimeOfChange) {
  // The process id keeps test runs at the same moment out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("fingerprint-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "scan.djvu";
  std::string bytes(200 * 1024, 'x');
  Write(file, bytes);
  const TFileFingerprint first = FingerprintOf(file.string()).value();
  EXPECT_EQ(first.size, bytes.size());
  // Must follow each Write, which sets a new time. The fingerprint holds nanoseconds, split here
  // into seconds and the rest: 5000000007 becomes 5 and 7. UTIME_OMIT leaves the time of access as
  // it is.
  const auto sameTime = [&] {
    const timespec times[2] = {{0, UTIME_OMIT},
                               {static_cast<time_t>(first.modified / 1000000000U),
                                static_cast<long>(first.modified % 1000000000U)}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  };
  const struct {
    const char* what;
    // The middle offset, 102400, lies past the first 65536 bytes and before 139264, where the last
    // 64 KiB begin.
    std::size_t at;
    bool seen;
  } cases[] = {
      {"a byte in the first 64 KiB", 10, true},
      {"a byte in the middle", 100 * 1024, false},
      {"a byte in the last 64 KiB", 200 * 1024 - 10, true},
  };
  for (const auto& c : cases) {
    std::string changed = bytes;
    changed[c.at] = 'y';
    Write(file, changed);
    sameTime();
    EXPECT_EQ(FingerprintOf(file.string()) != first, c.seen) << c.what;
  }
  Write(file, bytes);
  sameTime();
  EXPECT_EQ(FingerprintOf(file.string()), first);
  Write(file, bytes + "z");
  sameTime();
  EXPECT_NE(FingerprintOf(file.string()), first) << "a byte more";

  const struct {
    const char* what;
    fs::path path;
  } none[] = {{"no file", folder / "missing"}, {"a folder", folder}};
  for (const auto& c : none) {
    EXPECT_EQ(FingerprintOf(c.path.string()), std::nullopt) << c.what;
  }
  fs::create_symlink(file, folder / "link");
  EXPECT_EQ(FingerprintOf((folder / "link").string()), std::nullopt) << "a link is not followed";
  fs::remove_all(folder);
}

}  // namespace
