// The window with an ordinary book, then with huge text. Prints the mean time
// of a key in the title box and of Generate on an ordinary book; then pastes
// 16 MiB of UTF-8 (13.3 million characters, Russian and Latin) into the title
// box and into author 1, presses Generate, and types one key each in the
// title, in author 1 and in the publisher. Prints the time of each step, of a
// repaint of the whole window, of focus changes, the processor time of two
// idle seconds, the total, the peak resident memory, and the resident memory
// once a change of language has cleared the form, at once and twelve idle
// seconds later.
// Runs offscreen on the real window; boxes that would wait for a click are
// recorded instead.
//
// Usage: huge_input_bench [MiB]   (default 16)

#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/Application.h"
#include "ui/Memo.h"
#include "ui/Unit.h"

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::atol(line.c_str() + 6);
    }
  }
  return 0;
}

template <typename Step>
double Time(const char* name, Step step) {
  const auto start = TClock::now();
  step();
  QCoreApplication::processEvents();
  const double milliseconds = Since(start);
  std::printf("%-44s %10.1f ms\n", name, milliseconds);
  std::fflush(stdout);
  return milliseconds;
}

}  // namespace

int main(int argc, char* argv[]) {
  const long mebibytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 16;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ConfigureApplication(app);
  int warnings = 0;
  TForm1 form(TMessageBoxes{
      [&warnings](const std::string&) { ++warnings; },
      [](const std::string& message) { std::fprintf(stderr, "error: %s\n", message.c_str()); },
      [](const std::string&) { return false; }});
  form.show();
  QApplication::setActiveWindow(&form);
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fputs("huge_input_bench: the window did not become active\n", stderr);
    return 1;
  }
  auto* title = form.findChild<TMemo*>("Memo1");
  auto* result = form.findChild<TMemo*>("Memo2");
  auto* author = form.findChild<QLineEdit*>("Edit1");
  auto* publisher = form.findChild<QLineEdit*>("Edit5");
  auto* generate = form.findChild<QWidget*>("Button1");
  auto* language = form.findChild<QComboBox*>("ComboBox1");
  const long startKb = ResidentKilobytes();

  // An ordinary book first: the mean of 100 keys typed into the title box,
  // each with its repaint, and of 100 presses of Generate.
  title->setFocus();
  QTest::keyClicks(title, "Theory of Widgets");
  author->setFocus();
  QTest::keyClicks(author, "Smith J.K.");
  QCoreApplication::processEvents();
  const auto mean = [](const char* name, auto step) {
    constexpr int kTimes = 100;
    const auto start = TClock::now();
    for (int i = 0; i < kTimes; ++i) {
      step();
      QCoreApplication::processEvents();
    }
    std::printf("%-44s %10.3f ms\n", name, Since(start) / kTimes);
  };
  title->setFocus();
  mean("a key in the title box, ordinary book", [&] { QTest::keyClick(title, Qt::Key_S); });
  mean("Generate, ordinary book", [&] { QTest::mouseClick(generate, Qt::LeftButton); });
  std::printf("\n");
  title->clear();
  author->clear();
  result->clear();
  QCoreApplication::processEvents();

  const QString piece = QStringLiteral("Щука и ёж: Shchuka i yozh. ");
  const auto pieceBytes = static_cast<long>(piece.toUtf8().size());
  QString text = piece.repeated(static_cast<int>((mebibytes << 20) / pieceBytes + 1));
  QApplication::clipboard()->setText(text);
  std::printf("%ld MiB of UTF-8, %lld characters, on the clipboard\n\n", mebibytes,
              static_cast<long long>(text.size()));

  double total = 0;
  total += Time("paste into the title box", [&] {
    title->setFocus();
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
  });
  total += Time("paste into author 1", [&] {
    author->setFocus();
    QTest::keyClick(author, Qt::Key_V, Qt::ControlModifier);
  });
  total += Time("Generate", [&] { QTest::mouseClick(generate, Qt::LeftButton); });
  total += Time("a key in the title box", [&] {
    title->setFocus();
    QTest::keyClick(title, Qt::Key_A);
  });
  total += Time("a key in author 1", [&] {
    author->setFocus();
    QTest::keyClick(author, Qt::Key_A);
  });
  total += Time("a key in the publisher", [&] {
    publisher->setFocus();
    QTest::keyClick(publisher, Qt::Key_A);
  });
  std::printf("%-44s %10.1f ms\n\n", "the scenario in all", total);

  Time("repaint of the whole window", [&] { form.repaint(); });
  Time("focus into author 1", [&] { author->setFocus(); });
  Time("focus into the title box", [&] { title->setFocus(); });
  Time("focus into the result box", [&] { result->setFocus(); });
  author->setFocus();
  const double before = ProcessorSeconds();
  QTest::qWait(2000);
  std::printf("%-44s %10.1f ms\n", "processor time, 2 s idle in author 1",
              (ProcessorSeconds() - before) * 1000);

  std::printf("\n%-44s %10ld KiB\n", "resident memory at start", startKb);
  std::printf("%-44s %10ld KiB\n", "peak resident memory", PeakKilobytes());
  // A change of language starts a new book on a clean form.
  language->setCurrentIndex(1);
  // Neither the clipboard nor the benchmark keeps the pasted text: what is
  // left is the window's.
  QApplication::clipboard()->clear();
  text.clear();
  QCoreApplication::processEvents();
  std::printf("%-44s %10ld KiB\n", "resident memory, new book", ResidentKilobytes());
  // An allocator may keep freed memory for a while before it gives it back.
  QTest::qWait(12000);
  std::printf("%-44s %10ld KiB\n", "resident memory, new book, 12 s later", ResidentKilobytes());
  std::printf("%-44s %10d\n", "warnings shown", warnings);
  return 0;
}
