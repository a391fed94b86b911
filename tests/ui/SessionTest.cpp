// The desk's naming session: every rename journaled, the session undone
// from the desk, and a session killed with kill -9 undone by quillory-name.

#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "Journal.h"
#include "NamingSession.h"
#include "ScanFolder.h"
#include "WindowFixture.h"

namespace {

// How many scans the killed session has to rename.
constexpr int kScansToRename = 30;

QString ScanName(int i) {
  return QStringLiteral("scan %1.png").arg(i, 2, 10, QLatin1Char('0'));
}

class SessionTest : public WindowTest {
 protected:
  TNamingSession* Session() const { return form->findChild<TNamingSession*>(); }
  // Names the attached scan with `title`, and says Yes to the rename.
  void Name(const QString& title) {
    answer = true;
    Memo("Memo1")->setPlainText(title);
    Click("Button1");
  }

  // The next start of the window finds the session of `journal`, whose
  // window was killed, and shows its renames once, on Yes.
  void OfferedAtTheNextStart(const QString& journal, const QString& folder) {
    const QString mine = qEnvironmentVariable("XDG_STATE_HOME") + "/quillory/";
    QDir().mkpath(mine);
    const QString copy = mine + "killed-" + QFileInfo(journal).fileName();
    ASSERT_TRUE(QFile::copy(journal, copy));
    ASSERT_TRUE(QFile::copy(journal + ".open", copy + ".open"));
    const std::size_t renames = ReadJournal(copy.toStdString()).size();
    answer = true;
    shown.clear();
    form->OfferUnendedSession();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0],
              "Question: The last naming session ended without closing. Renames it made: " +
                  std::to_string(renames) + ". Show them?");
    EXPECT_TRUE(
        shown[1].starts_with("Warning: The renames of the last naming session, oldest "
                             "first:\n\n" +
                             folder.toStdString()))
        << shown[1];
    EXPECT_NE(shown[1].find("scan 00.png \u2192 Book 0.png"), std::string::npos) << shown[1];
    shown.clear();
    form->OfferUnendedSession();
    EXPECT_TRUE(shown.empty());
    QFile::remove(copy);
  }

  ScanFolder scans;
};

TEST_F(SessionTest, EveryRenameIsJournaledAndTheSessionUndoneFromTheDesk) {
  Open({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  Name("Optik");
  Name("Mechanik");
  const std::string journal = Session()->JournalPath();
  ASSERT_FALSE(journal.empty());
  EXPECT_TRUE(QString::fromStdString(journal).startsWith(qEnvironmentVariable("XDG_STATE_HOME") +
                                                         "/quillory/desk-session-"));
  const std::vector<TJournalRename> renames = ReadJournal(journal);
  ASSERT_EQ(renames.size(), 2U);
  EXPECT_EQ(renames[0].from, scans.Path("scan 1.tif").toStdString());
  EXPECT_EQ(renames[0].to, scans.Path("Optik.tif").toStdString());

  shown.clear();
  Get<QPushButton>("UndoSession")->click();
  EXPECT_EQ(shown, std::vector<std::string>{
                       "Question: Give every scan renamed in this session its old name back?"});
  EXPECT_EQ(ReadBytes(scans.Path("scan 1.tif")).left(2), "II");
  EXPECT_TRUE(QFile::exists(scans.Path("scan 2.png")));
  EXPECT_FALSE(QFile::exists(scans.Path("Optik.tif")));
  EXPECT_FALSE(QFile::exists(scans.Path("Mechanik.png")));
  EXPECT_FALSE(Get<QPushButton>("UndoSession")->isEnabled());
  EXPECT_EQ(form->findChild<QLabel*>("ScanCount")->text(), "0 of 3 named, 0 skipped, 0 failed");
}

// Run by the next test as a process of its own, never by itself: renames
// every scan in QUILLORY_KILLED_FOLDER, one after another, until killed.
TEST_F(SessionTest, DISABLED_RenamesUntilKilled) {
  Open({qEnvironmentVariable("QUILLORY_KILLED_FOLDER")});
  for (int i = 0; i < kScansToRename; ++i) {
    Name(QStringLiteral("Book %1").arg(i));
  }
  pause();
}

// A desk session killed with kill -9 at some point among its renames is
// undone by quillory-name from its journal: every file has its old name
// back, byte for byte.
TEST_F(SessionTest, ASessionKilledMidwayIsUndoneByQuilloryName) {
  for (const int renamedBeforeKill : {1, kScansToRename / 2, kScansToRename - 1}) {
    SCOPED_TRACE(renamedBeforeKill);
    QTemporaryDir folder;
    QTemporaryDir state;
    std::map<QString, QByteArray> bytes;
    for (int i = 0; i < kScansToRename; ++i) {
      ASSERT_TRUE(
          TitlePage({40, 60}, QString::number(i)).save(folder.filePath(ScanName(i)), "PNG"));
      bytes[ScanName(i)] = ReadBytes(folder.filePath(ScanName(i)));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLORY_KILLED_FOLDER", folder.path());
    environment.insert("QUILLORY_TEST_STATE_HOME", state.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=SessionTest.DISABLED_RenamesUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    // Killed once the files show that many renames, with a moment more at
    // random, so that the kill may come anywhere in the next one.
    const auto renamed = [&folder] {
      return static_cast<int>(QDir(folder.path()).entryList({"Book *"}, QDir::Files).size());
    };
    QTRY_VERIFY_WITH_TIMEOUT(renamed() >= renamedBeforeKill, 30000);
    QTest::qWait(static_cast<int>(QRandomGenerator::global()->bounded(20)));
    kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());

    const QStringList journals =
        QDir(state.filePath("quillory")).entryList({"desk-session-*.journal"}, QDir::Files);
    ASSERT_EQ(journals.size(), 1);
    const QString journal = state.filePath("quillory/" + journals.front());
    EXPECT_TRUE(QFile::exists(journal + ".open"));
    OfferedAtTheNextStart(journal, folder.path());
    QProcess undo;
    undo.start(QUILLORY_NAME_BIN, {"--undo", state.filePath("quillory/" + journals.front())});
    ASSERT_TRUE(undo.waitForFinished(30000));
    EXPECT_EQ(undo.exitCode(), 0) << undo.readAllStandardError().toStdString();
    QStringList names = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(names.size(), kScansToRename);
    for (const auto& [name, content] : bytes) {
      EXPECT_EQ(ReadBytes(folder.filePath(name)), content) << name.toStdString();
    }
  }
}

}  // namespace
