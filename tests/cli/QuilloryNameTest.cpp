/*
 * Runs the quillory-name program on catalogues and small scans in a test folder, and compares its
 * exit status, output and messages with the expected text. The first tests only name the rows of a
 * catalogue; the later ones plan renames, apply them and undo them from the journal that applying
 * leaves. Snapshots of the scans, name to bytes, are taken before and compared after, so a lost,
 * swapped or altered file shows. Status 0 means all went well, 1 that some row or file was refused
 * or failed, and 2 that the run could not be carried through.
 */
#include "QuilloryNameFixture.h"

#include <array>
#include <cstdio>

namespace {

using namespace quillory_name_test;

// One catalogue and the whole of what the program must give for it. A line of `out` is the row,
// the outcome and the name, parted by tabs; the name is empty for a row that failed.
struct TNamingCase {
  const char* what;
  std::string csv;
  int status;
  std::string out;
  std::string err;
};

// A fault in a row fails that row alone and gives status 1, with the other rows still reported. A
// fault in the header or in the quoting gives status 2.
TEST_F(QuilloryNameTest, NamesEveryRowAndReportsEveryProblemWhereItIs) {
  // In the case of 1000 Cyrillic letters the name is written in Latin ones, so bytes and UTF-16
  // units are both 2010, and 2010 - 255 = 1755 too many.
  const TNamingCase cases[] = {
      {"a worked example, columns in any case and order",
       "Title,AUTHOR1,author2,Year,pages,dpi,publisher,edition,topic,ocr\n"
       "Theory of Widgets.,Smith J. K.,Brown A.,1987,312,600,Acme Press,2,Wdg,x\n",
       0,
       "2\tok\tSmith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)"
       "_Wdg_\n",
       ""},
      {"Russian, a byte-order mark, CRLF and a title over two lines",
       "\xEF\xBB\xBFlanguage,role,author1,transcription1,and_others,title,edition,landscape,"
       "color\r\n"
       "ru,Editor,Иванов И. И.,Ivanov I. I.,yes,\"Теория \r\nчисел: задачи\",3,1,TRUE\r\n",
       0,
       "2\tok\tIvanov I.I., i dr. (red.) (_Ivanov I.I._) Teoriya chisel.. zadachi (3e izd.)"
       "(ru)(L)(C)\n",
       ""},
      {"quoted commas, missing columns at their start values",
       "author1,title,publisher\n"
       "Weber K.,\"Grundlagen, Optik\",\"Lumen, Paris\"\n",
       0, "2\tok\tWeber K. Grundlagen, Optik (Lumen, Paris)\n", ""},
      {"doubled quotes: the quote is typed, and the name then fails the check",
       "title\n\"\"\"Optik\"\"\"\n", 1, "2\tfailed\t\n",
       "books.csv:2: name: It holds '\"', which Windows and the drives and shares it reads "
       "refuse.\n"},
      {"refused characters, with the window's warnings, rows as a spreadsheet counts them",
       "language,author1,author2,title\n"
       "ru,Иванов,Q,\"Теория\nчисел\"\n"
       ",,Smith,Title\n"
       "de,Weber,,Ж\n",
       1, "2\tfailed\t\n3\tfailed\t\n4\tfailed\t\n",
       "books.csv:2: author2: \"Q\": Use Cyrillics!\n"
       "books.csv:3: author2: \"S\": First write the author number 1!\n"
       "books.csv:4: title: \"Ж\": Use Latin letters!\n"},
      // The second title is 2000 bytes of UTF-8 but 1000 characters: within
      // the bound, and then too long for a file.
      {"a cell longer than a field holds, counted in characters",
       "language,title\n"
       "ru," +
           std::string(1001, 'a') +
           "\n"
           "ru," +
           Repeat("Ж", 1000) + "\n",
       1, "2\tfailed\t\n3\tfailed\t\n",
       "books.csv:2: title: Too long: 1001 characters, and a field holds at most 1000!\n"
       "books.csv:3: name: The file name is 2010 bytes long in UTF-8, 1755 more than the 255 "
       "that ext4, btrfs, XFS, ZFS and APFS allow.\n"
       "books.csv:3: name: The file name is 2010 UTF-16 units long, 1755 more than the 255 that "
       "NTFS and exFAT allow.\n"},
      {"values out of range or unknown",
       "language,role,year,pages,edition,dpi,ocr,title\n"
       "xx,Boss,3000,1.5,0,333,maybe,T\n",
       1, "2\tfailed\t\n",
       "books.csv:2: language: \"xx\": Unknown language (use a name or tag such as Russian or "
       "ru)!\n"
       "books.csv:2: role: \"Boss\": Unknown role (use Author or Editor)!\n"
       "books.csv:2: year: \"3000\": Out of range (0 to 2050)!\n"
       "books.csv:2: pages: \"1.5\": Not a whole number!\n"
       "books.csv:2: edition: \"0\": Out of range (1 to 99)!\n"
       "books.csv:2: dpi: \"333\": Not a resolution of the dpi box (100 to 1200)!\n"
       "books.csv:2: ocr: \"maybe\": Not a flag (use 1, yes, true or x; 0, no, false or "
       "nothing)!\n"},
      {"line breaks and control characters outside the title",
       "author1,publisher\n\"A\nB\",\"Acme\tPress\"\n", 1, "2\tfailed\t\n",
       "books.csv:2: author1: U+000A: Only the title takes line breaks!\n"
       "books.csv:2: publisher: U+0009: Control characters cannot be typed!\n"
       "books.csv:2: warning: title: Write the title!\n"},
      {"a name no file system takes, and too many cells", "title\nAC\\DC\nA,B\n", 1,
       "2\tfailed\t\n3\tfailed\t\n",
       "books.csv:2: name: It holds \"\\\", which Windows and the drives and shares it reads "
       "refuse.\n"
       "books.csv:3: 2 cells, but the header has 1!\n"},
      {"an unknown column stops the run", "title,autor1\nT,Smith\n", 2, "",
       "quillory-name: books.csv:1: unknown column \"autor1\"\n"},
      {"a proposal's notes are read past, whatever they hold",
       "Title_Sure,title,isbn,year,pages_source\nno,T,x\ty,1990,\"card\npage\"\n", 0,
       "2\tok\tT (1990)\n", ""},
      {"a proposal's note twice stops the run", "title,isbn,ISBN\nT,1,2\n", 2, "",
       "quillory-name: books.csv:1: column \"ISBN\" appears twice\n"},
      {"a note no proposal writes stops the run", "title,title_sources\nT,x\n", 2, "",
       "quillory-name: books.csv:1: unknown column \"title_sources\"\n"},
      {"a stray quote stops the run", "title\nT\"x\n", 2, "",
       "quillory-name: books.csv:2: "
       "a quote that does not open or close a cell\n"},
  };
  // The same file is written over for each case, so the messages can all begin with books.csv. A
  // mismatch does not end the loop, and the remaining cases are still run.
  for (const TNamingCase& c : cases) {
    WriteFile(folder / "books.csv", c.csv);
    const TRun run = Run({"books.csv"});
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.out, c.out) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
  }
}

// The catalogue is read and named a piece at a time on every core; what it
// prints comes in its order, with every row numbered as a spreadsheet
// numbers it across blank lines, CRLF and quoted cells, up to a CSV error at
// the end.
TEST_F(QuilloryNameTest, ALargeCatalogueIsNamedInItsOrderUpToAnError) {
  // The expected output and messages are built in the same loop as the catalogue, so that they
  // follow its rows exactly.
  std::string csv = "title,year\n";
  std::string out;
  std::string err;
  // The header is row 1.
  std::size_t row = 2;
  for (int i = 0; i < 20000; ++i) {
    // A blank line gives no output but takes a row. There are 200 of them, so the faulty last line
    // is row 2 + 20000 + 200 = 20202.
    if (i % 100 == 99) {
      csv += "\r\n";
      ++row;
    }
    const bool refused = i % 13 == 0;
    // Quoted titles hold a comma, so a cell split at the wrong place would change the name. Some
    // rows, such as that of i = 91, are both quoted and refused.
    const bool quoted = i % 7 == 0;
    const std::string title = quoted ? "Book, " + std::to_string(i) : "Book " + std::to_string(i);
    // LF and CRLF take turns, and either must count as one row.
    csv += (quoted ? "\"" + title + "\"" : title) + (refused ? ",x" : ",1990") +
           (i % 2 == 0 ? "\n" : "\r\n");
    const std::string number = std::to_string(row);
    out += number + (refused ? "\tfailed\t\n" : "\tok\t" + title + " (1990)\n");
    if (refused) {
      err += "books.csv:" + number + ": year: \"x\": Not a whole number!\n";
    }
    ++row;
  }
  // The stray quote comes last and is not added to `out`: the rows before it must still be printed
  // although the run ends with status 2.
  WriteFile(folder / "books.csv", csv + "T\"x\n");
  const TRun run = Run({"books.csv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, out);
  // Through a pipe, which gives the catalogue a little at a time.
  const std::string piped = "cd " + Quote(folder.string()) + " && cat books.csv | " +
                            Quote(QUILLORY_NAME_BIN) + " - 2>/dev/null";
  // Only standard output comes through the pipe, as the command sends the messages away.
  std::FILE* pipe = popen(piped.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string pipedOut;
  std::array<char, 4096> buffer{};
  // Read to the end before closing: otherwise the program could be stopped by a closed pipe and
  // its status would be another.
  for (std::size_t count = 0; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    pipedOut.append(buffer.data(), count);
  }
  // A shell gives the status of the last command of a pipeline, here the program's and not that of
  // `cat`.
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 2);
  EXPECT_EQ(pipedOut, out);
  // Messages of single rows come first, in row order, and the error that ended the run comes last.
  EXPECT_EQ(run.err, err + "quillory-name: books.csv:" + std::to_string(row) +
                         ": a quote that does not open or close a cell\n");
}

// A dash in place of the file name means standard input, which the second argument of `Run`
// supplies.
TEST_F(QuilloryNameTest, ReadsStandardInputAndRefusesAWrongCommandLine) {
  const TRun piped = Run({"-"}, "title\nOptik\n");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, "2\tok\tOptik\n");

  EXPECT_EQ(Run({"missing.csv"}).status, 2);
  EXPECT_EQ(Run({"missing.csv"}).err, "quillory-name: missing.csv: No such file or directory\n");
  EXPECT_EQ(Run({}).status, 2);
  // `--apply` is refused without `--rename`, and below `--undo` is refused with a catalogue beside
  // its journal.
  EXPECT_EQ(Run({"--apply", "books.csv"}).status, 2);
  EXPECT_EQ(Run({"--bogus"}).status, 2);
  EXPECT_EQ(Run({"--undo", "j", "books.csv"}).status, 2);
  const TRun version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  // The literals are joined by the compiler, so `QUILLORY_VERSION` must be defined as a quoted
  // string.
  EXPECT_EQ(version.out, "quillory-name " QUILLORY_VERSION "\n");
  EXPECT_EQ(Run({"--help"}).status, 0);
}

TEST_F(RenameTest, ADryRunTouchesNothingAndApplyRenamesKeepingEveryByte) {
  // The third row names no file, so it is neither listed nor counted: the summary below speaks of
  // 2 to rename and 0 refused.
  WriteCatalogue(
      "scans/a.djvu,Smith J.,Widgets,1987\n"
      "scans/b.pdf,Brown A.,Gears,1990\n"
      ",Nobody,No Scan,2000\n");
  const TRun plan = Run({"--rename", "books.csv"});
  EXPECT_EQ(plan.status, 0);
  EXPECT_EQ(plan.out,
            "2\trename\tscans/a.djvu\tSmith J. Widgets (1987).djvu\t\n"
            "3\trename\tscans/b.pdf\tBrown A. Gears (1990).pdf\t\n");
  EXPECT_EQ(plan.err,
            "quillory-name: 2 to rename, 0 unchanged, 0 refused; nothing was renamed (add "
            "--apply)\n");
  // A plan must leave no trace: the scans are as they were and no journal is written.
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(Journals().empty());

  const TRun applied = Run({"--rename", "--apply", "books.csv"});
  EXPECT_EQ(applied.status, 0) << applied.err;
  EXPECT_EQ(applied.out,
            "2\trenamed\tscans/a.djvu\tSmith J. Widgets (1987).djvu\t\n"
            "3\trenamed\tscans/b.pdf\tBrown A. Gears (1990).pdf\t\n");
  // Built from the snapshot: the bytes are put under the new names before the old names are
  // erased, so a rename that altered a file would show.
  std::map<std::string, std::string> expected = before;
  expected["scans/Smith J. Widgets (1987).djvu"] = expected["scans/a.djvu"];
  expected["scans/Brown A. Gears (1990).pdf"] = expected["scans/b.pdf"];
  expected.erase("scans/a.djvu");
  expected.erase("scans/b.pdf");
  EXPECT_EQ(Files(), expected);
  ASSERT_EQ(Journals().size(), 1U);
  // Only the part before the journal's name is compared, since no name was asked for with
  // `--journal`.
  EXPECT_NE(applied.err.find("2 renamed, 0 unchanged, 0 refused, 0 failed; journal: "),
            std::string::npos);

  const std::string journal = Journals().front().filename().string();
  const TRun undone = Run({"--undo", journal});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_TRUE(
      undone.err.starts_with("quillory-name: 2 restored, 0 already restored, 0 not "
                             "restored; journal: "))
      << undone.err;
  EXPECT_EQ(Files(), before);

  // Undone again: every file has its old name already.
  const TRun again = Run({"--undo", journal});
  // Undoing twice is no error, and the scans are not touched the second time.
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "quillory-name: already undone: every file has its old name\n");
  EXPECT_EQ(Files(), before);
}

// Where two rows clash, both are refused and each names the other; neither wins by coming first.
TEST_F(RenameTest, RefusesClashesAndExistingNamesAndKeepsBothFiles) {
  // Rows 2 and 3 spell one file in two ways. Row 9 has a refused title, yet it still lays claim to
  // e.tif, so the good row 5 is refused with it.
  WriteCatalogue(
      "scans/a.djvu,Twice A.,One,\n"
      "scans/./a.djvu,Twice A.,Two,\n"
      "scans/c.djvu,Same N.,Name,\n"
      "scans/e.tif,Fine F.,Goes,\n"
      "scans/d.djvu,Same N.,Name,\n"
      "scans/b.pdf,Taken T.,Here,\n"
      "scans/missing.djvu,Lost L.,Gone,\n"
      "scans/e.tif,Q,Bad/Title,\n");
  // Takes the name row 7 would give. The snapshot is taken again after it, so that this file too
  // must come through unchanged.
  WriteFile(folder / "scans" / "Taken T. Here.pdf", "already here");
  before = Files();
  const TRun run = Run({"--rename", "--apply", "books.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "2\trefused\tscans/a.djvu\tTwice A. One.djvu\tthe same file as row 3\n"
            "3\trefused\tscans/./a.djvu\tTwice A. Two.djvu\tthe same file as row 2\n"
            "4\trefused\tscans/c.djvu\tSame N. Name.djvu\tthe same new name as row 6\n"
            "5\trefused\tscans/e.tif\tFine F. Goes.tif\tthe same file as row 9\n"
            "6\trefused\tscans/d.djvu\tSame N. Name.djvu\tthe same new name as row 4\n"
            "7\trefused\tscans/b.pdf\tTaken T. Here.pdf\ta file of that name already exists\n"
            "8\trefused\tscans/missing.djvu\tLost L. Gone.djvu\tNo such file or directory\n"
            "9\trefused\tscans/e.tif\t\tthe row has errors\n");
  EXPECT_EQ(Files(), before);
  // With no rename to make, `--apply` leaves no journal either.
  EXPECT_TRUE(Journals().empty());
}

// The renames must come out as if made at once. In a chain, b has to leave its name before a takes
// it; in a swap or a ring no order of direct renames would do.
TEST_F(QuilloryNameTest, ChainsAndCyclesAreOrderedAndUndoneExactly) {
  fs::create_directory(folder / "s");
  // a to b to c; x and y swap; p, q and r go round; m waits on n, which
  // would take the name of a file the batch leaves alone.
  for (const char* name : {"a", "b", "x", "y", "p", "q", "r", "m", "n", "o"}) {
    // Each scan holds its own first name, so the contents show afterwards which file went where.
    WriteFile(folder / "s" / (std::string(name) + ".djvu"), std::string("scan ") + name);
  }
  WriteFile(folder / "books.csv",
            "file,title\n"
            "s/a.djvu,b\n"
            "s/b.djvu,c\n"
            "s/x.djvu,y\n"
            "s/y.djvu,x\n"
            "s/p.djvu,q\n"
            "s/q.djvu,r\n"
            "s/r.djvu,p\n"
            "s/m.djvu,n\n"
            "s/n.djvu,o\n");
  const std::map<std::string, std::string> start = Files();
  const TRun plan = Run({"--rename", "books.csv"});
  // Status 1 for the two refused rows. o.djvu is in no row and stays, so n cannot take its name; n
  // then stays too, and so m is refused in turn.
  EXPECT_EQ(plan.status, 1);
  EXPECT_EQ(plan.out,
            "2\trename\ts/a.djvu\tb.djvu\t\n"
            "3\trename\ts/b.djvu\tc.djvu\t\n"
            "4\trename\ts/x.djvu\ty.djvu\t\n"
            "5\trename\ts/y.djvu\tx.djvu\t\n"
            "6\trename\ts/p.djvu\tq.djvu\t\n"
            "7\trename\ts/q.djvu\tr.djvu\t\n"
            "8\trename\ts/r.djvu\tp.djvu\t\n"
            "9\trefused\ts/m.djvu\tn.djvu\ta file of that name already exists\n"
            "10\trefused\ts/n.djvu\to.djvu\ta file of that name already exists\n");

  const TRun applied = Run({"--rename", "--apply", "--journal", "j.journal", "books.csv"});
  EXPECT_EQ(applied.status, 1);
  EXPECT_NE(applied.err.find("7 renamed, 0 unchanged, 2 refused, 0 failed"), std::string::npos)
      << applied.err;
  // Seven files have moved and three are where they were. `Files()` leaves out the catalogue and
  // the journal, which are in the same folder.
  const std::map<std::string, std::string> expected = {
      {"s/b.djvu", "scan a"}, {"s/c.djvu", "scan b"}, {"s/y.djvu", "scan x"},
      {"s/x.djvu", "scan y"}, {"s/q.djvu", "scan p"}, {"s/r.djvu", "scan q"},
      {"s/p.djvu", "scan r"}, {"s/m.djvu", "scan m"}, {"s/n.djvu", "scan n"},
      {"s/o.djvu", "scan o"}};
  EXPECT_EQ(Files(), expected);
  // Run again, every rename is found done.
  const TRun again = Run({"--rename", "--apply", "books.csv"});
  // After the swap both x.djvu and y.djvu exist, so a run that looked at names alone would swap
  // them back.
  EXPECT_EQ(CountLines(again.out, "\talready renamed\t"), 7U) << again.out;

  // The second run must not have spoiled the first one's journal, which still leads back to the
  // start.
  const TRun undone = Run({"--undo", "j.journal"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(Files(), start);
}

// Makes `path` a folder in which nothing can be renamed, for root too.
bool LockFolder(const fs::path& path, bool lock) {
  // For an ordinary user it is enough to take away the right to write in the folder. Root is not
  // held by permissions and needs the immutable flag below.
  if (geteuid() != 0) {
    fs::permissions(path, lock ? fs::perms(0555) : fs::perms(0755));
    return true;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) {
    return false;
  }
  int flags = 0;
  // The flags are read first and only one bit is changed, so the folder keeps its others. False
  // comes back where the file system or the rights do not allow it, and the caller then skips its
  // test.
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

// The failing row stands between two good ones, to show that the batch goes on after it and that
// the journal tells the three apart.
TEST_F(RenameTest, AFailureInTheMiddleLeavesATrueJournalThatUndoes) {
  fs::create_directory(folder / "locked");
  WriteFile(folder / "locked" / "x.djvu", "locked bytes");
  // Taken again because the locked folder and its file are new since the first snapshot.
  before = Files();
  WriteCatalogue(
      "scans/a.djvu,First A.,One,\n"
      "locked/x.djvu,Second B.,Two,\n"
      "scans/b.pdf,Third C.,Three,\n");
  if (!LockFolder(folder / "locked", true)) {
    GTEST_SKIP() << "no folder here can be made read-only";
  }
  const TRun run = Run({"--rename", "--apply", "--journal", "batch.journal", "books.csv"});
  // Unlocked right after the run, before any check can end the test: a folder left immutable could
  // not be cleared away.
  LockFolder(folder / "locked", false);
  EXPECT_EQ(run.status, 1);
  // The inner search finds the end of the first line and the outer one that of the second, so two
  // lines are compared, without the last line end.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1)),
            "2\trenamed\tscans/a.djvu\tFirst A. One.djvu\t\n"
            "3\tfailed\tlocked/x.djvu\tSecond B. Two.djvu\t" +
                std::string(geteuid() == 0 ? "Operation not permitted" : "Permission denied"));
  EXPECT_TRUE(fs::exists(folder / "scans" / "Third C. Three.pdf"));
  EXPECT_EQ(ReadFile(folder / "locked" / "x.djvu"), "locked bytes");

  // The journal notes each rename, with the identity and fingerprint of its
  // file, and the one that failed.
  const std::string journal = ReadFile(folder / "batch.journal");
  const std::string scans = (folder / "scans").string();
  // `value()` throws if the file is not there, which fails the test here.
  const TFileId third = FileIdOf(scans + "/Third C. Three.pdf").value();
  const TFileFingerprint content = FingerprintOf(scans + "/Third C. Three.pdf").value();
  EXPECT_EQ(content.size, ReadFile(scans + "/Third C. Three.pdf").size());
  // The line holds device, inode, birth, size, time of change and hash, then the old path and the
  // new one, parted by tabs.
  EXPECT_NE(
      journal.find("rename\t" + std::to_string(third.device) + "\t" + std::to_string(third.inode) +
                   "\t" + std::to_string(third.birth) + "\t" + std::to_string(content.size) + "\t" +
                   std::to_string(content.modified) + "\t" + std::to_string(content.hash) + "\t" +
                   scans + "/b.pdf\t" + scans + "/Third C. Three.pdf\n"),
      std::string::npos)
      << journal;
  EXPECT_NE(journal.find("failed\t" + (folder / "locked").string() + "/x.djvu\t"),
            std::string::npos);

  // A batch cut off after its last rename was noted: the disk shows it done.
  const TFileId cut = FileIdOf(scans + "/c.djvu").value();
  // This line has the identity but no size, time or hash, and undo must take it all the same. The
  // stream is a temporary, closed at the end of the statement, so the line is on file before undo
  // reads it.
  std::ofstream(folder / "batch.journal", std::ios::app)
      << "rename\t" << cut.device << "\t" << cut.inode << "\t" << cut.birth << "\t" << scans
      << "/c.djvu\t" << scans << "/Cut.djvu\n";
  fs::rename(folder / "scans" / "c.djvu", folder / "scans" / "Cut.djvu");
  const TRun undone = Run({"--undo", "batch.journal"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  // Three are a.djvu, b.pdf and the one moved by hand; the failed rename has nothing to restore.
  EXPECT_TRUE(undone.err.starts_with("quillory-name: 3 restored, 0 already restored"));
  EXPECT_EQ(Files(), before);
}

TEST_F(RenameTest, UndoMovesOnlyTheFileThatWasRenamedAndNeverOntoAnother) {
  WriteCatalogue(
      "scans/a.djvu,Smith J.,Widgets,\n"
      "scans/b.pdf,Brown A.,Gears,\n");
  ASSERT_EQ(Run({"--rename", "--apply", "--journal", "j.journal", "books.csv"}).status, 0);
  // A newcomer at the old name of one; another file in place of the other.
  WriteFile(folder / "scans" / "a.djvu", "a newcomer");
  // Removed and written anew, not written over, so that another file stands under the new name.
  fs::remove(folder / "scans" / "Brown A. Gears.pdf");
  WriteFile(folder / "scans" / "Brown A. Gears.pdf", "another file");
  const TRun undone = Run({"--undo", "j.journal"});
  EXPECT_EQ(undone.status, 1);
  // The last rename is undone first, so row 3 comes before row 2. A file that is not the one
  // renamed is left alone; the right file whose old name is taken is not restored.
  EXPECT_EQ(undone.out, "left alone\t" + (folder / "scans").string() + "/Brown A. Gears.pdf\t" +
                            (folder / "scans").string() +
                            "/b.pdf\tno longer the file that was renamed\n"
                            "not restored\t" +
                            (folder / "scans").string() + "/Smith J. Widgets.djvu\t" +
                            (folder / "scans").string() + "/a.djvu\tFile exists\n");
  // Neither the newcomer nor the other file may be lost or moved, and the scan that cannot go back
  // keeps its new name.
  EXPECT_EQ(ReadFile(folder / "scans" / "a.djvu"), "a newcomer");
  EXPECT_EQ(ReadFile(folder / "scans" / "Brown A. Gears.pdf"), "another file");
  EXPECT_FALSE(fs::exists(folder / "scans" / "b.pdf"));
  EXPECT_TRUE(fs::exists(folder / "scans" / "Smith J. Widgets.djvu"));

  WriteFile(folder / "not.journal", "hello\n");
  // A file that is no journal stops the run with 2, unlike the 1 for files that could not be
  // restored.
  EXPECT_EQ(Run({"--undo", "not.journal"}).status, 2);
}

}  // namespace
