// `quillory --propose` run as a process on a folder of printed books: its
// catalogue checked against each book's truth, a scan that fails or holds
// no text given a problem, a run stopped and resumed, and the catalogue
// read by `quillory-name --rename` as it stands.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "LayerPdf.h"
#include "PrintedBook.h"
#include "UkrainianLatin.h"

namespace {

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

TRun RunProgram(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  process.waitForFinished(-1);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteAll(const QString& path, const std::string& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.data(), static_cast<qint64>(text.size()));
}

// The catalogue's rows, each by its header's names, by file.
using TRows = std::map<std::string, std::map<std::string, std::string>>;

TRows RowsOf(const std::string& csv) {
  const std::vector<TCsvRecord> records = ReadCsv(csv);
  TRows rows;
  if (records.empty()) {
    return rows;
  }
  const std::vector<std::string>& header = records.front().cells;
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].cells.size(), header.size());
    std::map<std::string, std::string>& row = rows[records[i].cells.front()];
    for (std::size_t j = 0; j < header.size() && j < records[i].cells.size(); ++j) {
      row[header[j]] = records[i].cells[j];
    }
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    joined += (joined.empty() ? "" : "; ") + name;
  }
  return joined;
}

enum class TFormat { Djvu, Tiff, Pdf };

struct TBookCase {
  const char* file;
  TFormat format;
  TBookKind kind;
  const char* language;  // the catalogue's tag
  const char* dpi;       // the scan's own, where its format says it
};

// Books of each language and kind, in the three formats of many pages.
const std::vector<TBookCase>& BookCases() {
  static const std::vector<TBookCase> cases = {
      {"a russian.djvu", TFormat::Djvu, {blRussian, true, 2, true, 300, false, 0, 0}, "ru", "300"},
      {"b russian.tif", TFormat::Tiff, {blRussian, false, 1, true, 600, true, 0, 1}, "ru", "600"},
      {"c ukrainian.djvu",
       TFormat::Djvu,
       {blUkrainian, true, 3, true, 300, true, 0, 0},
       "ua",
       "300"},
      {"d ukrainian.tif",
       TFormat::Tiff,
       {blUkrainian, false, 1, true, 300, false, 1.0, 1},
       "ua",
       "300"},
      {"e english.pdf", TFormat::Pdf, {blEnglish, false, 1, false, 300, true, 0, 0}, "en", "300"},
      {"f english.djvu", TFormat::Djvu, {blEnglish, true, 2, false, 600, false, 0, 1}, "en", "600"},
      {"g german.tif",
       TFormat::Tiff,
       {blGerman, false, 2, false, 300, false, -1.0, 0},
       "de",
       "300"},
      {"h german.djvu", TFormat::Djvu, {blGerman, true, 3, false, 300, true, 0, 1}, "de", "300"},
      // A title in capitals OCR reads in letters of both scripts on the
      // half-title, and a library's Cyrillic stamp before a German title
      // page: neither sets the script the book is read in.
      {"i ukrainian.tif",
       TFormat::Tiff,
       {blUkrainian, false, 3, true, 600, false, 1.0, 1},
       "ua",
       "600"},
      {"j german.tif", TFormat::Tiff, {blGerman, false, 3, false, 600, true, -0.7, 1}, "de", "600"},
  };
  return cases;
}

// A folder of the books above, a damaged scan and a book of blank pages,
// printed once for every test.
class ProposeFolderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir();
    ASSERT_TRUE(folder_->isValid());
    ASSERT_TRUE(QDir(folder_->path()).mkdir("scans"));
    for (const TBookCase& c : BookCases()) {
      const TPrintedBook book = PrintedBook(c.kind);
      const QString path = Scans() + "/" + c.file;
      ASSERT_TRUE(c.format == TFormat::Djvu   ? WriteBookDjvu(book, path)
                  : c.format == TFormat::Tiff ? WriteBookTiff(book, path)
                                              : WriteBookPdf(book, path))
          << c.file;
    }
    // A DjVu whose pages stop after its header.
    const std::string djvu = ReadAll(Scans() + "/a russian.djvu");
    WriteAll(Scans() + "/x damaged.djvu", djvu.substr(0, 64));
    TPrintedBook blank = PrintedBook({blEnglish, false, 1, false, 300, true, 0, 0});
    for (QImage& page : blank.pages) {
      page.fill(1);
    }
    ASSERT_TRUE(WriteBookTiff(blank, Scans() + "/y blank.tif"));
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static QString Folder() { return folder_->path(); }
  static QString Scans() { return folder_->path() + "/scans"; }

  static TRun Propose(const QStringList& more = {}) {
    return RunProgram(QUILLORY_BIN, QStringList{"--propose", "scans"} + more, Folder());
  }

 private:
  static QTemporaryDir* folder_;
};

QTemporaryDir* ProposeFolderTest::folder_ = nullptr;

TEST_F(ProposeFolderTest, EachScanGivesItsBookOrAProblemAndQuilloryNameReadsTheCatalogue) {
  const TRun run = Propose();
  EXPECT_EQ(run.status, 1) << run.err;
  // No terminal, no progress line.
  EXPECT_EQ(run.err, "");
  const TRows rows = RowsOf(run.out);
  EXPECT_EQ(rows.size(), BookCases().size() + 2);
  for (const TBookCase& c : BookCases()) {
    SCOPED_TRACE(c.file);
    TBookTruth truth = PrintedBook(c.kind).truth;
    // A Ukrainian book's fields take its text in Latin letters.
    if (c.kind.language == blUkrainian) {
      for (std::string* text : {&truth.title, &truth.publisher}) {
        *text = UkrainianToLatin(*text);
      }
      for (std::string& author : truth.authors) {
        author = UkrainianToLatin(author);
      }
    }
    const auto found = rows.find(std::string("scans/") + c.file);
    ASSERT_NE(found, rows.end());
    const std::map<std::string, std::string>& row = found->second;
    EXPECT_EQ(row.at("problem"), "");
    EXPECT_EQ(row.at("language"), c.language);
    std::vector<std::string> authors;
    for (const char* column : {"author1", "author2", "author3", "author4"}) {
      if (!row.at(column).empty()) {
        authors.push_back(row.at(column));
      }
    }
    EXPECT_EQ(Joined(authors), Joined(truth.authors));
    EXPECT_EQ(row.at("title"), truth.title);
    EXPECT_EQ(row.at("publisher"), truth.publisher);
    EXPECT_EQ(row.at("year"), std::to_string(truth.year));
    EXPECT_EQ(row.at("pages"), std::to_string(truth.pages));
    EXPECT_EQ(row.at("dpi"), c.dpi);
    EXPECT_EQ(row.at("color"), "");
    EXPECT_EQ(row.at("title_page"), std::to_string(truth.titlePage + 1));
    EXPECT_EQ(row.at("isbn"), truth.isbn);
    EXPECT_EQ(row.at("title_source"), "title page");
  }
  for (const char* file : {"scans/x damaged.djvu", "scans/y blank.tif"}) {
    SCOPED_TRACE(file);
    const auto found = rows.find(file);
    ASSERT_NE(found, rows.end());
    EXPECT_NE(found->second.at("problem"), "");
    EXPECT_EQ(found->second.at("title"), "");
    EXPECT_EQ(found->second.at("authors_sure"), "");
  }
  EXPECT_EQ(rows.at("scans/y blank.tif").at("problem"), "The first pages hold no text.");

  // The catalogue as it stands plans a rename of every book; the rows of
  // problems, with no title, fail theirs; nothing is renamed by a dry run.
  WriteAll(Folder() + "/books.csv", run.out);
  const TRun rename = RunProgram(QUILLORY_NAME_BIN, {"--rename", "books.csv"}, Folder());
  EXPECT_EQ(rename.status, 1) << rename.err;
  EXPECT_EQ(rename.err.find("unknown column"), std::string::npos) << rename.err;
  for (const TBookCase& c : BookCases()) {
    EXPECT_NE(rename.out.find(std::string("\trename\tscans/") + c.file + "\t"), std::string::npos)
        << rename.out;
    EXPECT_TRUE(QFile::exists(Scans() + "/" + c.file)) << c.file;
  }
  for (const char* file : {"scans/x damaged.djvu", "scans/y blank.tif"}) {
    EXPECT_NE(rename.out.find(std::string("\trefused\t") + file + "\t"), std::string::npos)
        << rename.out;
  }
}

TEST_F(ProposeFolderTest, ARunStoppedIsResumedFromItsOutputFile) {
  const QString output = Folder() + "/resumed.csv";
  const TRun first = Propose({"--output", output});
  EXPECT_EQ(first.status, 1) << first.err;
  EXPECT_EQ(first.out, "");
  const std::string whole = ReadAll(output);
  ASSERT_FALSE(RowsOf(whole).empty());

  // Stopped in the middle of a row, after the first three: a row kept
  // with a title changed by hand stays as it is, the rest come back once.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < whole.size();) {
    const std::size_t end = whole.find('\n', at);
    lines.push_back(whole.substr(at, end + 1 - at));
    at = end + 1;
  }
  ASSERT_GE(lines.size(), 5U);
  const std::string title = RowsOf(whole).begin()->second.at("title");
  ASSERT_NE(lines[1].find(title), std::string::npos);
  lines[1].replace(lines[1].find(title), title.size(), "Changed by hand");
  const std::string stopped =
      lines[0] + lines[1] + lines[2] + lines[3] + lines[4].substr(0, lines[4].size() / 2);
  WriteAll(output, stopped);
  const TRun again = Propose({"-o", output});
  EXPECT_EQ(again.status, 1) << again.err;
  const std::string resumed = ReadAll(output);
  EXPECT_EQ(resumed.substr(0, stopped.size() - lines[4].size() / 2),
            lines[0] + lines[1] + lines[2] + lines[3]);
  TRows expected = RowsOf(whole);
  expected.begin()->second.at("title") = "Changed by hand";
  EXPECT_EQ(RowsOf(resumed), expected);

  // Run once more with every row there: nothing is added.
  EXPECT_EQ(Propose({"-o", output}).status, 0);
  EXPECT_EQ(ReadAll(output), resumed);

  // A file that is no catalogue of proposals is left alone.
  WriteAll(output, "title\nT\n");
  const TRun refused = Propose({"-o", output});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("no catalogue of proposals"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadAll(output), "title\nT\n");
}

}  // namespace

namespace {

// Text a spreadsheet would run as a formula never reaches a cell, whatever
// a scan prints: the cell is left for the user to fill, the rest of the
// row as the book gives it.
TEST(ProposeFormulaTest, ACellThatWouldBeAFormulaIsLeftEmpty) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("scans"));
  WriteLayerPdf(folder.path() + "/scans/formula.pdf",
                {{{14, 150, "MARGARET J. SMITH"},
                  {28, 300, "=HYPERLINK(\"x\")"},
                  {12, 750, "Clarendon Press \u00b7 Oxford \u00b7 1995"}}});
  const TRun run =
      RunProgram(QUILLORY_BIN, {"--propose", "scans", "-o", "books.csv"}, folder.path());
  EXPECT_EQ(run.status, 0) << run.err;
  const TRows rows = RowsOf(ReadAll(folder.path() + "/books.csv"));
  const auto found = rows.find("scans/formula.pdf");
  ASSERT_NE(found, rows.end());
  EXPECT_EQ(found->second.at("title"), "");
  EXPECT_EQ(found->second.at("author1"), "Smith M.J.");
  EXPECT_EQ(found->second.at("publisher"), "Clarendon Press");
  EXPECT_EQ(found->second.at("year"), "1995");
}

}  // namespace
