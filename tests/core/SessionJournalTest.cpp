// The window's naming sessions: where their journals go, each rename noted
// before it is made and undone by the journal's rules, and a session whose
// window never ended it found again.

#include "SessionJournal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "StateFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(StateFolderTest, FollowsXdgStateHomeOrElseTheHomeFolder) {
  const struct {
    const char* xdgStateHome;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/var/state", "/home/a", "/var/state/quillory"},
      {nullptr, "/home/a", "/home/a/.local/state/quillory"},
      {"", "/home/a", "/home/a/.local/state/quillory"},
      // A relative path in XDG_STATE_HOME is ignored.
      {"state", "/home/a", "/home/a/.local/state/quillory"},
      {"state", nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StateFolder(c.xdgStateHome, c.home), c.folder)
        << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

class SessionJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("session-journal-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scans");
    state = (root / "state" / "quillory").string();
  }
  void TearDown() override { fs::remove_all(root); }

  std::string Scan(const std::string& name, const std::string& bytes = "") {
    const fs::path path = root / "scans" / name;
    if (!bytes.empty()) {
      std::ofstream(path) << bytes;
    }
    return path.string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  fs::path root;
  std::string state;
};

TEST_F(SessionJournalTest, EachRenameIsNotedAndTheSessionUndoneByIdentity) {
  const std::string a = Scan("a.djvu", "book a");
  const std::string b = Scan("b.djvu", "book b");
  const std::string c = Scan("c.djvu", "book c");
  TSessionJournal session(state);
  EXPECT_EQ(session.Path(), "");
  EXPECT_FALSE(fs::exists(state));
  EXPECT_EQ(session.Rename(a, Scan("A.djvu")).error, 0);
  EXPECT_TRUE(session.Path().starts_with(state + "/desk-session-"));
  // Renamed, renamed back, renamed again: the journal follows the file.
  EXPECT_EQ(session.Rename(b, Scan("B.djvu")).error, 0);
  EXPECT_EQ(session.Rename(Scan("B.djvu"), b).error, 0);
  EXPECT_EQ(session.Rename(b, Scan("BB.djvu")).error, 0);
  // A rename onto a file is refused, and noted as failed.
  EXPECT_EQ(session.Rename(c, Scan("A.djvu")).error, EEXIST);
  EXPECT_EQ(Read(Scan("A.djvu")), "book a");
  EXPECT_EQ(ReadJournal(session.Path()).size(), 4U);

  // The file renamed to A is replaced behind the session's back: it is left
  // alone, and the rest get their old names back.
  fs::remove(Scan("A.djvu"));
  std::ofstream(Scan("A.djvu")) << "another file";
  std::vector<TUndoOutcome> outcomes;
  session.Undo([&outcomes](const TUndoStep& step) { outcomes.push_back(step.outcome); });
  EXPECT_EQ(outcomes,
            (std::vector<TUndoOutcome>{TUndoOutcome::Restored, TUndoOutcome::AlreadyRestored,
                                       TUndoOutcome::AlreadyRestored, TUndoOutcome::Replaced}));
  EXPECT_EQ(Read(b), "book b");
  EXPECT_EQ(Read(c), "book c");
  EXPECT_EQ(Read(Scan("A.djvu")), "another file");
  EXPECT_FALSE(fs::exists(a));
  // The undo has its journal beside the session's.
  EXPECT_TRUE(
      fs::exists(state + "/undo-of-" + fs::path(session.Path()).stem().string() + ".journal"));
}

TEST_F(SessionJournalTest, AJournalThatCannotBeWrittenRenamesNothing) {
  const std::string a = Scan("a.djvu", "book a");
  std::ofstream(root / "state") << "a file where the folder would be";
  TSessionJournal session(state);
  EXPECT_THROW(session.Rename(a, Scan("A.djvu")), EJournal);
  EXPECT_EQ(Read(a), "book a");
  EXPECT_FALSE(fs::exists(Scan("A.djvu")));
}

TEST_F(SessionJournalTest, ASessionNeverEndedIsFoundOnceItsWindowIsGone) {
  std::string ended;
  {
    TSessionJournal session(state);
    session.Rename(Scan("a.djvu", "a"), Scan("A.djvu"));
    ended = session.Path();
    // While its window runs, a session is no unended one.
    EXPECT_TRUE(fs::exists(ended + ".open"));
    EXPECT_TRUE(UnendedSessions(state).empty());
  }
  EXPECT_FALSE(fs::exists(ended + ".open"));

  // A window killed in its session: a child renames and is killed.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TSessionJournal session(state);
    session.Rename(Scan("b.djvu", "b"), Scan("B.djvu"));
    std::ofstream(root / "renamed") << session.Path();
    pause();
    _exit(0);
  }
  while (!fs::exists(root / "renamed") || Read((root / "renamed").string()).empty()) {
    usleep(1000);
  }
  kill(child, SIGKILL);
  // Known as soon as the window is dead, before anything has reaped it.
  siginfo_t dead{};
  waitid(P_PID, static_cast<id_t>(child), &dead, WEXITED | WNOWAIT);
  const std::string killed = Read((root / "renamed").string());
  EXPECT_EQ(UnendedSessions(state), std::vector<std::string>{killed});
  waitpid(child, nullptr, 0);
  EXPECT_EQ(UnendedSessions(state), std::vector<std::string>{killed});
  EXPECT_EQ(ReadJournal(killed).size(), 1U);
  ForgetUnended(killed);
  EXPECT_TRUE(UnendedSessions(state).empty());
  EXPECT_TRUE(fs::exists(killed));
}

TEST_F(SessionJournalTest, AMarkLeftBeforeTheMachineStoppedIsFoundWhateverRunsNow) {
  // After a power cut, the process ids start again: the one a mark held
  // then may be another running process's now.
  std::string journal;
  {
    TSessionJournal session(state);
    session.Rename(Scan("a.djvu", "a"), Scan("A.djvu"));
    journal = session.Path();
  }
  std::ofstream(journal + ".open") << getpid() << '\n';
  EXPECT_EQ(UnendedSessions(state), std::vector<std::string>{journal});
}

}  // namespace
