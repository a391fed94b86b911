// Collections already named: read back into a catalogue, and checked.

#include "QuilloryNameFixture.h"

namespace {

using namespace quillory_name_test;

// Paths in these tests are relative to the fixture's `folder`; the scans lie in `books`, and
// `more` below it gives `--recursive` something to descend into.
class CollectionTest : public QuilloryNameTest {
 protected:
  void SetUp() override {
    QuilloryNameTest::SetUp();
    fs::create_directories(folder / "books" / "more");
  }
  void Scan(const std::string& path, const std::string& bytes) {
    WriteFile(folder / "books" / path, bytes);
  }
};

TEST_F(CollectionTest, AFolderReadBackIsACatalogueThatRenamesItAgainAndUndoes) {
  // These three names use different marks, each landing in its own cell: `2ed.` becomes edition 2,
  // `(312s)` 312 pages, `(T)` ocr yes, `(ed.)` the role Editor and `(de)` the language. A name
  // without a language mark is read as en.
  Scan("Smith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)_Wdg_.djvu",
       "widgets");
  Scan("Weber K. (ed.) Optik (Lumen, 2001)(de).pdf", "optik");
  Scan("more/Gauss C.F. Disquisitiones (1801)(la).djvu", "gauss");
  Scan("IMG_1234.jpg", "a photo");
  // Status 1 does not mean the read stopped: the photo still gets a row, with only its file and
  // problem cells filled, and the books follow it.
  const TRun read = Run({"--read", "books", "--recursive"});
  EXPECT_EQ(read.status, 1) << "a name that is not a book's";
  EXPECT_EQ(
      read.out,
      "file,language,role,author1,author2,author3,author4,transcription1,transcription2,"
      "transcription3,transcription4,and_others,title,year,pages,dpi,publisher,edition,topic,"
      "landscape,ocr,color,processed,problem\n"
      "IMG_1234.jpg,,,,,,,,,,,,,,,,,,,,,,,\"not a book's name: the title takes no \"\"_\"\"\"\n"
      "\"Smith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)"
      "_Wdg_.djvu\",en,Author,Smith J.K.,Brown A.,,,,,,,,Theory of Widgets,1987,312,600,"
      "Acme Press,2,Wdg,,yes,,,\n"
      "\"Weber K. (ed.) Optik (Lumen, 2001)(de).pdf\",de,Editor,Weber K.,,,,,,,,,Optik,2001,,,"
      "Lumen,,,,,,,\n"
      "more/Gauss C.F. Disquisitiones (1801)(la).djvu,la,Author,Gauss C.F.,,,,,,,,,"
      "Disquisitiones,1801,,,,,,,,,,\n");

  // Saved beside the books, the catalogue is none of them.
  ASSERT_EQ(std::system(("cd " + Quote(folder.string()) + " && " + Quote(QUILLORY_NAME_BIN) +
                         " --read books --recursive > books/books.csv 2>/dev/null")
                            .c_str()) >>
                8,
            1);
  // The shell creates books.csv before the program starts, so the file is already in the folder
  // while it is read; equal output shows that it added no row.
  EXPECT_EQ(ReadFile(folder / "books" / "books.csv"), read.out);

  // Edited as in a spreadsheet: the photo's row goes, a title changes.
  std::string catalogue = read.out;
  // Erases up to the quote that opens the Smith row, line end included; this relies on the photo's
  // row coming directly before it.
  catalogue.erase(catalogue.find("IMG_1234"),
                  catalogue.find("\"Smith") - catalogue.find("IMG_1234"));
  // The commas tie the match to the title cell, since the file cell has `Optik (`; 7 is the length
  // of `,Optik,`.
  catalogue.replace(catalogue.find(",Optik,"), 7, ",Optik und Licht,");
  WriteFile(folder / "books" / "books.csv", catalogue);
  const TRun renamed = Run({"--rename", "--apply", "--journal", "j.journal", "books/books.csv"});
  EXPECT_EQ(renamed.status, 0) << renamed.err;
  EXPECT_NE(renamed.out.find("\trenamed\tWeber K. (ed.) Optik (Lumen, 2001)(de).pdf\tWeber K. "
                             "(ed.) Optik und Licht (Lumen, 2001)(de).pdf\t\n"),
            std::string::npos)
      << renamed.out;
  // The Smith and Gauss names, built again from their cells, come out exactly as they were.
  EXPECT_EQ(CountLines(renamed.out, "\tunchanged\t"), 2U);
  EXPECT_EQ(ReadFile(folder / "books" / "Weber K. (ed.) Optik und Licht (Lumen, 2001)(de).pdf"),
            "optik");
  const TRun undone = Run({"--undo", "j.journal"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_TRUE(fs::exists(folder / "books" / "Weber K. (ed.) Optik (Lumen, 2001)(de).pdf"));
}

TEST_F(CollectionTest, ACheckSaysEveryProblemOnALineOfItsOwn) {
  // Author, title and year agree while marks, format and bytes differ, so this pair is reported as
  // the same book and not as the same content.
  Scan("Smith J. Widgets (1987)(T).djvu", "scan one");
  Scan("Smith J. Widgets (1987)(C)(300dpi).pdf", "scan two");
  Scan("Weber K. Optik.djvu", "same bytes");
  Scan("more/Optik, copy.djvu", "same bytes");
  Scan("Bad name.", "x");
  // An e followed by the combining accent U+0301, which NFC joins into the single character
  // U+00E9, bytes C3 A9.
  Scan("Caf\x65\xCC\x81 (1990).djvu", "decomposed");
  // Two empty files have equal bytes too, yet the expected output has no line for them.
  Scan("empty one.djvu", "");
  Scan("empty two.djvu", "");
  fs::create_symlink("/etc/passwd", folder / "books" / "outside.djvu");
  // Both files of a pair get a line, so the total is 1 + 1 + 2 + 2 = 6; the skipped link goes to
  // the error output and is not counted.
  const TRun run = Run({"--check", "books", "--recursive"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.out,
      "books/Bad name.\tfile name\tThe file name ends with a full stop, which Windows "
      "drops.\n"
      "books/Cafe\xCC\x81 (1990).djvu\tnot NFC\tthe name is not in Unicode Normalization Form "
      "C, which it would be as \"Caf\xC3\xA9 (1990).djvu\"\n"
      "books/Smith J. Widgets (1987)(C)(300dpi).pdf\tsame book\tas books/Smith J. Widgets "
      "(1987)(T).djvu\n"
      "books/Smith J. Widgets (1987)(T).djvu\tsame book\tas books/Smith J. Widgets "
      "(1987)(C)(300dpi).pdf\n"
      "books/Weber K. Optik.djvu\tsame content\tas books/more/Optik, copy.djvu\n"
      "books/more/Optik, copy.djvu\tsame content\tas books/Weber K. Optik.djvu\n");
  EXPECT_EQ(run.err,
            "quillory-name: \"books/outside.djvu\": skipped: a link, which is not followed\n"
            "quillory-name: 6 problems\n");

  // Read alone, `more` has one file whose twin is out of sight, so there is no problem and even
  // `--json` prints nothing.
  const TRun json = Run({"--json", "--check", "books/more"});
  EXPECT_EQ(json.status, 0) << json.out;
  EXPECT_EQ(json.out, "");
  const TRun flat = Run({"--check", "books"});
  EXPECT_NE(flat.err.find("\"books/more\": skipped: a folder (give --recursive to read the "
                          "folders below)\n"),
            std::string::npos)
      << flat.err;
  // Status 2 marks a command line that cannot be carried out, apart from the 1 for problems found.
  EXPECT_EQ(Run({"--check"}).status, 2);
  EXPECT_EQ(Run({"--recursive", "books.csv"}).status, 2);
}

// The manual's examples, run one after another as a user would.
TEST_F(QuilloryNameTest, TheManualsExamplesRun) {
  const std::string text = ReadFile(QUILLORY_MANUAL);
  // Starting at the heading passes over any `.EX` block before it; the loop then ends at the first
  // `.EE`.
  std::istringstream manual(text.substr(text.find(".SH EXAMPLES")));
  std::vector<std::string> examples;
  bool inExample = false;
  for (std::string line; std::getline(manual, line) && line != ".EE";) {
    if (line == ".EX") {
      inExample = true;
    } else if (inExample) {
      // The manual's source writes a hyphen as `\-`; dropping the backslashes turns `\-\-apply`
      // into `--apply`.
      for (std::size_t dash = line.find("\\-"); dash != std::string::npos;
           dash = line.find("\\-", dash)) {
        line.erase(dash, 1);
      }
      examples.push_back(line);
    }
  }
  // Without this, a manual whose examples were not found would pass with nothing run.
  ASSERT_GE(examples.size(), 6U);
  fs::create_directory(folder / "scans");
  WriteFile(folder / "scans" / "a.djvu", "a scan");
  WriteFile(folder / "books.csv", "file,author1,title\nscans/a.djvu,Smith J.,Widgets\n");
  const std::string bin = fs::path(QUILLORY_NAME_BIN).parent_path().string();
  // The examples share one folder, so each works on what the earlier ones left behind.
  for (const std::string& example : examples) {
    const int status = std::system(("cd " + Quote(folder.string()) + " && PATH=" + Quote(bin) +
                                    ":\"$PATH\" sh -c " + Quote(example) + " >/dev/null 2>&1")
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << example;
  }
  // A rename among the examples must therefore have been undone by the last one.
  EXPECT_TRUE(fs::exists(folder / "scans" / "a.djvu"));
}

}  // namespace
