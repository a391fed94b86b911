/*
 * Checks how a scan's kind is told, how a folder's scans are ordered and how the list of open
 * scans changes state. The kind test works on bytes and names in memory; the other two make real
 * files in a temporary folder named after the process id, so that test processes running at once
 * do not share one. The list test is one long sequence: its indices and expected states rest on
 * the steps before them, so a step added in the middle can change what follows.
 */
#include "ScanFiles.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScanList.h"

namespace {

TEST(ScanFilesTest, AScanIsToldByItsFirstBytesAndElseByItsName) {
  const struct {
    // A literal given without a length ends at its first zero byte, so the DjVu head is just the
    // eight bytes AT&TFORM. The TIFF heads hold a zero that matters and pass their length, 4, to
    // keep it.
    std::string head;
    const char* name;
    TScanKind kind;
  } cases[] = {
      {"AT&TFORM\0\0\0\x10", "book.pdf", TScanKind::DjVu},
      {"%PDF-1.7\n", "scan", TScanKind::Pdf},
      {std::string("II*\0", 4), "x.bin", TScanKind::Tiff},
      {std::string("MM\0*", 4), "x", TScanKind::Tiff},
      {"\xFF\xD8\xFF\xE0", "photo", TScanKind::Jpeg},
      {"\x89PNG\r\n\x1A\n", "page", TScanKind::Png},
      // Unknown or no content: the extension, in any case, decides.
      {"", "Scan 1.DJVU", TScanKind::DjVu},
      {"garbage", "scan.Tiff", TScanKind::Tiff},
      {"garbage", "scan.jpeg", TScanKind::Jpeg},
      {"garbage", "notes.txt", TScanKind::None},
      {"", ".djvu", TScanKind::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScanKindOf(c.head, c.name), c.kind) << c.name;
  }
}

TEST(ScanFilesTest, NamesSortAsAFileManagerSortsThem) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("scan-order-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name :
       {"scan 10.djvu", "Scan 2.djvu", "scan 1.djvu", "scan 1a.djvu", "page 3.pdf"}) {
    std::ofstream(folder / name) << name;
  }
  std::vector<std::string> names;
  for (const std::string& path : ScansInFolder(folder.string())) {
    names.push_back(std::filesystem::path(path).filename().string());
  }
  std::filesystem::remove_all(folder);
  // Case is ignored and a run of digits counts as one number: "Scan 2" comes before "scan 10",
  // though by plain characters 1 sorts before 2.
  EXPECT_EQ(names, (std::vector<std::string>{"page 3.pdf", "scan 1.djvu", "scan 1a.djvu",
                                             "Scan 2.djvu", "scan 10.djvu"}));
}

TEST(ScanListTest, StatesFollowWhatHappensToEachScan) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("scan-list-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Entries hold paths with links resolved. If the temporary folder were itself reached through a
  // link, the paths compared below would differ without this.
  folder = std::filesystem::canonical(folder);
  for (const char* name : {"a.djvu", "b.pdf", "c"}) {
    std::ofstream(folder / name) << name;
  }
  // A hard link has a path of its own that resolves to nothing else, so only the file's identity
  // can show that the two names are one file.
  std::filesystem::create_hard_link(folder / "a.djvu", folder / "same as a.djvu");
  const auto path = [&folder](const char* name) { return (folder / name).string(); };

  TScanList scans;
  EXPECT_EQ(scans.Add(path("a.djvu")), TScanList::TAdded::Added);
  EXPECT_EQ(scans.Add(path("b.pdf")), TScanList::TAdded::Added);
  EXPECT_EQ(scans.Add(path("c")), TScanList::TAdded::Added);
  // One file under two names is open once.
  EXPECT_EQ(scans.Add(path("same as a.djvu")), TScanList::TAdded::AlreadyOpen);
  // Nor is one reached through a link to it, or through a link to its
  // folder; a file first reached through a link is listed as itself.
  std::filesystem::create_symlink("a.djvu", folder / "link.djvu");
  std::filesystem::create_directory_symlink(folder, folder / "same folder");
  EXPECT_EQ(scans.Add(path("link.djvu")), TScanList::TAdded::AlreadyOpen);
  EXPECT_EQ(scans.Add(path("same folder/b.pdf")), TScanList::TAdded::AlreadyOpen);
  std::filesystem::create_symlink("nowhere", folder / "dangling.djvu");
  EXPECT_EQ(scans.Add(path("dangling.djvu")), TScanList::TAdded::Missing);
  EXPECT_EQ(scans.Add(path("missing")), TScanList::TAdded::Missing);
  EXPECT_EQ(scans.Add(folder.string()), TScanList::TAdded::NotAFile);
  ASSERT_EQ(scans.Entries().size(), 3U);
  EXPECT_EQ(scans.Entries()[0].extension, ".djvu");
  EXPECT_EQ(scans.Entries()[2].extension, "");

  // Nothing attached: the first scan is next, and goes round from the end.
  EXPECT_EQ(scans.NextToName(), 0U);
  scans.Select(2);
  EXPECT_EQ(scans.NextToName(), 0U);
  // Unlike NextToName, Neighbour does not go round: after the last scan, 2, there is none.
  EXPECT_EQ(scans.Neighbour(1), std::nullopt);
  EXPECT_EQ(scans.Neighbour(-1), 1U);

  // The list is only told of a rename; the file on disk keeps its name throughout this test.
  scans.Renamed(0, path("A.djvu"));
  scans.Skipped(1);
  // Scan 0 is renamed and 1 skipped, so the search comes back to the selected scan itself.
  EXPECT_EQ(scans.NextToName(), 2U);
  // A second name keeps the first one to go back to; a failure or a skip
  // leaves a renamed scan renamed.
  scans.Renamed(0, path("AA.djvu"));
  scans.Failed(0, "File exists");
  scans.Skipped(0);
  EXPECT_EQ(scans.Entries()[0].state, TScanState::Renamed);
  EXPECT_EQ(scans.Entries()[0].oldPath, path("a.djvu"));
  EXPECT_EQ(scans.Entries()[0].reason, "File exists");
  scans.RenamedBack(0);
  EXPECT_EQ(scans.Entries()[0].state, TScanState::ToName);
  EXPECT_EQ(scans.Entries()[0].path, path("a.djvu"));
  scans.Failed(2, "Permission denied");
  EXPECT_EQ(scans.Entries()[2].state, TScanState::Failed);
  scans.Select(2);
  EXPECT_EQ(scans.NextToName(), 0U);

  std::ofstream(folder / "d.pdf") << "d";
  std::filesystem::create_symlink("d.pdf", folder / "link to d.pdf");
  EXPECT_EQ(scans.Add(path("link to d.pdf")), TScanList::TAdded::Added);
  EXPECT_EQ(scans.Entries().back().path, path("d.pdf"));
  std::filesystem::remove_all(folder);
}

}  // namespace
