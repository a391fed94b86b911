// The program as a process, started the way a user starts it.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "WindowFixture.h"

namespace {

TEST(ProgramTest, WithoutADisplaySaysWhyAndExitsWithOne) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string errors = folder.filePath("stderr").toStdString();
  // Both display variables are unset and the xcb platform is forced, so the program finds no
  // display even when the tests run on a desktop or with another Qt platform set. The quotes keep
  // paths with spaces whole.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
                              std::string(QUILLORY_BIN) + "' >/dev/null 2>'" + errors + "'";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not the exit code: an exit with 1 arrives as 256 on Linux.
  // WEXITSTATUS means something only once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream file(errors);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("quillory: the window cannot be shown, as no display could be reached"),
            std::string::npos)
      << text.str();
}

TEST(ProgramTest, OpensTheFilesAndTheFolderNamedOnItsCommandLine) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir here(folder.path());
  ASSERT_TRUE(here.mkdir("config") && here.mkdir("more scans"));
  QImage page(40, 60, QImage::Format_RGB32);
  page.fill(Qt::white);
  ASSERT_TRUE(page.save(here.filePath("scan 1.png")));
  ASSERT_TRUE(page.save(here.filePath("more scans/scan 2.png")));

  // Started in the folder, with names relative to it, as a shell starts it.
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // The settings go into the temporary folder, which keeps the user's own out of the test and
  // gives the file a known path.
  environment.insert("XDG_CONFIG_HOME", here.filePath("config"));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(here.path());
  program.start(QUILLORY_BIN, {"scan 1.png", "more scans"});
  // If a later assertion fails, the destructor of QProcess kills the program before the folder,
  // declared earlier, is removed.
  ASSERT_TRUE(program.waitForStarted());

  // The folder of the scan named last is the last one used. The file is read
  // until it shows, and once more when the program has ended, to see that
  // nothing came after.
  const QString settings = here.filePath("config/quillory/quillory.conf");
  // Each call makes a new QSettings, so that it picks up what the other process has written since.
  // A file not there yet gives an empty string, and the wait goes on.
  const auto lastFolder = [&] {
    return QSettings(settings, QSettings::IniFormat).value("folder").toString();
  };
  const QString expected = here.filePath("more scans");
  // Waits at most 200 times 50 ms, which is 10 seconds.
  for (int wait = 0; wait < 200 && lastFolder() != expected; ++wait) {
    QThread::msleep(50);
  }
  // Does not end the test on failure, so the program is still asked to stop below.
  EXPECT_EQ(lastFolder(), expected);
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(lastFolder(), expected);
}

TEST_F(WindowTest, AScreenReaderReadsTheTitleBoxAtEveryOffset) {
  QPlainTextEdit* title = Memo("Memo1");
  Type(title, "War and Peace. Volume one");
  Key(title, Qt::Key_Return);
  Type(title, "Moscow");
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(title);
  ASSERT_NE(box, nullptr);
  QAccessibleTextInterface* text = box->textInterface();
  ASSERT_NE(text, nullptr);
  const int length = text->characterCount();
  ASSERT_EQ(length, title->toPlainText().size());
  for (const QAccessible::TextBoundaryType boundary :
       {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
    // The offset equal to the length is included: it is where the caret stands after the last
    // character.
    for (int offset = 0; offset <= length; ++offset) {
      SCOPED_TRACE(::testing::Message() << "boundary " << boundary << " offset " << offset);
      // Starting from -1, a call that sets neither bound fails the check on start.
      int start = -1;
      int end = -1;
      const QString at = text->textAtOffset(offset, boundary, &start, &end);
      EXPECT_LE(0, start);
      EXPECT_LE(start, end);
      EXPECT_LE(end, length);
      // The end is exclusive, so end - start is the length of the piece.
      EXPECT_EQ(at, title->toPlainText().mid(start, end - start));
      // There may be no text before the first piece or after the last, so only the end is checked
      // here.
      text->textBeforeOffset(offset, boundary, &start, &end);
      EXPECT_LE(end, length);
      text->textAfterOffset(offset, boundary, &start, &end);
      EXPECT_LE(end, length);
    }
  }
}

}  // namespace
