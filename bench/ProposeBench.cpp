// The proposal of a folder's catalogue, measured on books this benchmark
// prints (tests/support/PrintedBook.h): Russian, Ukrainian, English and
// German; a cover or none; the title page as page 1, 2 or 3; bitonal and
// grey; 300 and 600 dpi; straight and skewed; as DjVu and TIFF scans.
//
// - accuracy: `quillory --propose` on the folder, its catalogue against
//   each book's truth: per field, the share of books it is right in; per
//   book, the share with every field right, and the share whose name, as
//   `quillory-name` composes it from the row, is the truth's exactly;
// - speed: seconds a book, the whole run timed, under `taskset -c 0,1` and
//   on every core; beside it the `tesseract` command reading the same pages
//   (the first six and the last two of each book, as one-page TIFFs, one
//   thread each, as many at once as there are cores to use).
//
// Usage: propose_bench FOLDER [books]   (default 48; FOLDER is emptied)

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ComposeName.h"
#include "CsvReader.h"
#include "Languages.h"
#include "PrintedBook.h"
#include "Timing.h"
#include "UkrainianLatin.h"

namespace {

constexpr int kFirstPages = 6;
constexpr int kLastPages = 2;
constexpr const char* kTesseractLanguages = "rus+ukr+deu+eng";

struct TBenchBook {
  std::string file;
  TBookKind kind;
  TBookDescription truth;
  std::vector<std::string> authors;
};

// The book of the `index`th kind: each property in turn, so that every
// few books hold every kind.
TBookKind KindOf(int index) {
  constexpr TBookLanguage kLanguages[] = {blRussian, blUkrainian, blEnglish, blGerman};
  TBookKind kind;
  kind.language = kLanguages[index % 4];
  kind.variant = (index / 4) % 2;
  kind.cover = (index / 8) % 2 == 1;
  kind.titlePage = 1 + index % 3;
  kind.imprint = true;
  kind.dpi = (index / 3) % 2 == 1 ? 600 : 300;
  kind.bitonal = (index / 2) % 2 == 1;
  kind.skew = index % 5 == 0 ? 1.0 : index % 5 == 3 ? -0.7 : 0.0;
  return kind;
}

// What a cataloguer types for the book, as its row would hold it.
TBookDescription TruthOf(const TBookKind& kind, const TBookTruth& truth) {
  TBookDescription book;
  book.Language = kind.language;
  const auto typed = [&kind](const std::string& text) {
    return kind.language == blUkrainian ? UkrainianToLatin(text) : text;
  };
  for (std::size_t i = 0; i < truth.authors.size() && i < book.Authors.size(); ++i) {
    book.Authors[i] = typed(truth.authors[i]);
  }
  book.TitleLines = {typed(truth.title)};
  book.Publisher = typed(truth.publisher);
  book.Year = truth.year;
  book.Pages = truth.pages;
  book.Dpi = std::to_string(kind.dpi);
  return book;
}

double Seconds(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  const auto start = TClock::now();
  process.start(program, arguments);
  process.waitForFinished(-1);
  return Since(start) / 1000;
}

std::string Output(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  process.waitForFinished(-1);
  return process.readAllStandardOutput().toStdString();
}

// The first pages and the last of a book of `pages`.
std::vector<int> PagesRead(int pages) {
  std::vector<int> read;
  for (int page = 0; page < pages; ++page) {
    if (page < kFirstPages || page >= pages - kLastPages) {
      read.push_back(page);
    }
  }
  return read;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: propose_bench FOLDER [books]\n");
    return 2;
  }
  const QString folder = QDir(argv[1]).absolutePath();
  const int count = argc > 2 ? std::atoi(argv[2]) : 48;
  QDir(folder).removeRecursively();
  QDir().mkpath(folder + "/scans");
  QDir().mkpath(folder + "/pages");
  QImageReader::setAllocationLimit(0);

  std::vector<TBenchBook> books;
  QStringList pageFiles;
  for (int i = 0; i < count; ++i) {
    const TBookKind kind = KindOf(i);
    const TPrintedBook printed = PrintedBook(kind);
    const bool djvu = i % 2 == 0;
    char name[32];
    std::snprintf(name, sizeof name, "book %03d.%s", i, djvu ? "djvu" : "tif");
    const QString path = folder + "/scans/" + name;
    if (!(djvu ? WriteBookDjvu(printed, path) : WriteBookTiff(printed, path))) {
      std::fprintf(stderr, "propose_bench: %s cannot be written\n", name);
      return 1;
    }
    for (const int page : PagesRead(static_cast<int>(printed.pages.size()))) {
      const QString file = QString("%1/pages/%2-%3.tif").arg(folder).arg(i).arg(page);
      QImageWriter(file, "tiff").write(printed.pages[static_cast<std::size_t>(page)]);
      pageFiles << file;
    }
    books.push_back({std::string("scans/") + name, kind, TruthOf(kind, printed.truth), {}});
  }

  const QString quillory = QUILLORY_BIN;
  const int cores = QThread::idealThreadCount();
  const QStringList propose = {"--propose", "scans", "-o", "books.csv"};
  QFile::remove(folder + "/books.csv");
  const double twoCores = Seconds("taskset", QStringList{"-c", "0,1", quillory} + propose, folder);
  QFile::remove(folder + "/books.csv");
  const double allCores = Seconds(quillory, propose, folder);
  // The same pages read by the tesseract command, one thread each.
  qputenv("OMP_THREAD_LIMIT", "1");
  const auto tesseract = [&](const QString& cpus, int atOnce) {
    QFile list(folder + "/pages.txt");
    list.open(QIODevice::WriteOnly | QIODevice::Truncate);
    list.write((pageFiles.join('\n') + '\n').toUtf8());
    list.close();
    return Seconds("sh",
                   {"-c", QString("taskset -c %1 xargs -P %2 -I{} tesseract {} - -l %3 < pages.txt")
                              .arg(cpus)
                              .arg(atOnce)
                              .arg(kTesseractLanguages)},
                   folder);
  };
  const double tesseractTwo = tesseract("0,1", 2);
  const double tesseractAll = tesseract(QString("0-%1").arg(cores - 1), cores);

  // The catalogue against the truth.
  const std::vector<TCsvRecord> records = ReadCsv(Output("cat", {"books.csv"}, folder));
  std::map<std::string, std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    for (std::size_t j = 0; j < records[0].cells.size() && j < records[i].cells.size(); ++j) {
      rows[records[i].cells[0]][records[0].cells[j]] = records[i].cells[j];
    }
  }
  // The names quillory-name composes of the rows, by file.
  std::map<std::string, std::string> names;
  const std::string renamed = Output(QUILLORY_NAME_BIN, {"--rename", "books.csv"}, folder);
  for (std::size_t at = 0; at < renamed.size();) {
    const std::size_t end = renamed.find('\n', at);
    const std::string line = renamed.substr(at, end - at);
    at = end == std::string::npos ? renamed.size() : end + 1;
    std::vector<std::string> fields;
    for (std::size_t from = 0; from <= line.size();) {
      const std::size_t tab = std::min(line.find('\t', from), line.size());
      fields.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    // A book printed twice has the same name twice, which --rename
    // refuses but still gives.
    if (fields.size() >= 4 && !fields[3].empty()) {
      const std::size_t dot = fields[3].rfind('.');
      names[fields[2]] = fields[3].substr(0, dot);
    }
  }
  const std::vector<std::string> fields = {"language", "authors", "title", "publisher",
                                           "year",     "pages",   "dpi",   "edition"};
  std::map<std::string, int> right;
  int allRight = 0;
  int nameRight = 0;
  for (const TBenchBook& book : books) {
    const std::map<std::string, std::string>& row = rows[book.file];
    const TBookDescription& truth = book.truth;
    std::string authors;
    std::string truthAuthors;
    for (int i = 0; i < 4; ++i) {
      const auto column = "author" + std::to_string(i + 1);
      authors += (row.count(column) ? row.at(column) : "") + ";";
      truthAuthors += truth.Authors[static_cast<std::size_t>(i)] + ";";
    }
    const auto cell = [&row](const std::string& column) {
      return row.count(column) ? row.at(column) : std::string("?");
    };
    const std::map<std::string, bool> checks = {
        {"language", cell("language") == LanguageAt(truth.Language).tag},
        {"authors", authors == truthAuthors},
        {"title", cell("title") == truth.TitleLines.front()},
        {"publisher", cell("publisher") == truth.Publisher},
        {"year", cell("year") == std::to_string(truth.Year)},
        {"pages", cell("pages") == std::to_string(truth.Pages)},
        {"dpi", cell("dpi") == truth.Dpi},
        {"edition", cell("edition").empty()},
    };
    bool all = true;
    for (const auto& [field, ok] : checks) {
      right[field] += ok ? 1 : 0;
      all = all && ok;
      if (!ok) {
        std::fprintf(stderr, "%s: %s is \"%s\"\n", book.file.c_str(), field.c_str(),
                     field == "authors" ? authors.c_str() : cell(field).c_str());
      }
    }
    allRight += all ? 1 : 0;
    nameRight += names.count(book.file) && names.at(book.file) == ComposeName(truth) ? 1 : 0;
  }
  const double n = static_cast<double>(books.size());
  std::printf("%zu books, %zu pages read\n", books.size(),
              static_cast<std::size_t>(pageFiles.size()));
  std::printf("| field | right |\n| --- | --- |\n");
  for (const std::string& field : fields) {
    std::printf("| %s | %.1f %% |\n", field.c_str(), 100.0 * right[field] / n);
  }
  std::printf("| every field | %.1f %% |\n| the composed name | %.1f %% |\n", 100.0 * allRight / n,
              100.0 * nameRight / n);
  std::printf(
      "\n| seconds a book | quillory --propose | tesseract, the same pages |\n"
      "| --- | --- | --- |\n");
  std::printf("| 2 cores | %.2f | %.2f |\n", twoCores / n, tesseractTwo / n);
  std::printf("| %d cores | %.2f | %.2f |\n", cores, allCores / n, tesseractAll / n);
  return 0;
}
