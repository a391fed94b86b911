// What quillory-name does when things go wrong around it: a full disk, a
// kill at any moment, output that cannot be written, a journal cut off, and
// files a catalogue should not reach.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "Journal.h"
#include "QuilloryNameFixture.h"

namespace {

using namespace quillory_name_test;

// In a child process: becomes quillory-name with `arguments`, in `folder`.
[[noreturn]] void BecomeQuilloryName(const fs::path& folder,
                                     const std::vector<std::string>& arguments) {
  // Leaves by _exit on failure, so that the forked copy of the test program neither runs its exit
  // handlers nor flushes buffers it shares with the parent.
  if (chdir(folder.c_str()) != 0) {
    _exit(127);
  }
  std::vector<std::string> words{QUILLORY_NAME_BIN};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // Pointers are taken only once `words` is complete, since adding to it could move the strings.
  // They stay good until execv, which wants a null at the end.
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  execv(QUILLORY_NAME_BIN, argv.data());
  _exit(127);
}

// Runs quillory-name in `folder` with every file it writes limited to
// `limit` bytes, as a disk that fills up would limit it; its output comes
// through pipes, which the limit does not reach.
TRun RunOnAFillingDisk(const fs::path& folder, const std::vector<std::string>& arguments,
                       rlim_t limit) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    // With the signal ignored, a write past the limit fails with EFBIG, "File too large", instead
    // of killing the process. Both the ignored signal and the limit outlast execv.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    BecomeQuilloryName(folder, arguments);
  }
  // The parent must close its own copies of the write ends, or the reads below would never see the
  // end of the output.
  close(out[1]);
  close(err[1]);
  TRun run;
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[] = {&run.out, &run.err};
  int open = 2;
  // Both pipes are emptied side by side: reading one to its end first could leave the child stuck
  // writing to the other once that is full.
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      char buffer[4096];
      const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
      if (count <= 0) {
        close(fds[i].fd);
        // poll passes over a negative descriptor, so a pipe that has ended no longer wakes the
        // loop.
        fds[i].fd = -1;
        --open;
      } else {
        texts[i]->append(buffer, static_cast<std::size_t>(count));
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs quillory-name in `folder` with `out` as its standard output; its
// standard error comes back through a pipe.
TRun RunWithOutput(const fs::path& folder, const std::vector<std::string>& arguments, int out) {
  int err[2];
  if (pipe(err) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    BecomeQuilloryName(folder, arguments);
  }
  close(err[1]);
  TRun run;
  char buffer[4096];
  ssize_t count = 0;
  // Only one pipe comes back here, so reading it to its end cannot leave the child stuck on
  // another.
  while ((count = read(err[0], buffer, sizeof buffer)) > 0) {
    run.err.append(buffer, static_cast<std::size_t>(count));
  }
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A death by signal becomes 128 plus the signal's number, as in a shell. SIGPIPE, 13, would give
  // 141, so a test that expects 2 also shows that the program outlived the broken pipe.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Starts quillory-name in `folder`, its output thrown away.
pid_t Start(const fs::path& folder, const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    BecomeQuilloryName(folder, arguments);
  }
  // The child is still running; the caller has to wait for it.
  return child;
}

// `count` scans, each named by its own row, with every name of its own.
class BatchTest : public QuilloryNameTest {
 protected:
  void MakeScans(std::size_t count) {
    fs::create_directory(folder / "scans");
    std::string rows = "file,author1,title\n";
    for (std::size_t i = 0; i < count; ++i) {
      // Pads to four digits by dropping the leading 1: 7 gives 10007 and then "0007". Names stay
      // distinct up to 10000 scans; after that they would repeat.
      const std::string number = std::to_string(10000 + i).substr(1);
      WriteFile(folder / "scans" / (number + ".djvu"), "scan " + number);
      rows += "scans/" + number + ".djvu,Author A.,Volume " + number + "\n";
    }
    WriteFile(folder / "books.csv", rows);
    before = Files();
  }

  // `count` scans (a multiple of 4) that the batch renames in chains and
  // cycles: in each four, the first takes the second's name, the second a
  // new one, and the third and fourth swap. Sets `after`, the files as the
  // whole batch leaves them.
  void MakeChainedScans(std::size_t count) {
    fs::create_directory(folder / "scans");
    const auto name = [](std::size_t number) {
      return "Author A. Volume " + std::to_string(100000 + number).substr(1);
    };
    std::string rows = "file,author1,title\n";
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t first = i - i % 4;
      // For scans 4 to 7: 4 takes the name of 5, 5 takes 50005, 6 takes 7 and 7 takes 6. So 5 has
      // to move before 4 can, and the swap needs a place aside. Adding 50000 keeps the new names
      // clear of the existing ones for the counts used here.
      const std::size_t takes = i % 4 == 0   ? i + 1
                                : i % 4 == 1 ? 50000 + i
                                : i % 4 == 2 ? i + 1
                                             : first + 2;
      const std::string content = "scan " + std::to_string(i);
      WriteFile(folder / "scans" / (name(i) + ".djvu"), content);
      // The content keeps the old number under the new name, so comparing with `after` shows which
      // scan went where, not just that the names exist.
      after["scans/" + name(takes) + ".djvu"] = content;
      // "Author A. " is 10 characters long, so the title cell gets "Volume 00005", and author and
      // title together make the whole name again.
      rows += "scans/" + name(i) + ".djvu,Author A.," + name(takes).substr(10) + "\n";
    }
    WriteFile(folder / "books.csv", rows);
    before = Files();
  }

  // The files as the helpers made them, which an undo must bring back.
  std::map<std::string, std::string> before;
  // Set only by MakeChainedScans; it stays empty after MakeScans.
  std::map<std::string, std::string> after;
};

TEST_F(BatchTest, AFullDiskStopsTheBatchWithATrueJournalAndEveryRenameListed) {
  MakeScans(300);
  // The limit holds for each file by itself. The scans are a few bytes long and renaming writes
  // nothing into them, so it is the journal, growing with the batch, that reaches 12 KiB.
  const TRun run = RunOnAFillingDisk(
      folder, {"--rename", "--apply", "--journal", "j.journal", "books.csv"}, 12 * 1024);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("quillory-name: stopped before the next rename: the journal could not "
                         "be written: j.journal: File too large\n"),
            std::string::npos)
      << run.err;
  // Every rename made is listed, and no other.
  std::size_t renamed = 0;
  // Counted from the folder and not from the program's own report. The scans start out with names
  // such as 0007.djvu, so "Volume" in a name marks a renamed one.
  for (const auto& [name, bytes] : Files()) {
    renamed += name.find("Volume") != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(renamed, 10U);
  EXPECT_LT(renamed, 300U);
  EXPECT_EQ(CountLines(run.out, "\trenamed\t"), renamed);
  // The journal ends with a whole note, and undoes everything.
  const std::string journal = ReadFile(folder / "j.journal");
  EXPECT_EQ(journal.back(), '\n');
  const TRun undone = Run({"--undo", "j.journal"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(CountLines(undone.out, "restored\t"), renamed);
  EXPECT_EQ(Files(), before);
}

TEST(JournalTest, JournalsWrittenBeforeFingerprintsOrIdentitiesAreStillRead) {
  const fs::path folder = fs::temp_directory_path() / ("old-journal-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "old.journal").string();
  // Three shapes of note: a rename with an identity but no fingerprint, one with the identity's
  // three fields blank, and a begin and done pair, which must read as a single rename. Five lines
  // thus give three renames.
  WriteFile(path,
            "# quillory-name journal; undo with: quillory-name --undo JOURNAL\n"
            "rename\t2049\t131\t1797405001000000000\t/s/a.djvu\t/s/A.djvu\n"
            "rename\t\t\t\t/s/b.djvu\t/s/B.djvu\n"
            "begin\t/s/c.djvu\t/s/C.djvu\n"
            "done\t/s/c.djvu\t/s/C.djvu\n");
  const std::vector<TJournalRename> renames = ReadJournal(path);
  ASSERT_EQ(renames.size(), 3U);
  EXPECT_EQ(renames[0].from, "/s/a.djvu");
  EXPECT_EQ(renames[0].to, "/s/A.djvu");
  EXPECT_EQ(renames[0].id, (TFileId{2049, 131, 1797405001000000000U}));
  EXPECT_EQ(renames[0].fingerprint, std::nullopt);
  EXPECT_EQ(renames[1].id, std::nullopt);
  EXPECT_EQ(renames[2].to, "/s/C.djvu");
  fs::remove_all(folder);
}

TEST(JournalTest, ALastLineCutOffAnywhereIsNoNote) {
  const fs::path folder = fs::temp_directory_path() / ("journal-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "whole.journal").string();
  // The tab here and the backslash in the second rename are what could upset a tab-separated line,
  // so both names have to come back unchanged.
  const TJournalRename first{"/scans/a\tb.djvu", "/scans/A B.djvu", TFileId{1, 2, 3},
                             TFileFingerprint{10, 20, 30}};
  const TJournalRename second{"/scans/c.djvu", "/scans/C\\D.djvu", TFileId{1, 4, 5}, std::nullopt};
  {
    TJournal journal(path, TJournalKind::Batch);
    journal.Renaming(first);
    journal.Renaming(second);
    // This note takes the second rename back, which is why the whole journal reads as the first
    // alone.
    journal.Failed(second, "Permission denied");
    journal.Finish();
  }
  const std::string whole = ReadFile(path);
  const auto same = [](const std::vector<TJournalRename>& renames,
                       const std::vector<TJournalRename>& expected) {
    // The sizes are compared first, so that the loop never indexes past the end of `expected`.
    if (renames.size() != expected.size()) {
      return false;
    }
    for (std::size_t i = 0; i < renames.size(); ++i) {
      if (renames[i].from != expected[i].from || renames[i].to != expected[i].to ||
          renames[i].id != expected[i].id || renames[i].fingerprint != expected[i].fingerprint) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(same(ReadJournal(path), {first}));
  // Cut anywhere in the note of the failure, the second rename stands as
  // noted; cut anywhere in the note of the second, only the first is there.
  const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
  const std::size_t secondLine = whole.rfind('\n', lastLine - 2) + 1;
  const std::string cutPath = (folder / "cut.journal").string();
  // Cut in its first line, before the header is whole, a journal notes
  // nothing yet.
  const std::size_t firstNote = whole.find('\n') + 1;
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    // Cuts from the end of the header up to the second note are passed over: the first rename is
    // not whole there, yet the choice below would expect it.
    if (cut >= firstNote && cut < secondLine) {
      continue;
    }
    SCOPED_TRACE(cut);
    WriteFile(cutPath, whole.substr(0, cut));
    // A cut at lastLine - 1 takes only the newline of the second note, and still that rename must
    // not be read: a line without its end is no note. In the same way, a failure note without its
    // newline leaves the second rename standing.
    const std::vector<TJournalRename> expected = cut < firstNote ? std::vector<TJournalRename>{}
                                                 : cut < lastLine
                                                     ? std::vector<TJournalRename>{first}
                                                     : std::vector<TJournalRename>{first, second};
    std::vector<TJournalRename> read;
    // The cuts begin at 0, so an empty journal must be read without an exception too.
    ASSERT_NO_THROW(read = ReadJournal(cutPath));
    EXPECT_TRUE(same(read, expected));
  }
  fs::remove_all(folder);
}

TEST_F(BatchTest, KilledAtAnyMomentEveryFileIsFoundAgainTheBatchResumesAndUndoRestoresAll) {
  // 500 groups of four, each with a chain and a swap, so that a kill has a good chance of landing
  // in the middle of one.
  MakeChainedScans(2000);
  const std::uint32_t seed = std::random_device()();
  // Printed so that the same delays can be tried again after a failure; where in the batch a kill
  // lands still depends on the machine's speed.
  std::cout << "kill seed " << seed << "\n";
  std::mt19937 random(seed);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " round " << round);
    const std::string journal = "round" + std::to_string(round) + ".journal";
    const pid_t apply = Start(folder, {"--rename", "--apply", "--journal", journal, "books.csv"});
    // Up to 699 ms: the kill may come before the journal exists, in the middle of the batch or
    // after its end, and the checks below must hold in each case.
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 700));
    // Until waitpid the child's process id is not given to another process, so the signal is
    // harmless even if the batch has already ended.
    kill(apply, SIGKILL);
    waitpid(apply, nullptr, 0);
    // Every scan is somewhere, with its bytes: at its old name, its new one,
    // or aside on its way round a cycle.
    std::set<std::string> contents;
    // Each scan has bytes of its own, so 2000 different contents mean that none was lost or
    // overwritten.
    for (const auto& [name, bytes] : Files()) {
      EXPECT_TRUE(name.starts_with("scans/")) << name;
      contents.insert(bytes);
    }
    EXPECT_EQ(contents.size(), 2000U);
    // Run again, the batch goes to its end, and its two journals undo it.
    if (round % 2 == 0) {
      const std::string again = "round" + std::to_string(round) + "-again.journal";
      const TRun resumed = Run({"--rename", "--apply", "--journal", again, "books.csv"});
      EXPECT_EQ(resumed.status, 0) << resumed.err;
      ASSERT_EQ(Files(), after);
      // If the killed run had already finished, the second had nothing to do and kept no journal.
      // Where there is one, it is undone before the first run's, so that the files are again as
      // that run left them.
      if (fs::exists(folder / again)) {
        EXPECT_EQ(Run({"--undo", again}).status, 0);
      }
    }
    // Without a journal there is nothing to undo. The next round then starts from the files as
    // they stand, which counts on a run never renaming before its journal exists.
    if (!fs::exists(folder / journal)) {
      continue;
    }
    // An undo killed in its turn is run again to its end.
    if (round % 2 == 1) {
      // The undo that follows uses the same journal, so it has to cope with files that this one
      // has already put back.
      const pid_t undo = Start(folder, {"--undo", journal});
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
      kill(undo, SIGKILL);
      waitpid(undo, nullptr, 0);
    }
    const TRun undone = Run({"--undo", journal});
    EXPECT_EQ(undone.status, 0) << undone.err;
    // An ASSERT, because the next round needs the original files to start from.
    ASSERT_EQ(Files(), before);
  }
}

TEST_F(RenameTest, AShortRowIsAnErrorAndABlankLineIsNot) {
  WriteFile(folder / "books.csv", "title,publisher,year\nPhysics,1987\n\nOptics,Lumen,1990\n");
  const TRun run = Run({"books.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "2\tfailed\t\n4\tok\tOptics (Lumen, 1990)\n");
  EXPECT_EQ(run.err, "books.csv:2: 2 cells, but the header has 3!\n");
}

TEST_F(RenameTest, OutputThatCannotBeWrittenIsAnError) {
  WriteCatalogue("scans/a.djvu,Smith J.,Widgets,\n");
  // Opening /dev/full works, but writing to it fails with ENOSPC. The shell hands on the status of
  // the program, its last command.
  const int status = std::system(("cd " + Quote(folder.string()) + " && " +
                                  Quote(QUILLORY_NAME_BIN) + " books.csv >/dev/full 2>err.txt")
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadFile(folder / "err.txt"),
            "quillory-name: cannot write the output: No space left on device\n");
}

TEST_F(BatchTest, RunAgainAfterACutOffTheBatchFinishesAndSaysWhatWasAlreadyRenamed) {
  MakeScans(40);
  const TRun cut = RunOnAFillingDisk(folder, {"--rename", "--apply", "books.csv"}, 2 * 1024);
  ASSERT_EQ(cut.status, 1) << cut.err;
  const std::size_t renamed = CountLines(cut.out, "\trenamed\t");
  // The run must have stopped partway: with none or all 40 renamed, the checks on resuming would
  // prove nothing.
  ASSERT_GT(renamed, 0U);
  ASSERT_LT(renamed, 40U);

  const TRun plan = Run({"--rename", "books.csv"});
  EXPECT_EQ(plan.status, 0) << plan.err;
  EXPECT_EQ(CountLines(plan.out, "\talready renamed\t"), renamed);
  // Scan 0000 is row 2, since the header is row 1. Its old name is gone by now, so the plan has to
  // recognise it under its new one.
  EXPECT_NE(plan.out.find("2\talready renamed\tscans/0000.djvu\tAuthor A. Volume 0000.djvu\t\n"),
            std::string::npos)
      << plan.out;
  const TRun json = Run({"--rename", "--json", "books.csv"});
  EXPECT_NE(json.out.find("{\"row\":2,\"status\":\"already renamed\",\"file\":\"scans/0000.djvu\""),
            std::string::npos)
      << json.out;

  const TRun resumed = Run({"--rename", "--apply", "books.csv"});
  EXPECT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(CountLines(resumed.out, "\trenamed\t"), 40 - renamed);
  EXPECT_NE(resumed.err.find(std::to_string(40 - renamed) + " renamed, " + std::to_string(renamed) +
                             " already renamed, 0 unchanged, 0 refused, 0 failed; journal: "),
            std::string::npos)
      << resumed.err;
  // Once all are done, a third run has nothing left to do, and keeps no journal.
  const std::size_t journals = Journals().size();
  const TRun third = Run({"--rename", "--apply", "books.csv"});
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(CountLines(third.out, "\talready renamed\t"), 40U);
  EXPECT_EQ(Journals().size(), journals);

  // A file put under the new name by hand was not renamed by the batch.
  fs::rename(folder / "scans" / "Author A. Volume 0000.djvu", folder / "scans" / "0000.djvu");
  // The names end up just as the batch left them, and only the file differs. The original is
  // removed after the new file is written, so both exist at once and the new one cannot be given
  // the same inode number.
  WriteFile(folder / "scans" / "Author A. Volume 0000.djvu", "another file");
  fs::remove(folder / "scans" / "0000.djvu");
  const TRun replaced = Run({"--rename", "books.csv"});
  EXPECT_EQ(replaced.status, 1);
  EXPECT_NE(replaced.out.find("2\trefused\tscans/0000.djvu\t"), std::string::npos) << replaced.out;
}

TEST_F(BatchTest, OutputLostMidBatchStopsItAndTheSummarySaysWhatWasDone) {
  const struct {
    const char* what;
    std::function<int()> output;
    const char* reason;
  } cases[] = {
      {"a full device", [] { return open("/dev/full", O_WRONLY | O_CLOEXEC); },
       "No space left on device"},
      {"a pipe its reader closed (head)",
       [] {
         int ends[2] = {-1, -1};
         if (pipe2(ends, O_CLOEXEC) != 0) {
           return -1;
         }
         // With the read end closed, a write fails with EPIPE and also raises SIGPIPE, which kills
         // a program that does not ignore or handle it.
         close(ends[0]);
         return ends[1];
       },
       "Broken pipe"},
  };
  // Made once for both cases, so each case has to undo its rename and leave the folder as it found
  // it.
  MakeScans(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int out = c.output();
    ASSERT_GE(out, 0);
    const TRun run =
        RunWithOutput(folder, {"--rename", "--apply", "--journal", "j.journal", "books.csv"}, out);
    close(out);
    // Standard output fails right after the first rename: the batch stops
    // there, and standard error tells it all.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "quillory-name: 1 renamed, 0 unchanged, 0 refused, 0 failed; journal: j.journal\n"
              "quillory-name: stopped before the next rename: cannot write the output: " +
                  std::string(c.reason) + "\n");
    EXPECT_TRUE(fs::exists(folder / "scans" / "Author A. Volume 0000.djvu"));
    EXPECT_TRUE(fs::exists(folder / "scans" / "0001.djvu"));
    const TRun undone = Run({"--undo", "j.journal", "--journal", "undo.journal"});
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(Files(), before);
    // Both journals have fixed names, so they are cleared away before the next case uses them
    // again.
    fs::remove(folder / "j.journal");
    fs::remove(folder / "undo.journal");
  }
}

TEST_F(RenameTest, AJournalThatCannotBeKeptSaysWhereToKeepItAndLeavesNoFile) {
  WriteCatalogue("scans/a.djvu,Smith J.,Widgets,\n");
  const TRun nowhere = Run({"--rename", "--apply", "--journal", "no/such/j.journal", "books.csv"});
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_EQ(nowhere.err,
            "quillory-name: cannot keep a journal: no/such/j.journal: No such file or directory "
            "(give --journal PATH to keep it elsewhere)\n");
  // A disk full before the journal's first line: no journal stays behind.
  const TRun full = RunOnAFillingDisk(folder, {"--rename", "--apply", "books.csv"}, 0);
  // With a limit of 0 bytes even the first write to the journal fails, so the batch never starts.
  // That is status 2, where a batch stopped midway by its journal gives 1.
  EXPECT_EQ(full.status, 2);
  EXPECT_NE(full.err.find("File too large (give --journal PATH to keep it elsewhere)\n"),
            std::string::npos)
      << full.err;
  EXPECT_TRUE(Journals().empty());
  EXPECT_EQ(Files(), before);
}

TEST_F(RenameTest, UndoTakesOneJournalWhichIsAFile) {
  WriteCatalogue("scans/a.djvu,Smith J.,Widgets,\n");
  ASSERT_EQ(
      Run({"--rename", "--apply", "--journal", "books-renames-1.journal", "books.csv"}).status, 0);
  const TRun undone = Run({"--undo", "books-renames-1.journal"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  // The undo's own journal is not found by the pattern of the journal undone.
  ASSERT_EQ(Journals().size(), 2U);
  EXPECT_TRUE(fs::exists(folder / "undo-of-books-renames-1.journal"));
  // No file has the second name: the extra argument alone is what gets refused.
  const TRun two = Run({"--undo", "books-renames-1.journal", "books-renames-2.journal"});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.err,
            "quillory-name: --undo takes one journal, and no catalogue, but "
            "\"books-renames-2.journal\" was given too\n");
  // /dev/null opens and reads as empty, so the refusal has to come from its not being a regular
  // file.
  const TRun device = Run({"--undo", "/dev/null"});
  EXPECT_EQ(device.status, 2);
  EXPECT_EQ(device.err, "quillory-name: /dev/null: not a quillory-name journal (not a file)\n");
}

TEST_F(RenameTest, FileNamesAreEscapedInTabSeparatedLinesAndWholeInJson) {
  WriteFile(folder / "scans" / "tab\there.djvu", "tabbed");
  WriteCatalogue("\"scans/tab\there.djvu\",Smith J.,Widgets,\n");
  const TRun plan = Run({"--rename", "books.csv"});
  // The real tab in the name comes out as a backslash and a t, so the line keeps its five fields:
  // row, status, file, new name and an empty reason.
  EXPECT_EQ(plan.out, "2\trename\tscans/tab\\there.djvu\tSmith J. Widgets.djvu\t\n");
  const TRun json = Run({"--rename", "--json", "books.csv"});
  EXPECT_EQ(json.out,
            "{\"row\":2,\"status\":\"rename\",\"file\":\"scans/tab\\there.djvu\","
            "\"name\":\"Smith J. Widgets.djvu\",\"reason\":\"\"}\n");
  const TRun named = Run({"--json", "books.csv"});
  EXPECT_EQ(named.out, "{\"row\":2,\"status\":\"ok\",\"name\":\"Smith J. Widgets\"}\n");

  // A byte that is not UTF-8 comes through as an escape of its own.
  WriteFile(folder / "scans" / "old\xFF.djvu", "latin-1");
  WriteCatalogue("\"scans/old\xFF.djvu\",Weber K.,Optik,\n");
  const TRun bytes = Run({"--rename", "--json", "books.csv"});
  // 0xFF occurs nowhere in valid UTF-8. It is written as 0xDC00 + 0xFF = 0xDCFF, a lone surrogate
  // that valid text cannot produce, so it is not mistaken for a real character.
  EXPECT_NE(bytes.out.find("\"file\":\"scans/old\\udcff.djvu\""), std::string::npos) << bytes.out;
}

TEST_F(RenameTest, TwoRunsInOneSecondEachKeepAJournalOfTheirOwn) {
  WriteCatalogue("scans/a.djvu,Smith J.,Widgets,\n");
  const TRun first = Run({"--rename", "--apply", "books.csv"});
  WriteCatalogue("scans/b.pdf,Brown A.,Gears,\n");
  // Follows the first run at once, so a journal name made from the time in seconds alone could be
  // the same for both.
  const TRun second = Run({"--rename", "--apply", "books.csv"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(Journals().size(), 2U);
  // The list is fetched once, before the loop, so the journals that the undos keep are not undone
  // in turn. The two renames touch different files, so either order works.
  for (const fs::path& journal : Journals()) {
    EXPECT_EQ(Run({"--undo", journal.filename().string()}).status, 0);
  }
  EXPECT_EQ(Files(), before);
}

TEST_F(RenameTest, FilesOutsideTheCataloguesFolderTreeWantAWordFirst) {
  // Beside the test's folder and named after it, so the catalogue reaches it through "..". It has
  // to be removed by hand at the end.
  const fs::path elsewhere = folder.parent_path() / (folder.filename().string() + "-elsewhere");
  fs::create_directory(elsewhere);
  WriteFile(elsewhere / "x.djvu", "elsewhere");
  WriteCatalogue("../" + elsewhere.filename().string() +
                 "/x.djvu,Far F.,Away,\n"
                 "scans/a.djvu,Near N.,Here,\n");
  const TRun refused = Run({"--rename", "--apply", "books.csv"});
  // The refused row sets the status but does not hold back the other: the scan inside the folder
  // is renamed all the same, as checked below.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("\trefused\t../" + elsewhere.filename().string() +
                             "/x.djvu\tFar F. Away.djvu\toutside the catalogue's folder (give "
                             "--outside to rename it)\n"),
            std::string::npos)
      << refused.out;
  EXPECT_TRUE(fs::exists(elsewhere / "x.djvu"));
  EXPECT_TRUE(fs::exists(folder / "scans" / "Near N. Here.djvu"));

  WriteCatalogue("../" + elsewhere.filename().string() + "/x.djvu,Far F.,Away,\n");
  const TRun allowed = Run({"--rename", "--apply", "--outside", "books.csv"});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  // The file is renamed where it lies, not moved into the catalogue's folder.
  EXPECT_TRUE(fs::exists(elsewhere / "Far F. Away.djvu"));
  fs::remove_all(elsewhere);
}

}  // namespace
