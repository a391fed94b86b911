// The naming session's figures, each side by side with its baseline in the
// same run:
//  1. keys typed into the title box while a folder of 10,000 scans opens,
//     each of whose files takes a millisecond more to look at (a statx made
//     slow by libslow_statx, loaded with LD_PRELOAD), against the same keys
//     with nothing opening;
//  2. the time from Yes on the rename question to the next scan's title
//     page in view, against a title page not drawn ahead (chosen in the
//     desk's table) in view: 600 dpi DjVu title pages, median of N each;
//  3. on printed books (a cover or none, the title page as page 1, 2 or 3,
//     a catalogue card, in Russian, Ukrainian, English and German), how
//     long after Yes the next scan's book is read (what naming a scan must
//     take for the book after it to be ready), how long the scan attached
//     waits for its own (none when it was read ahead), against a book not
//     read ahead (the first), and Ctrl+P to the book in the form.
//
// Usage: session_bench FOLDER [rounds]   (default 20)

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetUp.h"
#include "Desk.h"
#include "PrintedBook.h"
#include "Unit.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int kSlowFiles = 10000;
constexpr int kKeys = 50;

double Since(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

struct TFigures {
  double median;
  double mean;
  double slowest;
};

TFigures FiguresOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double sum = 0;
  for (const double value : values) {
    sum += value;
  }
  return {values[values.size() / 2], sum / static_cast<double>(values.size()), values.back()};
}

// Runs this program again with the slow statx loaded, unless it is.
void LoadSlowStatx(char** argv) {
  const char* preload = std::getenv("LD_PRELOAD");
  if (preload != nullptr && std::strstr(preload, "slow_statx") != nullptr) {
    return;
  }
  setenv("LD_PRELOAD", QUILLORY_SLOW_STATX, 1);
  execv("/proc/self/exe", argv);
  std::perror("session_bench: cannot run itself again");
  std::exit(1);
}

// One key typed into `title`, and the time until the window has handled it.
double TimeOneKey(QPlainTextEdit* title) {
  const auto start = TClock::now();
  QTest::keyClick(title, Qt::Key_A);
  QCoreApplication::processEvents();
  return Since(start);
}

// A 600 dpi A5 title page as a bitonal DjVu, made with DjVuLibre's cjb2.
bool MakeTitlePage(const QDir& folder, const QString& djvu) {
  QImage page(3500, 4960, QImage::Format_Mono);
  page.fill(1);
  QPainter painter(&page);
  QFont font;
  font.setPixelSize(180);
  painter.setFont(font);
  painter.drawText(QRect(0, 800, 3500, 400), Qt::AlignCenter, "THEORY OF WIDGETS");
  font.setPixelSize(90);
  painter.setFont(font);
  for (int line = 0; line < 20; ++line) {
    painter.drawText(QRect(0, 1800 + line * 120, 3500, 120), Qt::AlignCenter,
                     QStringLiteral("Edited by J. K. Smith and A. Brown, line %1").arg(line));
  }
  painter.end();
  const QString pbm = folder.filePath("title.pbm");
  page.save(pbm, "PBM");
  QProcess cjb2;
  cjb2.start("cjb2", {"-dpi", "600", pbm, djvu});
  const bool made = cjb2.waitForFinished(60000) && cjb2.exitCode() == 0;
  QFile::remove(pbm);
  return made;
}

// A window that says Yes to every question, shown and active; nothing when
// it does not become active.
std::unique_ptr<TForm1> ShowWindow() {
  auto form =
      std::make_unique<TForm1>(TMessageBoxes{[](const std::string&) {}, [](const std::string&) {},
                                             [](const std::string&) { return true; }});
  form->show();
  QApplication::setActiveWindow(form.get());
  if (!QTest::qWaitForWindowActive(form.get())) {
    std::fputs("session_bench: the window did not become active\n", stderr);
    return nullptr;
  }
  return form;
}

void WaitIdle(TDesk* desk) {
  while (desk->Drawing() || desk->Prefetching()) {
    QTest::qWait(5);
  }
}

// Book `index` of those printed: each few books hold every language, with
// a cover or none, and the title page as page 1, 2 or 3.
TBookKind BookKindOf(int index) {
  constexpr TBookLanguage kLanguages[] = {blRussian, blUkrainian, blEnglish, blGerman};
  TBookKind kind;
  kind.language = kLanguages[index % 4];
  kind.cover = index % 2 == 1;
  kind.titlePage = std::max(1 + index % 3, kind.cover ? 2 : 1);
  kind.imprint = true;
  kind.variant = index / 4;
  return kind;
}

// Waits until `done`, handling events; the milliseconds from `start`.
template <typename TDone>
double WaitFor(TClock::time_point start, TDone done) {
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return Since(start);
}

}  // namespace

int main(int argc, char* argv[]) {
  LoadSlowStatx(argv);
  const TBenchSetUp bench(argc, argv, "session_bench", 20);
  if (!bench.Started()) {
    return 2;
  }
  const QDir& folder = bench.Folder();
  const int rounds = bench.Rounds();

  // The scans: 10,000 empty PDFs in the slow folder, and title pages.
  const QDir slow(folder.filePath("slow-folder"));
  slow.mkpath(".");
  for (int i = 0; i < kSlowFiles; ++i) {
    QFile file(slow.filePath(QStringLiteral("scan %1.pdf").arg(i)));
    if (!file.exists()) {
      file.open(QIODevice::WriteOnly);
    }
  }
  QDir titles(folder.filePath("titles"));
  titles.removeRecursively();
  titles.mkpath(".");
  const QString titlePage = folder.filePath("title.djvu");
  if (!QFile::exists(titlePage) && !MakeTitlePage(folder, titlePage)) {
    std::fputs("session_bench: cjb2 (djvulibre-bin) is needed\n", stderr);
    return 1;
  }
  // Each round names one scan and looks at one more; two spare.
  const int titleCount = 2 * rounds + 2;
  for (int i = 0; i < titleCount; ++i) {
    QFile::copy(titlePage, titles.filePath(QStringLiteral("title %1.djvu").arg(i)));
  }

  const std::unique_ptr<TForm1> form = ShowWindow();
  if (!form) {
    return 1;
  }
  auto* session = form->findChild<TNamingSession*>();
  auto* memo = form->findChild<QPlainTextEdit*>("Memo1");

  // 1. Keys while the slow folder opens, and keys with nothing opening.
  memo->setFocus();
  std::vector<double> idleKeys;
  for (int i = 0; i < kKeys; ++i) {
    idleKeys.push_back(TimeOneKey(memo));
    QTest::qWait(20);
  }
  std::vector<double> openingKeys;
  const auto opening = TClock::now();
  form->OpenScans({slow.path()});
  while (session->Opening()) {
    QApplication::setActiveWindow(form.get());
    memo->setFocus();
    openingKeys.push_back(TimeOneKey(memo));
    QTest::qWait(20);
  }
  const double openedIn = Since(opening);
  const TFigures idle = FiguresOf(idleKeys);
  const TFigures busy = FiguresOf(openingKeys);
  std::printf(
      "a key in the title box while a folder of %d scans opens, 1 ms more to look at each (%.1f s "
      "in all): median %.2f ms, mean %.2f ms, slowest %.2f ms over %zu keys; with nothing "
      "opening: median %.2f ms, mean %.2f ms, slowest %.2f ms over %zu keys\n",
      kSlowFiles, openedIn / 1000, busy.median, busy.mean, busy.slowest, openingKeys.size(),
      idle.median, idle.mean, idle.slowest, idleKeys.size());

  // 2. The next title page after Yes, against a title page not drawn ahead.
  form->close();
  const std::unique_ptr<TForm1> naming = ShowWindow();
  if (!naming) {
    return 1;
  }
  naming->OpenScans({titles.path()});
  auto* namingSession = naming->findChild<TNamingSession*>();
  while (namingSession->Opening()) {
    QTest::qWait(5);
  }
  auto* desk = naming->findChild<TDesk*>("Desk");
  auto* table = naming->findChild<QTableView*>("ScanList");
  const auto choose = [table](int row) { table->setCurrentIndex(table->model()->index(row, 0)); };
  auto* title = naming->findChild<QPlainTextEdit*>("Memo1");
  auto* generate = naming->findChild<QPushButton*>("Button1");
  auto* view = naming->findChild<QLabel*>("PageView");
  std::vector<double> ahead;
  std::vector<double> cold;
  // When the desk last put a page in view: what the desk does after it,
  // such as starting page programs for the scans to come, is not waited for.
  TClock::time_point shownAt;
  QObject::connect(desk, &TDesk::PageShown, [&shownAt] { shownAt = TClock::now(); });
  const auto shownSince = [&shownAt](TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(shownAt - start).count();
  };
  for (int round = 0; round < rounds; ++round) {
    // A title page not drawn ahead: the scan after the next one to name.
    WaitIdle(desk);
    const int row = table->currentIndex().row();
    const auto chosen = TClock::now();
    choose(row + 2);
    while (desk->Drawing()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    cold.push_back(shownSince(chosen));
    if (view->pixmap().isNull()) {
      std::fputs("session_bench: no page in view\n", stderr);
      return 1;
    }
    // Named: the next scan's title page, drawn ahead meanwhile.
    choose(row + 1);
    WaitIdle(desk);
    title->setPlainText(QStringLiteral("Theory of Widgets %1").arg(round));
    const auto yes = TClock::now();
    generate->click();
    while (desk->Drawing()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    ahead.push_back(shownSince(yes));
  }
  const TFigures next = FiguresOf(ahead);
  const TFigures notAhead = FiguresOf(cold);
  std::printf(
      "from Yes on the rename question to the next title page in view: median %.1f ms (slowest "
      "%.1f ms); a title page not drawn ahead: median %.1f ms (slowest %.1f ms); %d rounds\n",
      next.median, next.slowest, notAhead.median, notAhead.slowest, rounds);

  // 3. The next scan's book, read while one is named.
  naming->close();
  QDir books(folder.filePath("books"));
  books.removeRecursively();
  books.mkpath(".");
  for (int i = 0; i <= rounds; ++i) {
    if (!WriteBookDjvu(PrintedBook(BookKindOf(i)),
                       books.filePath(QStringLiteral("book %1.djvu").arg(i, 3, 10, QChar('0'))))) {
      std::fputs("session_bench: the books could not be printed (djvulibre-bin)\n", stderr);
      return 1;
    }
  }
  const std::unique_ptr<TForm1> reading = ShowWindow();
  if (!reading) {
    return 1;
  }
  reading->OpenScans({books.path()});
  auto* readingSession = reading->findChild<TNamingSession*>();
  while (readingSession->Opening()) {
    QTest::qWait(5);
  }
  auto* bookDesk = reading->findChild<TDesk*>("Desk");
  auto* bookTitle = reading->findChild<QPlainTextEdit*>("Memo1");
  auto* bookGenerate = reading->findChild<QPushButton*>("Button1");
  std::vector<double> readAhead;
  std::vector<double> waited;
  std::vector<double> taken;
  double notReadAhead = 0;
  int proposed = 0;
  // Yes, and the moment after it when the next scan is attached.
  auto yes = TClock::now();
  auto attached = yes;
  for (int round = 0; round < rounds; ++round) {
    const double own = WaitFor(attached, [bookDesk] { return !bookDesk->ReadingBook(); });
    if (round == 0) {
      notReadAhead = own;
    } else {
      waited.push_back(own);
    }
    readAhead.push_back(WaitFor(yes, [bookDesk] { return !bookDesk->ReadingNextBook(); }));
    QApplication::setActiveWindow(reading.get());
    bookTitle->setFocus();
    const auto asked = TClock::now();
    QTest::keyClick(bookTitle, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    taken.push_back(Since(asked));
    proposed += bookTitle->toPlainText().isEmpty() ? 0 : 1;
    // A title the proposal left empty is typed, so that the name is one.
    if (bookTitle->toPlainText().isEmpty()) {
      bookTitle->setPlainText(QStringLiteral("Book %1").arg(round));
    }
    yes = TClock::now();
    bookGenerate->click();
    QCoreApplication::processEvents();
    attached = TClock::now();
  }
  if (waited.empty()) {
    std::fputs("session_bench: two rounds at least are needed\n", stderr);
    return 2;
  }
  const TFigures ahead3 = FiguresOf(readAhead);
  const TFigures own3 = FiguresOf(waited);
  const TFigures take3 = FiguresOf(taken);
  std::printf(
      "printed books: the next scan's book read, from Yes: median %.2f s (slowest %.2f s); the "
      "scan attached, once it is, waits for its own: median %.1f ms (slowest %.1f ms), a book not "
      "read ahead %.2f s; Ctrl+P to the book in the form: median %.1f ms (slowest %.1f ms); %d of "
      "%d "
      "proposed a title; %d rounds\n",
      ahead3.median / 1000, ahead3.slowest / 1000, own3.median, own3.slowest, notReadAhead / 1000,
      take3.median, take3.slowest, proposed, rounds, rounds);
  return 0;
}
