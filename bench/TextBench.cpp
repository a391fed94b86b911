// The time from the mouse released over a title-sized area of a title page
// on the desk to its text in the title box, through the real window and its
// text page program, the median of N rounds after the first (which starts
// that page program, and is given apart): for a 600 dpi A4 DjVu title page
// with a layer of hidden text (made with cjb2 and djvused) and for a PDF
// title page (made with Qt's PDF writer). Side by side in the same rounds,
// DjVuLibre's djvutxt and Poppler's pdftotext read the same page's text as
// fresh processes.
//
// Usage: text_bench FOLDER [rounds]   (default 20)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetUp.h"
#include "Desk.h"
#include "TimedMark.h"
#include "Timing.h"
#include "Unit.h"

namespace {

constexpr char kTitle[] = "THEORY OF WIDGETS AND GADGETS";
// The title's box on a 600 dpi A4 page, 4960 × 7016 pixels.
constexpr int kLeft = 600;
constexpr int kTop = 700;
constexpr int kRight = 4300;
constexpr int kBottom = 900;
constexpr int kWidth = 4960;
constexpr int kHeight = 7016;

bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The title in its box, on a page of 600 dpi.
void DrawTitle(QPaintDevice& page) {
  QPainter painter(&page);
  QFont font;
  font.setPixelSize(kBottom - kTop);
  painter.setFont(font);
  painter.drawText(QRect(kLeft, kTop, kRight - kLeft, kBottom - kTop), Qt::AlignCenter, kTitle);
}

bool MakeDjvu(const QDir& folder, const QString& djvu) {
  QImage page(kWidth, kHeight, QImage::Format_Mono);
  page.fill(1);
  DrawTitle(page);
  const QString pbm = folder.filePath("title.pbm");
  const QString text = folder.filePath("title.dsed");
  page.save(pbm, "PBM");
  QFile layer(text);
  layer.open(QIODevice::WriteOnly);
  // DjVu measures up from the page's foot; one word box for each word.
  QString words;
  const QStringList parts = QString(kTitle).split(' ');
  const int step = (kRight - kLeft) / static_cast<int>(parts.size());
  for (int i = 0; i < parts.size(); ++i) {
    words += QStringLiteral(" (word %1 %2 %3 %4 \"%5\")")
                 .arg(kLeft + i * step)
                 .arg(kHeight - kBottom)
                 .arg(kLeft + (i + 1) * step - 20)
                 .arg(kHeight - kTop)
                 .arg(parts[i]);
  }
  layer.write(QStringLiteral("(page 0 0 %1 %2 (line %3 %4 %5 %6%7))\n")
                  .arg(kWidth)
                  .arg(kHeight)
                  .arg(kLeft)
                  .arg(kHeight - kBottom)
                  .arg(kRight)
                  .arg(kHeight - kTop)
                  .arg(words)
                  .toUtf8());
  layer.close();
  const bool made = Run("cjb2", {"-dpi", "600", pbm, djvu}) &&
                    Run("djvused", {djvu, "-e", "select 1; set-txt " + text, "-s"});
  QFile::remove(pbm);
  QFile::remove(text);
  return made;
}

void MakePdf(const QString& pdf) {
  QPdfWriter writer(pdf);
  writer.setResolution(600);
  DrawTitle(writer);
}

// Marks the title on the page in view and times from the release to the
// title in the title box; -1 when it does not come whole.
double TimeTaking(TForm1& form) {
  QString taken;
  const double took = TimeMarking(
      form,
      QPointF(static_cast<double>(kLeft - 100) / kWidth, static_cast<double>(kTop - 100) / kHeight),
      QPointF(static_cast<double>(kRight + 100) / kWidth,
              static_cast<double>(kBottom + 100) / kHeight),
      taken);
  return taken == kTitle ? took : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const TBenchSetUp bench(argc, argv, "text_bench", 20);
  if (!bench.Started()) {
    return 2;
  }
  const QDir& folder = bench.Folder();
  const int rounds = bench.Rounds();
  const QString djvu = folder.filePath("title.djvu");
  const QString pdf = folder.filePath("title.pdf");
  if (!MakeDjvu(folder, djvu)) {
    std::fputs("text_bench: cjb2 and djvused (djvulibre-bin) are needed\n", stderr);
    return 1;
  }
  MakePdf(pdf);

  const QString scans[2] = {djvu, pdf};
  const char* names[2] = {"DjVu, hidden text", "PDF, its text"};
  // pdftotext measures its area in points, at 72 to the inch.
  const auto point = [](int pixels) { return std::to_string(pixels * 72 / 600); };
  std::vector<std::string> tools[2] = {
      {"djvutxt", "--page=1", "--detail=line", djvu.toStdString()},
      {"pdftotext", "-f", "1", "-l", "1", "-x", point(kLeft - 100), "-y", point(kTop - 100), "-W",
       point(kRight - kLeft + 200), "-H", point(kBottom - kTop + 200), pdf.toStdString(), "-"}};
  for (int kind = 0; kind < 2; ++kind) {
    const auto form =
        std::make_unique<TForm1>(TMessageBoxes{[](const std::string&) {}, [](const std::string&) {},
                                               [](const std::string&) { return false; }});
    form->show();
    form->OpenScans({scans[kind]});
    // The desk comes once the scan is found, and the page after it.
    const auto shown = [&form] {
      const auto* desk = form->findChild<TDesk*>("Desk");
      const auto* page = form->findChild<QLabel*>("PageView");
      return desk != nullptr && page != nullptr && !desk->Drawing() && !page->pixmap().isNull();
    };
    while (!shown()) {
      QTest::qWait(10);
    }
    const double first = TimeTaking(*form);
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < rounds; ++round) {
      ours.push_back(TimeTaking(*form));
      theirs.push_back(TimeProcess(tools[kind]));
    }
    if (first < 0 || std::find(ours.begin(), ours.end(), -1.0) != ours.end() ||
        std::find(theirs.begin(), theirs.end(), -1.0) != theirs.end()) {
      std::fprintf(stderr, "text_bench: the %s title was not taken whole\n", names[kind]);
      return 1;
    }
    std::printf(
        "%-18s from the release to the title in its box: median %.1f ms (slowest %.1f ms), "
        "the first %.1f ms; %s %.1f ms; %d rounds\n",
        names[kind], Median(ours), *std::max_element(ours.begin(), ours.end()), first,
        tools[kind][0].c_str(), Median(theirs), rounds);
  }
  return 0;
}
