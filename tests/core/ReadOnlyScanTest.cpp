/*
 * Checks that a page file is opened by a plain name inside the folder of its book, and for reading
 * only. The test builds a folder under /tmp with files, a link and an inner folder, opens it once
 * through OpenFolderOf, and hands that descriptor to OpenPageFile with one name after another. The
 * result holds either the open file or a problem with its kind and the name asked for.
 */
#include "ReadOnlyScan.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The page files of a book kept as an index beside them are opened in the
// index's folder, by a name the window was told, and nowhere else.
TEST(ReadOnlyScanTest, APageFileIsOpenedInTheIndexsFolderAndNowhereElse) {
  char made[] = "/tmp/read-only-scan-XXXXXX";
  // mkdtemp writes the name it made over the X's, so made has to be a writable array, and top can
  // be set only afterwards.
  ASSERT_NE(mkdtemp(made), nullptr);
  const std::string top = made;
  const std::string folder = top + "/book";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // The streams are temporaries, closed at the end of their statements, so the bytes are written
  // out before a page is opened.
  std::ofstream(folder + "/index.djvu") << "index";
  std::ofstream(folder + "/page1.djvu") << "page one";
  std::ofstream(folder + "/empty.djvu");
  std::ofstream(top + "/secret") << "not the book's";
  // The link's target exists, so this name is turned down for being a link and not for leading
  // nowhere.
  ASSERT_EQ(symlink("../secret", (folder + "/link.djvu").c_str()), 0);
  ASSERT_EQ(mkdir((folder + "/inner").c_str(), 0700), 0);
  const TUniqueFd book = OpenFolderOf(folder + "/index.djvu");
  ASSERT_TRUE(book.Valid());
  // A name with a slash is refused for its form, even inner/../page1.djvu, which leads back to a
  // file that opens. A link or a folder under a plain name counts as missing instead.
  const struct {
    const char* name;
    TPageProblemKind problem;  // FileGone for none: the file opens
  } cases[] = {
      {"page1.djvu", TPageProblemKind::FileGone},
      {"page2.djvu", TPageProblemKind::PageFileMissing},
      {"empty.djvu", TPageProblemKind::FileEmpty},
      {"link.djvu", TPageProblemKind::PageFileMissing},
      {"inner", TPageProblemKind::PageFileMissing},
      {"../secret", TPageProblemKind::PageFileRefused},
      {"inner/../page1.djvu", TPageProblemKind::PageFileRefused},
      {"/etc/passwd", TPageProblemKind::PageFileRefused},
      {"..", TPageProblemKind::PageFileRefused},
      {".", TPageProblemKind::PageFileRefused},
      {"", TPageProblemKind::PageFileRefused},
      {"two\nlines", TPageProblemKind::PageFileRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto opened = OpenPageFile(book.Get(), c.name);
    if (c.problem == TPageProblemKind::FileGone) {
      ASSERT_TRUE(std::holds_alternative<TUniqueFd>(opened));
      char bytes[16] = {};
      // The text page one has 8 bytes; the zeros left in the array end the string for the
      // comparison below.
      EXPECT_EQ(pread(std::get<TUniqueFd>(opened).Get(), bytes, sizeof bytes, 0), 8);
      EXPECT_EQ(std::string(bytes), "page one");
      EXPECT_EQ(fcntl(std::get<TUniqueFd>(opened).Get(), F_GETFL) & O_ACCMODE, O_RDONLY);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<TPageProblem>(opened));
    EXPECT_EQ(std::get<TPageProblem>(opened).kind, c.problem);
    EXPECT_EQ(std::get<TPageProblem>(opened).name, c.name);
  }
  EXPECT_EQ(std::system(("rm -rf " + top).c_str()), 0);
}

}  // namespace
