// The window with an ordinary book, with a huge paste, and with every field
// full. Prints:
//  1. the mean time of a key in the title box and of Generate on an ordinary
//     book;
//  2. the time of a 16 MiB paste into the title box, author 1 and the result
//     box, each refused, and whether anything changed;
//  3. with the book's language Russian and every text field holding N
//     characters of the text that makes the longest name ("Щ" in each field
//     that takes Cyrillic, "W" in the others): the slowest paste of N - 1
//     characters into a field, the slowest key that then fills a field, a
//     repaint of the whole window, the slowest focus change, and Generate,
//     which fills the result box with the longest name; the processor time
//     of two idle seconds; the peak resident memory.
// Every step includes the repaints that follow it. N is the bound of the
// fields unless given; beyond the bound the fields' bound is lifted, so that
// the same steps can be timed on the stock widgets for any N.
// Runs offscreen on the real window; boxes that would wait for a click are
// counted instead.
//
// Usage: huge_input_bench [N]

#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application.h"
#include "FieldBound.h"
#include "TextBound.h"
#include "TextFields.h"
#include "Unit.h"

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

template <typename Step>
double Time(Step step) {
  const auto start = TClock::now();
  step();
  QCoreApplication::processEvents();
  return Since(start);
}

void Print(const std::string& name, double milliseconds) {
  std::printf("%-52s %10.2f ms\n", name.c_str(), milliseconds);
  std::fflush(stdout);
}

// The slowest of one step taken in each field, and where.
struct TSlowest {
  double milliseconds = 0;
  std::string field;
  void Add(double time, std::string_view name) {
    if (time > milliseconds) {
      milliseconds = time;
      field = name;
    }
  }
  void Print(const std::string& step) const { ::Print(step + " (" + field + ")", milliseconds); }
};

QString TextOf(QWidget* field) {
  auto* edit = qobject_cast<QLineEdit*>(field);
  return edit != nullptr ? edit->text() : qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

}  // namespace

int main(int argc, char* argv[]) {
  const long given = argc > 1 ? std::atol(argv[1]) : 0;
  const auto characters = given > 1 ? static_cast<std::size_t>(given) : kFieldCharacters;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ConfigureApplication();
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
  auto* title = form.findChild<QPlainTextEdit*>("Memo1");
  auto* result = form.findChild<QPlainTextEdit*>("Memo2");
  auto* author = form.findChild<QLineEdit*>("Edit1");
  auto* generate = form.findChild<QWidget*>("Button1");
  auto* language = form.findChild<QComboBox*>("ComboBox1");

  // 1. An ordinary book: the mean of 100 keys typed into the title box, and
  // of 100 presses of Generate.
  title->setFocus();
  QTest::keyClicks(title, "Theory of Widgets");
  author->setFocus();
  QTest::keyClicks(author, "Smith J.K.");
  QCoreApplication::processEvents();
  const auto mean = [](const char* name, auto step) {
    constexpr int kTimes = 100;
    double total = 0;
    for (int i = 0; i < kTimes; ++i) {
      total += Time(step);
    }
    std::printf("%-52s %10.3f ms\n", name, total / kTimes);
  };
  title->setFocus();
  mean("a key in the title box, ordinary book", [&] { QTest::keyClick(title, Qt::Key_S); });
  mean("Generate, ordinary book", [&] { QTest::mouseClick(generate, Qt::LeftButton); });

  // 2. 16 MiB pasted, and refused, in the title box, author 1 and the result
  // box.
  if (characters <= kFieldCharacters) {
    const QString piece = QStringLiteral("Щука и ёж: Shchuka i yozh. ");
    const QString huge = piece.repeated(static_cast<int>((16L << 20) / piece.toUtf8().size() + 1));
    QApplication::clipboard()->setText(huge);
    std::printf("\n16 MiB of UTF-8, %lld characters, on the clipboard\n",
                static_cast<long long>(huge.size()));
    const QString titleBefore = title->toPlainText();
    const QString authorBefore = author->text();
    const QString resultBefore = result->toPlainText();
    const int warningsBefore = warnings;
    for (QWidget* field : {static_cast<QWidget*>(title), static_cast<QWidget*>(author),
                           static_cast<QWidget*>(result)}) {
      field->setFocus();
      QCoreApplication::processEvents();
      Print("paste refused in " + field->accessibleName().toStdString(),
            Time([&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }));
    }
    const bool unchanged = title->toPlainText() == titleBefore && author->text() == authorBefore &&
                           result->toPlainText() == resultBefore && warnings == warningsBefore + 3;
    std::printf("%-52s %13s\n", "refused with a warning each, nothing changed",
                unchanged ? "yes" : "NO");
    QApplication::clipboard()->clear();
  } else {
    for (TTextBound* bound : form.findChildren<TTextBound*>()) {
      delete bound;
    }
    std::printf("\nthe bound of %zu lifted for N = %zu\n", kFieldCharacters, characters);
  }

  // 3. Every field full.
  language->setCurrentIndex(1);
  QCoreApplication::processEvents();
  std::printf("\nevery field at %zu characters\n", characters);
  TSlowest paste;
  TSlowest key;
  for (const TTextFieldRules& rules : kTextFields) {
    auto* field = form.findChild<QWidget*>(
        QString::fromLatin1(rules.control.data(), static_cast<qsizetype>(rules.control.size())));
    const bool cyrillic = rules.letters == TLetterRule::Language;
    QApplication::clipboard()->setText(
        QString(static_cast<qsizetype>(characters - 1), cyrillic ? u'Щ' : u'W'));
    field->setFocus();
    QCoreApplication::processEvents();
    paste.Add(Time([&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }), rules.control);
    const QString typed = cyrillic ? QStringLiteral("Щ") : QStringLiteral("W");
    key.Add(Time([&] {
              QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, typed, Qt::NoModifier);
            }),
            rules.control);
    if (static_cast<std::size_t>(TextOf(field).size()) != characters) {
      std::fprintf(stderr, "huge_input_bench: %s holds %lld characters\n", rules.control.data(),
                   static_cast<long long>(TextOf(field).size()));
      return 1;
    }
  }
  QApplication::clipboard()->clear();
  paste.Print("slowest paste of N - 1 characters");
  key.Print("slowest key that fills a field");
  Print("repaint of the whole window", Time([&] { form.repaint(); }));
  TSlowest focus;
  for (const TTextFieldRules& rules : kTextFields) {
    auto* field = form.findChild<QWidget*>(
        QString::fromLatin1(rules.control.data(), static_cast<qsizetype>(rules.control.size())));
    focus.Add(Time([&] { field->setFocus(); }), rules.control);
  }
  focus.Add(Time([&] { result->setFocus(); }), "Memo2");
  focus.Print("slowest focus change");
  Print("Generate", Time([&] { QTest::mouseClick(generate, Qt::LeftButton); }));
  std::printf("%-52s %13lld\n", "characters in the result box",
              static_cast<long long>(result->toPlainText().size()));
  Print("focus into the full result box", Time([&] { result->setFocus(); }));
  Print("repaint of the whole window, result box full", Time([&] { form.repaint(); }));

  title->setFocus();
  const double before = ProcessorSeconds();
  QTest::qWait(2000);
  Print("processor time, 2 s idle in the title box", (ProcessorSeconds() - before) * 1000);
  std::printf("%-52s %10ld KiB\n", "peak resident memory", PeakKilobytes());
  return 0;
}
