// The window under a memory limit, in a child process of its own: a text
// too big for the memory left, pasted, brought back by undo or composed, is
// refused with the out-of-memory error and the window goes on with every field
// as it was. Runs on the optimised build
// only; the sanitizers reserve more address space than any limit allows.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Memo.h"
#include "ui/MemoAccess.h"
#include "ui/Unit.h"

namespace {

// Address space the child may take beyond what it holds once the window is
// up and the huge text is on the clipboard: plenty for the window's own work,
// too little to take in the huge text (the text boxes need some ten bytes a
// character, the single-line fields a hundred).
constexpr rlim_t kHeadroom = rlim_t{48} << 20;

rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) {
      return static_cast<rlim_t>(std::stoull(line.substr(7))) << 10;
    }
  }
  return 0;
}

QString HugeText() {
  // 8 MiB of UTF-8: 6.7 million characters.
  return QStringLiteral("Щука и ёж: Shchuka i yozh. ").repeated(209716);
}

// The child's whole run; gtest failures in it make the child exit with 1.
void HugeTextUnderLimit() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int argc = 1;
  char name[] = "memory_limit_tests";
  char* argv[] = {name, nullptr};
  std::vector<std::string> shown;
  const TMessageBoxes boxes{
      [&shown](const std::string& message) { shown.push_back("Warning: " + message); },
      [&shown](const std::string& message) { shown.push_back("Error: " + message); },
      [](const std::string&) { return false; }};
  TApplication app(argc, argv, boxes);
  TForm1 form(boxes);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* titleBox = form.findChild<TMemo*>("Memo1");
  auto* result = form.findChild<TMemo*>("Memo2");
  auto* author = form.findChild<QLineEdit*>("Edit1");
  auto* publisher = form.findChild<QLineEdit*>("Edit5");
  auto* length = form.findChild<QLabel*>("Label11");
  auto* generate = form.findChild<QWidget*>("Button1");
  author->setFocus();
  QTest::keyClicks(author, "Smith J.K.");
  const QString huge = HugeText();
  QApplication::clipboard()->setText(huge);
  const auto paste = [](QWidget* field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  };
  // The huge text pasted and deleted again, for undo to bring back.
  for (QWidget* field : std::initializer_list<QWidget*>{publisher, result}) {
    paste(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
  }
  // A title four times as long, for a name too long to compose under the
  // limit, and for the paste to add to.
  const QString title = QStringLiteral("Theory of Widgets ") + huge.repeated(4);
  titleBox->setPlainText(title);
  QCoreApplication::processEvents();

  const rlim_t cap = AddressSpaceInUse() + kHeadroom;
  const rlimit limit{cap, cap};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

  paste(titleBox);
  paste(author);
  for (QWidget* field : std::initializer_list<QWidget*>{publisher, result}) {
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  }
  EXPECT_EQ(length->text(), QStringLiteral("0"));
  QTest::mouseClick(generate, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, std::vector<std::string>(5, "Error: Out of memory"));
  // Compared without printing: a report of the huge text would not fit.
  EXPECT_TRUE(titleBox->toPlainText() == title);
  EXPECT_EQ(author->text(), QStringLiteral("Smith J.K."));
  EXPECT_EQ(publisher->text(), QString());
  EXPECT_EQ(result->toPlainText(), QString());
  EXPECT_EQ(length->text(), QStringLiteral("0"));

  // What fits is taken in, and the window still composes.
  shown.clear();
  titleBox->setPlainText(QStringLiteral("Theory of Widgets"));
  QApplication::clipboard()->setText(QStringLiteral("Acme Press"));
  paste(publisher);
  QTest::mouseClick(generate, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_EQ(QString::fromStdString(MemoText(*result)),
            QStringLiteral("Smith J.K. Theory of Widgets (Acme Press)"));
  EXPECT_EQ(length->text(), QStringLiteral("41"));
  std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST(MemoryLimitTest, TextTooBigForTheMemoryLeftIsRefusedAndNothingIsLost) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(HugeTextUnderLimit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
