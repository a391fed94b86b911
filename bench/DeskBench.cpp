// The desk's figures. Makes, once, a 300-page DjVu of 600 dpi pages (with
// DjVuLibre's cjb2 and djvm) and a 300-page PDF (with Qt's PDF writer) in
// FOLDER, then prints:
//  1. the time from asking the page program, already running, for the first
//     page 850 pixels wide to the page's pixels in the window, the document
//     opened afresh each time; and, side by side in the same rounds, ddjvu
//     and pdftoppm drawing the same page at the same size into a PPM as
//     separate processes; the window's pages are written as PPMs too, after
//     the clock stops, and compared byte for byte with theirs;
//  2. the time from asking a page program not yet started for a small PNG's
//     page to its pixels in the window: the cost of starting it;
//  3. the slowest and the mean of 50 keys typed into the title box while the
//     desk draws pages of the DjVu one after another;
//  4. the resident memory of the window with 1,000 scans open, against the
//     window with none.
//
// Usage: desk_bench FOLDER [rounds]   (default 7)

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "BenchSetUp.h"
#include "Desk.h"
#include "PageClient.h"
#include "PageProgram.h"
#include "ReadOnlyScan.h"
#include "Timing.h"
#include "Unit.h"

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return 0;
}

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  const std::string one{std::istreambuf_iterator<char>(first), {}};
  const std::string two{std::istreambuf_iterator<char>(second), {}};
  return first && second && !one.empty() && one == two;
}

// Asks `client` for the pages `asked` of `path` one right after another,
// 850 pixels wide, opened as the document numbered `document`, and times it
// until the last one's pixels are in the window; -1 when no page comes.
// The page goes to `page`, if given.
double TimePages(TPageClient& client, const QString& path, TScanKind kind, std::uint64_t document,
                 std::initializer_list<int> asked, QImage* page) {
  auto opened = OpenScanForReading(path.toStdString());
  if (!std::holds_alternative<TUniqueFd>(opened)) {
    return -1;
  }
  const TOpenScan scan{std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened))),
                       document, kind,
                       std::make_shared<const TUniqueFd>(OpenFolderOf(path.toStdString()))};
  QSignalSpy drawn(&client, &TPageClient::Drawn);
  const auto start = TClock::now();
  for (const int number : asked) {
    client.Ask(scan, number, 850);
  }
  if (!drawn.wait(60000)) {
    return -1;
  }
  const double took = Since(start);
  if (page != nullptr) {
    *page = drawn.front().front().value<QImage>();
  }
  return took;
}

double TimeFirstPage(TPageClient& client, const QString& path, TScanKind kind,
                     std::uint64_t document, QImage* page) {
  return TimePages(client, path, kind, document, {0}, page);
}

// Writes `page` as a binary PPM, as the page tools write theirs.
bool WritePpm(const QImage& page, const std::string& path) {
  const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << rgb.width() << ' ' << rgb.height() << "\n255\n";
  for (int y = 0; y < rgb.height(); ++y) {
    out.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
  }
  return static_cast<bool>(out);
}

// A 600 dpi A4 page of text lines, bitonal, as a PBM.
void WritePage(const QString& path, int number) {
  QImage page(4960, 7016, QImage::Format_Mono);
  page.fill(1);
  QPainter painter(&page);
  QFont font;
  font.setPixelSize(60);
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int line = 0; line < 90; ++line) {
    painter.drawText(400, 400 + line * 72,
                     QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog")
                         .arg(number)
                         .arg(line));
  }
  painter.end();
  page.save(path, "PBM");
}

bool MakeDjvu(const QDir& folder, const QString& djvu) {
  QStringList pages;
  for (int i = 1; i <= 300; ++i) {
    const QString pbm = folder.filePath(QStringLiteral("page.pbm"));
    const QString page = folder.filePath(QStringLiteral("p%1.djvu").arg(i, 3, 10, QChar('0')));
    WritePage(pbm, i);
    if (!Run("cjb2", {"-dpi", "600", pbm, page})) {
      return false;
    }
    pages << page;
  }
  const bool bundled = Run("djvm", QStringList{"-c", djvu} + pages);
  for (const QString& page : pages) {
    QFile::remove(page);
  }
  QFile::remove(folder.filePath(QStringLiteral("page.pbm")));
  return bundled;
}

void MakePdf(const QString& pdf) {
  QPdfWriter writer(pdf);
  writer.setResolution(600);
  QPainter painter(&writer);
  QFont font;
  font.setPixelSize(60);
  painter.setFont(font);
  for (int i = 1; i <= 300; ++i) {
    for (int line = 0; line < 90; ++line) {
      painter.drawText(
          400, 400 + line * 72,
          QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog")
              .arg(i)
              .arg(line));
    }
    if (i < 300) {
      writer.newPage();
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const TBenchSetUp bench(argc, argv, "desk_bench", 7);
  if (!bench.Started()) {
    return 2;
  }
  const QDir& folder = bench.Folder();
  const int rounds = bench.Rounds();
  const QString djvu = folder.filePath("book.djvu");
  const QString pdf = folder.filePath("book.pdf");
  if (!QFile::exists(djvu) && !MakeDjvu(folder, djvu)) {
    std::fputs("desk_bench: cjb2 and djvm (djvulibre-bin) are needed\n", stderr);
    return 1;
  }
  if (!QFile::exists(pdf)) {
    MakePdf(pdf);
  }
  const QString png = folder.filePath("small.png");
  QImage small(400, 600, QImage::Format_RGB32);
  small.fill(Qt::white);
  small.save(png, "PNG");

  // 1. The first page, 850 pixels wide: the window's page program, already
  // running, and the tools as fresh processes, in turn.
  constexpr int kWidth = 850;
  const std::string out = folder.filePath("out").toStdString();
  const std::string ourPage[2] = {out + "-djvu.ppm", out + "-pdf.ppm"};
  const std::string theirPage[2] = {out + "-ddjvu.ppm", out + "-pdftoppm-001.ppm"};
  const QString books[2] = {djvu, pdf};
  const TScanKind kinds[2] = {TScanKind::DjVu, TScanKind::Pdf};
  std::vector<double> ours[2];
  std::vector<double> theirs[2];
  std::vector<double> starting;
  TPageClient client(PageProgram());
  std::uint64_t documents = 0;
  QImage lastPage[2];
  for (int round = 0; round < rounds; ++round) {
    {
      // A page program started afresh for a small page.
      TPageClient fresh(PageProgram());
      const double started = TimeFirstPage(fresh, png, TScanKind::Png, ++documents, nullptr);
      if (started < 0) {
        std::fputs("desk_bench: the page program draws no page\n", stderr);
        return 1;
      }
      starting.push_back(started);
    }
    if (round == 0) {
      // The page program the rounds use, started before they are timed.
      TimeFirstPage(client, png, TScanKind::Png, ++documents, nullptr);
    }
    for (int i = 0; i < 2; ++i) {
      ours[i].push_back(TimeFirstPage(client, books[i], kinds[i], ++documents, &lastPage[i]));
    }
    // A box one pixel taller than the page lets ddjvu keep the full width.
    theirs[0].push_back(TimeProcess(
        {"ddjvu", "-format=ppm", "-page=1", "-size=850x1203", djvu.toStdString(), theirPage[0]}));
    theirs[1].push_back(
        TimeProcess({"pdftoppm", "-f", "1", "-l", "1", "-scale-to-x", std::to_string(kWidth),
                     "-scale-to-y", "-1", pdf.toStdString(), out + "-pdftoppm"}));
  }
  const char* names[] = {"300-page 600 dpi DjVu", "300-page PDF"};
  const char* tools[] = {"ddjvu", "pdftoppm"};
  std::printf("first page, %d px wide, medians of %d rounds\n", kWidth, rounds);
  for (int i = 0; i < 2; ++i) {
    const double a = Median(ours[i]);
    const double b = Median(theirs[i]);
    const bool same = WritePpm(lastPage[i], ourPage[i]) && SameBytes(ourPage[i], theirPage[i]);
    std::printf("%-24s window %7.1f ms, %-8s %7.1f ms, ratio %.2fx, pages %s\n", names[i], a,
                tools[i], b, a / b, same ? "identical" : "DIFFERENT");
  }
  std::printf("starting the page program and drawing a 400 x 600 PNG: %.1f ms\n", Median(starting));

  // The last page of the PDF asked for right after its first, by a page
  // program of its own for the document, beside pdftoppm drawing that page.
  std::vector<double> last;
  std::vector<double> lastByTool;
  QImage lastDrawn;
  for (int round = 0; round < rounds; ++round) {
    TPageClient fresh(PageProgram());
    TimeFirstPage(fresh, png, TScanKind::Png, ++documents, nullptr);
    last.push_back(TimePages(fresh, pdf, TScanKind::Pdf, ++documents, {0, 299}, &lastDrawn));
    lastByTool.push_back(
        TimeProcess({"pdftoppm", "-f", "300", "-l", "300", "-scale-to-x", std::to_string(kWidth),
                     "-scale-to-y", "-1", pdf.toStdString(), out + "-last"}));
  }
  const bool lastSame = WritePpm(lastDrawn, out + "-last-ours.ppm") &&
                        SameBytes(out + "-last-ours.ppm", out + "-last-300.ppm");
  std::printf("%-24s window %7.1f ms, %-8s %7.1f ms, ratio %.2fx, pages %s\n",
              "PDF page 300 after 1", Median(last), "pdftoppm", Median(lastByTool),
              Median(last) / Median(lastByTool), lastSame ? "identical" : "DIFFERENT");

  // The first page of the DjVu kept as an index beside its 300 page files
  // (djvmcvt -i), by the running page program, beside ddjvu.
  const QString indirect = folder.filePath("indirect/index.djvu");
  if (!QFile::exists(indirect)) {
    folder.mkpath("indirect");
    if (!Run("djvmcvt", {"-i", djvu, folder.filePath("indirect"), "index.djvu"})) {
      std::fputs("desk_bench: djvmcvt (djvulibre-bin) is needed\n", stderr);
      return 1;
    }
  }
  std::vector<double> fromIndex;
  std::vector<double> fromIndexByTool;
  QImage indexPage;
  for (int round = 0; round < rounds; ++round) {
    fromIndex.push_back(TimeFirstPage(client, indirect, TScanKind::DjVu, ++documents, &indexPage));
    fromIndexByTool.push_back(TimeProcess({"ddjvu", "-format=ppm", "-page=1", "-size=850x1203",
                                           indirect.toStdString(), out + "-index-ddjvu.ppm"}));
  }
  const bool indexSame = WritePpm(indexPage, out + "-index-ours.ppm") &&
                         SameBytes(out + "-index-ours.ppm", out + "-index-ddjvu.ppm");
  std::printf("%-24s window %7.1f ms, %-8s %7.1f ms, ratio %.2fx, pages %s\n",
              "indirect DjVu, page 1", Median(fromIndex), "ddjvu", Median(fromIndexByTool),
              Median(fromIndex) / Median(fromIndexByTool), indexSame ? "identical" : "DIFFERENT");

  // 2. Keys in the title box while the desk draws page after page.
  int warnings = 0;
  const long emptyKb = ResidentKilobytes();
  TForm1 form(TMessageBoxes{[&warnings](const std::string&) { ++warnings; },
                            [](const std::string&) {}, [](const std::string&) { return false; }});
  form.show();
  QApplication::setActiveWindow(&form);
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fputs("desk_bench: the window did not become active\n", stderr);
    return 1;
  }
  const long formKb = ResidentKilobytes();
  form.OpenScans({djvu, pdf});
  auto* session = form.findChild<TNamingSession*>();
  while (session->Opening()) {
    QTest::qWait(10);
  }
  auto* desk = form.findChild<TDesk*>("Desk");
  auto* title = form.findChild<QPlainTextEdit*>("Memo1");
  auto* area = desk->findChild<QWidget*>("PageArea");
  std::vector<double> keys;
  for (int i = 0; i < 50; ++i) {
    // A new page asked for every few keys keeps the renderer busy.
    if (i % 5 == 0) {
      QApplication::setActiveWindow(desk);
      area->setFocus();
      QTest::keyClick(area, Qt::Key_PageDown);
      QApplication::setActiveWindow(&form);
    }
    title->setFocus();
    const auto start = TClock::now();
    QTest::keyClick(title, Qt::Key_A);
    QCoreApplication::processEvents();
    keys.push_back(Since(start));
    QTest::qWait(20);
  }
  std::printf("a key in the title box while pages are drawn: slowest %.2f ms, mean %.2f ms\n",
              *std::max_element(keys.begin(), keys.end()),
              std::accumulate(keys.begin(), keys.end(), 0.0) / static_cast<double>(keys.size()));

  // 3. 1,000 scans open.
  const QDir many(folder.filePath("many"));
  many.mkpath(".");
  QStringList scans;
  for (int i = 0; i < 1000; ++i) {
    const QString path = many.filePath(QStringLiteral("scan %1.pdf").arg(i));
    if (!QFile::exists(path)) {
      QFile::copy(pdf, path);
    }
    scans << path;
  }
  const long beforeKb = ResidentKilobytes();
  form.OpenScans({many.path()});
  while (session->Opening()) {
    QTest::qWait(10);
  }
  QTest::qWait(500);
  const long afterKb = ResidentKilobytes();
  std::printf(
      "resident memory: no window %ld KiB, the window %ld KiB, with the desk and 2 scans "
      "%ld KiB, with 1,000 more %ld KiB (%+ld KiB)\n",
      emptyKb, formKb, beforeKb, afterKb, afterKb - beforeKb);
  return 0;
}
