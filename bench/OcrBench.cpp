// OCR on the desk, measured two ways on title pages this benchmark prints
// (A4, Liberation Serif, Russian and Latin lines; 300 and 600 dpi; in
// shades of grey and in black and white alone), each line's box known:
//
// - accuracy: the character error rate (edits over the characters of the
//   lines printed) of the text the window's text page program recognises
//   in each line's box, in Russian and English for a Cyrillic line and in
//   English for a Latin one;
// - speed: through the real window, from the mouse released over the
//   title's box to the title in its box, the median of N rounds after the
//   first (which starts the text page program and reads the languages'
//   data, and is given apart); side by side in the same rounds, the
//   `tesseract` command reads the same box, cut from the 300 dpi page, as a
//   fresh process;
// - marks as a user makes them: each line's area tight around its ink, and
//   1, 2 and 3 % of the page's width wider on every side, on the 300 dpi
//   grey page and on a noisy 600 dpi one: the lines that come back with no
//   text, the error rate, and the median and slowest time of a reading,
//   beside `tesseract` on the same crops; and the same for the line of two
//   names and the publisher's line alone. Run it under `taskset -c 0,1` too
//   for a machine of two cores.
//
// Usage: ocr_bench FOLDER [rounds]   (default 10)

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchSetUp.h"
#include "BookDescription.h"
#include "Desk.h"
#include "Languages.h"
#include "PageClient.h"
#include "PageProgram.h"
#include "PrintedPage.h"
#include "ReadOnlyScan.h"
#include "TimedMark.h"
#include "Timing.h"
#include "Unit.h"

namespace {

// A title page's lines, in the sizes of print title pages use.
const std::vector<TPrintedLine> kLines = {
    {"А. Н. КОЛМОГОРОВ", 16},
    {"ОСНОВНЫЕ ПОНЯТИЯ", 24},
    {"ТЕОРИИ ВЕРОЯТНОСТЕЙ", 24},
    {"Издание второе, исправленное", 12},
    {"Под редакцией Ю. В. Прохорова", 12},
    {"Главная редакция физико-математической литературы", 10},
    {"Издательство «Наука», Москва 1974", 12},
    {"FOUNDATIONS OF THE THEORY OF PROBABILITY", 18},
    {"by A. N. Kolmogorov", 14},
    {"Second English Edition, translated by Nathan Morrison", 11},
    {"Chelsea Publishing Company, New York 1956", 12},
    {"А. Н. Колмогоров, А. М. Абрамов", 14},
    {"Москва «Просвещение» 1986", 12},
};

// The line of two names and the publisher's line, in kLines.
constexpr std::size_t kTwoNames = 11;
constexpr std::size_t kPublisherLine = 12;

bool Cyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// The edits that make `read` of `printed`: Levenshtein's distance.
int Edits(const QString& printed, const QString& read) {
  std::vector<int> row(static_cast<std::size_t>(read.size()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j) {
    row[j] = static_cast<int>(j);
  }
  for (qsizetype i = 1; i <= printed.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= read.size(); ++j) {
      const auto at = static_cast<std::size_t>(j);
      const int above = row[at];
      row[at] = std::min(
          {row[at] + 1, row[at - 1] + 1, diagonal + (printed[i - 1] == read[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

// A line's box with a little room around it, as an area of the page.
TPageArea AreaAround(const QRectF& box) {
  const auto part = [](double at) {
    return static_cast<std::uint32_t>(std::clamp(at, 0.0, 1.0) * kWholePage);
  };
  return {part(box.left() - 0.02), part(box.top() - 0.01), part(box.right() + 0.02),
          part(box.bottom() + 0.01)};
}

// The text the text page program reads in `area` of the scan at `path`;
// nothing when it gives none.
std::optional<QString> ReadArea(TPageClient& reader, const TOpenScan& scan, const TPageArea& area,
                                const std::string& languages) {
  std::optional<QString> text;
  QEventLoop loop;
  const auto read =
      QObject::connect(&reader, &TPageClient::TextRead, &loop, [&](const QString& words) {
        text = words;
        loop.quit();
      });
  const auto failed =
      QObject::connect(&reader, &TPageClient::Failed, &loop, [&loop] { loop.quit(); });
  reader.Ask(scan, 0, 1000, area, languages);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(read);
  QObject::disconnect(failed);
  return text;
}

struct TErrors {
  int edits = 0;
  int characters = 0;
  double Rate() const { return characters > 0 ? 100.0 * edits / characters : 0; }
};

// `page` with the speckles and the grain of a worn scan: dark specks of a
// pixel or two, and grey noise over the paper, the same on every run.
QImage Noisy(const QImage& page) {
  QImage noisy = page.convertToFormat(QImage::Format_Grayscale8);
  std::mt19937 random(1965);
  std::normal_distribution<double> grain(0, 18);
  std::uniform_int_distribution<int> speck(0, 2499);
  for (int y = 0; y < noisy.height(); ++y) {
    uchar* row = noisy.scanLine(y);
    for (int x = 0; x < noisy.width(); ++x) {
      const double value = row[x] + grain(random);
      row[x] = static_cast<uchar>(std::clamp(value, 0.0, 255.0));
      if (speck(random) == 0) {
        row[x] = 40;
        if (x + 1 < noisy.width()) {
          row[x + 1] = 60;
        }
      }
    }
  }
  noisy.setDotsPerMeterX(page.dotsPerMeterX());
  noisy.setDotsPerMeterY(page.dotsPerMeterY());
  return noisy;
}

// A line's box widened by `margin` of the page's width on every side, as
// an area of a page `aspect` times as high as it is wide.
TPageArea AreaWider(const QRectF& box, double margin, double aspect) {
  const auto part = [](double at) {
    return static_cast<std::uint32_t>(std::clamp(at, 0.0, 1.0) * kWholePage);
  };
  const double down = margin / aspect;
  return {part(box.left() - margin), part(box.top() - down), part(box.right() + margin),
          part(box.bottom() + down)};
}

QString Simplified(const QString& text) {
  return text.simplified().replace(QRegularExpression(QStringLiteral("\\s+")), " ");
}

// How a way of reading fared on a set of marks.
struct TMarkRun {
  TErrors errors;
  int lost = 0;
  std::vector<double> times;
};

void PrintRun(const char* who, const TMarkRun& run, std::size_t marks) {
  std::printf(
      "    %-9s lost %d of %zu, error rate %.2f %% (%d of %d), median %.1f ms, slowest "
      "%.1f ms\n",
      who, run.lost, marks, run.errors.Rate(), run.errors.edits, run.errors.characters,
      Median(run.times), *std::max_element(run.times.begin(), run.times.end()));
}

// The text page program and `tesseract` on the area `area` of the page
// `page` (saved at `path`, open as `scan`), the line printed being `text`.
void ReadMark(TPageClient& reader, const TOpenScan& scan, const QImage& page, const QString& folder,
              const TPageArea& area, const QString& text, TMarkRun& ours, TMarkRun& theirs) {
  const std::string languages(LanguageAt(Cyrillic(text) ? blRussian : blEnglish).ocr);
  QElapsedTimer timer;
  timer.start();
  const std::optional<QString> read = ReadArea(reader, scan, area, languages);
  ours.times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  const QString got = Simplified(read.value_or(QString()));
  ours.lost += got.isEmpty() ? 1 : 0;
  ours.errors.edits += Edits(text, got);
  ours.errors.characters += static_cast<int>(text.size());

  const QRect crop(
      QPoint(PixelAtPart(area.left, page.width()), PixelAtPart(area.top, page.height())),
      QPoint(PixelAtPart(area.right, page.width()) - 1,
             PixelAtPart(area.bottom, page.height()) - 1));
  const QString cropPath = QDir(folder).filePath("mark-crop.png");
  page.copy(crop).save(cropPath, "PNG");
  QProcess tesseract;
  timer.restart();
  tesseract.start("tesseract", {cropPath, "-", "-l", QString::fromStdString(languages)});
  tesseract.waitForFinished(60000);
  theirs.times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  const QString said = Simplified(QString::fromUtf8(tesseract.readAllStandardOutput()));
  theirs.lost += said.isEmpty() ? 1 : 0;
  theirs.errors.edits += Edits(text, said);
  theirs.errors.characters += static_cast<int>(text.size());
  if (got != text) {
    std::printf("      \"%s\" read as \"%s\"\n", text.toUtf8().constData(),
                got.toUtf8().constData());
  }
}

// Every line marked tight and wider, on `page`, and the two lines of names
// and of the publisher alone.
void ReadMarks(TPageClient& reader, const char* label, const QImage& page, const QString& path,
               const std::vector<QRectF>& boxes, std::uint64_t document, const QString& folder,
               int rounds) {
  auto opened = OpenScanForReading(path.toStdString());
  auto file = std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened)));
  const TOpenScan scan{file, document, TScanKind::Png};
  const double aspect = static_cast<double>(page.height()) / page.width();
  for (const int percent : {0, 1, 2, 3}) {
    std::printf("  %s, marked %s:\n", label,
                percent == 0 ? "tight around the ink"
                             : QStringLiteral("%1 % wider").arg(percent).toUtf8().constData());
    TMarkRun ours;
    TMarkRun theirs;
    for (std::size_t line = 0; line < kLines.size(); ++line) {
      ReadMark(reader, scan, page, folder, AreaWider(boxes[line], percent / 100.0, aspect),
               kLines[line].text, ours, theirs);
    }
    PrintRun("ours", ours, kLines.size());
    PrintRun("tesseract", theirs, kLines.size());
  }
  for (const std::size_t line : {kTwoNames, kPublisherLine}) {
    std::printf("  %s, the line \"%s\" marked 2 %% wider, %d rounds:\n", label,
                kLines[line].text.toUtf8().constData(), rounds);
    TMarkRun ours;
    TMarkRun theirs;
    for (int round = 0; round < rounds; ++round) {
      ReadMark(reader, scan, page, folder, AreaWider(boxes[line], 0.02, aspect), kLines[line].text,
               ours, theirs);
    }
    PrintRun("ours", ours, static_cast<std::size_t>(rounds));
    PrintRun("tesseract", theirs, static_cast<std::size_t>(rounds));
  }
}

// Marks `box` on the page in view and times from the release to text in
// the title box; -1 when none comes.
double TimeTaking(TForm1& form, const QRectF& box) {
  const TPageArea area = AreaAround(box);
  QString taken;
  return TimeMarking(form,
                     QPointF(static_cast<double>(area.left) / kWholePage,
                             static_cast<double>(area.top) / kWholePage),
                     QPointF(static_cast<double>(area.right) / kWholePage,
                             static_cast<double>(area.bottom) / kWholePage),
                     taken);
}

}  // namespace

int main(int argc, char* argv[]) {
  const TBenchSetUp bench(argc, argv, "ocr_bench", 10);
  if (!bench.Started()) {
    return 2;
  }
  const QDir& folder = bench.Folder();
  const int rounds = bench.Rounds();

  // Accuracy, page by page.
  TPageClient reader(PageProgram(), TPageClient::TWork::ReadText);
  std::vector<QRectF> boxes;
  QString grey300;
  for (const int dpi : {300, 600}) {
    for (const bool bitonal : {false, true}) {
      const TPrintedPage printed = PrintedPage(kLines, dpi, bitonal);
      const QString path = folder.filePath(
          QStringLiteral("title-%1-%2.png").arg(dpi).arg(bitonal ? "bitonal" : "grey"));
      if (!printed.image.save(path, "PNG")) {
        std::fprintf(stderr, "ocr_bench: cannot write %s\n", path.toLocal8Bit().constData());
        return 1;
      }
      if (dpi == 300 && !bitonal) {
        grey300 = path;
        boxes = printed.boxes;
      }
      auto opened = OpenScanForReading(path.toStdString());
      auto file = std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened)));
      const TOpenScan scan{file, static_cast<std::uint64_t>(dpi + bitonal), TScanKind::Png};
      TErrors errors[2];
      for (std::size_t line = 0; line < kLines.size(); ++line) {
        const QString& text = kLines[line].text;
        const bool russian = Cyrillic(text);
        const std::optional<QString> read =
            ReadArea(reader, scan, AreaAround(printed.boxes[line]),
                     std::string(LanguageAt(russian ? blRussian : blEnglish).ocr));
        if (!read) {
          std::fprintf(stderr, "ocr_bench: no text came for line %zu\n", line + 1);
          return 1;
        }
        const QString got =
            read->simplified().replace(QRegularExpression(QStringLiteral("\\s+")), " ");
        errors[russian ? 0 : 1].edits += Edits(text, got);
        errors[russian ? 0 : 1].characters += static_cast<int>(text.size());
        if (got != text) {
          std::printf("  %d dpi %s, line %zu: \"%s\" read as \"%s\"\n", dpi,
                      bitonal ? "bitonal" : "grey", line + 1, text.toUtf8().constData(),
                      got.toUtf8().constData());
        }
      }
      std::printf(
          "%d dpi, %-8s character error rate: Russian %.2f %% (%d of %d), Latin %.2f %% "
          "(%d of %d)\n",
          dpi, bitonal ? "bitonal" : "grey", errors[0].Rate(), errors[0].edits,
          errors[0].characters, errors[1].Rate(), errors[1].edits, errors[1].characters);
    }
  }

  // Marks as a user makes them.
  {
    const QImage grey(grey300);
    ReadMarks(reader, "300 dpi grey", grey, grey300, boxes, 1300, folder.path(), rounds);
    const TPrintedPage printed = PrintedPage(kLines, 600, false);
    const QImage noisy = Noisy(printed.image);
    const QString noisyPath = folder.filePath("title-600-noisy.png");
    if (!noisy.save(noisyPath, "PNG")) {
      std::fprintf(stderr, "ocr_bench: cannot write %s\n", noisyPath.toLocal8Bit().constData());
      return 1;
    }
    ReadMarks(reader, "600 dpi noisy", noisy, noisyPath, printed.boxes, 1600, folder.path(),
              rounds);
  }

  // Speed, through the window, on the Russian title of the 300 dpi grey page.
  const QRectF title = boxes[1].united(boxes[2]);
  const QImage page(grey300);
  const TPageArea area = AreaAround(title);
  const QRect crop(
      QPoint(PixelAtPart(area.left, page.width()), PixelAtPart(area.top, page.height())),
      QPoint(PixelAtPart(area.right, page.width()) - 1,
             PixelAtPart(area.bottom, page.height()) - 1));
  const QString cropPath = folder.filePath("title-crop.png");
  page.copy(crop).save(cropPath, "PNG");
  const auto form =
      std::make_unique<TForm1>(TMessageBoxes{[](const std::string&) {}, [](const std::string&) {},
                                             [](const std::string&) { return false; }});
  form->show();
  form->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(blRussian);
  form->OpenScans({grey300});
  const auto shown = [&form] {
    const auto* desk = form->findChild<TDesk*>("Desk");
    const auto* view = form->findChild<QLabel*>("PageView");
    return desk != nullptr && view != nullptr && !desk->Drawing() && !view->pixmap().isNull();
  };
  while (!shown()) {
    QTest::qWait(10);
  }
  const double first = TimeTaking(*form, title);
  std::vector<double> ours;
  std::vector<double> theirs;
  const std::vector<std::string> tesseract = {"tesseract", cropPath.toStdString(), "-", "-l",
                                              "rus+eng"};
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(TimeTaking(*form, title));
    theirs.push_back(TimeProcess(tesseract));
  }
  if (first < 0 || std::find(ours.begin(), ours.end(), -1.0) != ours.end() ||
      std::find(theirs.begin(), theirs.end(), -1.0) != theirs.end()) {
    std::fputs("ocr_bench: the title did not come (tesseract-ocr, -rus and -eng are needed)\n",
               stderr);
    return 1;
  }
  std::printf(
      "the title by OCR, from the release to the title in its box: median %.1f ms (slowest %.1f "
      "ms), the first %.1f ms; tesseract on the same box %.1f ms (%.2fx); %d rounds\n",
      Median(ours), *std::max_element(ours.begin(), ours.end()), first, Median(theirs),
      Median(ours) / Median(theirs), rounds);
  return 0;
}
