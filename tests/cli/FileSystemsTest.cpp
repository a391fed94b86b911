// Undo on the file systems scans live on: a tmpfs, an overlay (a
// container's), a disk mounted again through another device, and an ext4
// that keeps no birth times. Each is made by the test, which needs root to
// mount it, and is skipped with a word where it cannot be made.

#include <sys/mount.h>

#include <optional>

#include "QuilloryNameFixture.h"

namespace {

using namespace quillory_name_test;

// Runs `command` quietly; whether it succeeded.
bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A folder of scans on a file system the test mounts at `disk`, and a
// catalogue beside them that renames them all.
class FileSystemsTest : public QuilloryNameTest {
 protected:
  void SetUp() override {
    QuilloryNameTest::SetUp();
    disk = folder / "disk";
    fs::create_directory(disk);
  }
  void TearDown() override {
    for (auto mount = mounts.rbegin(); mount != mounts.rend(); ++mount) {
      umount2(mount->c_str(), MNT_DETACH);
    }
    for (const std::string& loop : loops) {
      Shell("losetup -d " + Quote(loop));
    }
    QuilloryNameTest::TearDown();
  }

  bool MountAt(const std::string& command, const fs::path& where) {
    if (geteuid() != 0 || !Shell(command)) {
      return false;
    }
    mounts.push_back(where);
    return true;
  }
  bool MountTmpfs() { return MountAt("mount -t tmpfs tmpfs " + Quote(disk.string()), disk); }
  // An ext4 image of its own, made with `options`; its loop device.
  std::optional<std::string> MakeExt4(const std::string& options) {
    image = folder / "disk.ext4";
    if (geteuid() != 0 || !Shell("truncate -s 32M " + Quote(image.string()) + " && mkfs.ext4 -q " +
                                 options + " " + Quote(image.string()))) {
      return std::nullopt;
    }
    return AttachLoop();
  }
  std::optional<std::string> AttachLoop() {
    const std::string list = (folder / "loop").string();
    if (std::system(
            ("losetup -f --show " + Quote(image.string()) + " >" + Quote(list) + " 2>/dev/null")
                .c_str()) != 0) {
      return std::nullopt;
    }
    std::string loop = ReadFile(list);
    loop.erase(loop.find_last_not_of('\n') + 1);
    fs::remove(list);
    loops.push_back(loop);
    return loop;
  }
  bool MountLoop(const std::string& loop) {
    return MountAt("mount " + Quote(loop) + " " + Quote(disk.string()), disk);
  }

  // Scans a.djvu, b.djvu and c.djvu in `where`, with books.csv naming them.
  static void MakeScans(const fs::path& where) {
    fs::create_directories(where / "scans");
    for (const char* name : {"a", "b", "c"}) {
      WriteFile(where / "scans" / (std::string(name) + ".djvu"), std::string("scan ") + name);
    }
    WriteFile(where / "books.csv",
              "file,author1,title\n"
              "scans/a.djvu,Smith J.,Alpha\n"
              "scans/b.djvu,Smith J.,Beta\n"
              "scans/c.djvu,Smith J.,Gamma\n");
  }

  // The scans on the disk, with their bytes.
  std::map<std::string, std::string> Scans() const {
    std::map<std::string, std::string> scans;
    for (const auto& entry : fs::directory_iterator(disk / "scans")) {
      scans[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return scans;
  }

  std::string Apply() {
    const TRun run = Run({"--rename", "--apply", "--journal", "j.journal", "disk/books.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(disk / "scans" / "Smith J. Alpha.djvu"));
    return "j.journal";
  }

  fs::path disk;
  fs::path image;
  std::vector<fs::path> mounts;
  std::vector<std::string> loops;
};

TEST_F(FileSystemsTest, UndoRestoresOnATmpfsAndOnAnOverlay) {
  const struct {
    const char* what;
    bool overlay;
  } cases[] = {{"tmpfs", false}, {"overlay", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.overlay) {
      if (!MountTmpfs()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs root)";
      }
      MakeScans(disk);
    } else {
      // The scans are in the lower layer: the rename copies each up.
      for (const char* layer : {"lower", "upper", "work"}) {
        fs::create_directories(folder / layer);
      }
      MakeScans(folder / "lower");
      if (!MountAt("mount -t overlay overlay -o lowerdir=" + Quote((folder / "lower").string()) +
                       ",upperdir=" + Quote((folder / "upper").string()) +
                       ",workdir=" + Quote((folder / "work").string()) + " " + Quote(disk.string()),
                   disk)) {
        GTEST_SKIP() << "an overlay cannot be mounted here (it needs root)";
      }
    }
    const std::map<std::string, std::string> start = Scans();
    const TRun undone = Run({"--undo", Apply()});
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(CountLines(undone.out, "restored\t"), 3U) << undone.out;
    EXPECT_EQ(Scans(), start);
    fs::remove(folder / "j.journal");
    for (const fs::path& journal : Journals()) {
      fs::remove(journal);
    }
    umount2(disk.c_str(), MNT_DETACH);
    mounts.pop_back();
  }
}

TEST_F(FileSystemsTest, UndoRestoresADiskMountedAgainThroughAnotherDevice) {
  const std::optional<std::string> first = MakeExt4("");
  if (!first || !MountLoop(*first)) {
    GTEST_SKIP() << "no ext4 image can be made and mounted on a loop device here (it needs root)";
  }
  MakeScans(disk);
  const std::map<std::string, std::string> start = Scans();
  const std::string journal = Apply();
  const std::uint64_t before = FileIdOf((disk / "scans").string())->device;
  ASSERT_EQ(umount2(disk.c_str(), 0), 0);
  mounts.pop_back();
  // The first loop device stays, so that the disk comes back through another.
  const std::optional<std::string> second = AttachLoop();
  ASSERT_TRUE(second && MountLoop(*second));
  ASSERT_NE(FileIdOf((disk / "scans").string())->device, before);

  const TRun undone = Run({"--undo", journal});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(CountLines(undone.out, "restored\t"), 3U) << undone.out;
  EXPECT_EQ(Scans(), start);
}

TEST_F(FileSystemsTest, AFileMadeAnewWhereNoBirthTimesAreKeptIsLeftAlone) {
  // 128-byte inodes keep no time of birth.
  const std::optional<std::string> loop = MakeExt4("-I 128");
  if (!loop || !MountLoop(*loop)) {
    GTEST_SKIP() << "no ext4 image can be made and mounted on a loop device here (it needs root)";
  }
  MakeScans(disk);
  const std::string journal = Apply();
  const fs::path renamed = disk / "scans" / "Smith J. Beta.djvu";
  ASSERT_EQ(FileIdOf(renamed.string())->birth, 0U);
  // Deleted and made anew under the same name: ext4 gives it the inode
  // that was freed, so that only its content tells it from the scan.
  const std::uint64_t inode = FileIdOf(renamed.string())->inode;
  fs::remove(renamed);
  WriteFile(renamed, "another book");
  EXPECT_EQ(FileIdOf(renamed.string())->inode, inode);

  const TRun undone = Run({"--undo", journal});
  EXPECT_EQ(undone.status, 1);
  EXPECT_EQ(CountLines(undone.out, "restored\t"), 2U) << undone.out;
  EXPECT_NE(undone.out.find("left alone\t" + renamed.string() + "\t" +
                            (disk / "scans" / "b.djvu").string() +
                            "\tno longer the file that was renamed\n"),
            std::string::npos)
      << undone.out;
  EXPECT_EQ(ReadFile(renamed), "another book");
  EXPECT_FALSE(fs::exists(disk / "scans" / "b.djvu"));
  EXPECT_TRUE(fs::exists(disk / "scans" / "a.djvu"));
}

}  // namespace
