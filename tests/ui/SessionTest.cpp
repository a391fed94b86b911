// The desk's naming session: every rename journaled, the session undone
// from the desk, and a session killed with kill -9 undone by quillory-name.

#include <signal.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "Journal.h"
#include "NamingSession.h"
#include "ScanFolder.h"
#include "WaitUntil.h"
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

  // Remembers a batch as the version before named values saved it: the
  // language and dpi boxes' items, and the five check boxes as bits in
  // their order in the form.
  static void RememberOldBatch(int language, int dpi, int flags) {
    QSettings settings;
    settings.setValue("batch/language", language);
    settings.setValue("batch/dpi", dpi);
    settings.setValue("batch/flags", flags);
  }
  // The language, the dpi and the five check boxes, as the form shows them.
  std::string ShownBatch() const {
    QString batch = Combo("ComboBox1")->currentText() + " " + Combo("ComboBox3")->currentText();
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}) {
      batch += Get<QCheckBox>(box)->isChecked() ? " x" : " -";
    }
    return batch.toStdString();
  }
  void WaitUntilOpened() { ASSERT_WAIT_UNTIL(!Session()->Opening(), 30000); }

  // Each way a scan or a folder is opened, the scan attached at the end.
  struct TWayToOpen {
    const char* what;
    std::function<void(SessionTest&, const QString&)> open;
    bool opensFolders;
  };
  static std::vector<TWayToOpen> WaysToOpen() {
    return {
        {"Ctrl+O",
         [](SessionTest& test, const QString& path) {
           QTimer::singleShot(0, [path] {
             if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
               dialog->selectFile(path);
               // The dialog's own accept, which takes the file chosen.
               static_cast<QDialog*>(dialog)->accept();
             }
           });
           test.Key(test.Memo("Memo1"), Qt::Key_O, Qt::ControlModifier);
         },
         false},
        {"a drop",
         [](SessionTest& test, const QString& path) {
           QMimeData data;
           data.setUrls({QUrl::fromLocalFile(path)});
           const QPoint point = test.Edit("Edit5")->geometry().center();
           QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(test.form->windowHandle(), &enter);
           QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
           QApplication::sendEvent(test.form->windowHandle(), &drop);
         },
         true},
        {"the command line",
         [](SessionTest& test, const QString& path) { test.form->OpenScans({path}); }, true},
    };
  }

  ScanFolder scans;
};

// The batch of the last session starts a form nobody has touched, and
// never one with a book on it: not when a scan is opened after typing, by
// any way of opening it, nor when the typing comes while a folder opens.
TEST_F(SessionTest, TheRememberedBatchStartsOnlyAFormNobodyHasTouched) {
  for (const TWayToOpen& way : WaysToOpen()) {
    QStringList paths{scans.Path("scan 2.png")};
    if (way.opensFolders) {
      paths << scans.folder.path();
    }
    for (const QString& path : paths) {
      for (const bool typedWhileOpening : {false, true}) {
        SCOPED_TRACE(std::string(way.what) + " " + path.toStdString() +
                     (typedWhileOpening ? ", typed while opening" : ", typed first"));
        QSettings().clear();
        // Russian, 600 dpi, OCR.
        RememberOldBatch(1, 6, 0b01000);
        MakeForm();
        const auto type = [this] {
          Type(Edit("Edit1"), "Smith J.");
          Type(Memo("Memo1"), "Optics");
        };
        if (!typedWhileOpening) {
          type();
        }
        way.open(*this, path);
        if (typedWhileOpening) {
          type();
          // Typed before the first scan came.
          ASSERT_EQ(form->windowTitle(), kCaption);
        }
        WaitUntilOpened();
        EXPECT_NE(form->windowTitle(), kCaption);
        EXPECT_EQ(Edit("Edit1")->text(), "Smith J.");
        EXPECT_EQ(Memo("Memo1")->toPlainText(), "Optics");
        EXPECT_EQ(ShownBatch(), "English  - - - - -");
      }
    }
  }
  // Untouched, the form takes the batch, from any way of opening.
  for (const TWayToOpen& way : WaysToOpen()) {
    SCOPED_TRACE(way.what);
    QSettings().clear();
    RememberOldBatch(1, 6, 0b01000);
    MakeForm();
    way.open(*this, scans.Path("scan 1.tif"));
    WaitUntilOpened();
    EXPECT_EQ(ShownBatch(), "Russian 600 - x - - -");
    EXPECT_TRUE(Edit("Edit6")->isVisible());
  }
}

// A batch saved by the version that packed the check boxes into bits reads
// as it was saved, and is saved again by name: the next start shows it the
// same.
TEST_F(SessionTest, ABatchSavedAsBitsStillReadsAndIsSavedByName) {
  const struct {
    int language;
    int dpi;
    int flags;
    const char* shown;
  } batches[] = {
      {2, 6, 0b01010, "German 600 - x - x -"}, {0, 4, 0b10000, "English 300 x - - - -"},
      {1, 0, 0b00011, "Russian  - - - x x"},   {3, 2, 0b00100, "French 150 - - x - -"},
      {4, 8, 0, "Latin 1200 - - - - -"},
  };
  for (const auto& batch : batches) {
    SCOPED_TRACE(batch.shown);
    const ScanFolder folder;
    QSettings().clear();
    RememberOldBatch(batch.language, batch.dpi, batch.flags);
    MakeForm();
    Open({folder.Path("scan 1.tif"), folder.Path("scan 2.png")});
    EXPECT_EQ(ShownBatch(), batch.shown);
    Name("Optik");
    EXPECT_EQ(ShownBatch(), batch.shown);
    EXPECT_FALSE(QSettings().contains("batch/flags"));
    MakeForm();
    Open({folder.Path("Scan 3.djvu")});
    EXPECT_EQ(ShownBatch(), batch.shown);
  }
}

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
    ASSERT_WAIT_UNTIL(renamed() >= renamedBeforeKill, 30000);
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
