// The desk: folders of scans opened, their pages drawn from real files the
// tests make, and the loop of naming one scan after another.

#include <QCheckBox>
#include <QFileDialog>
#include <QImageWriter>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "Desk.h"
#include "PageRender.h"
#include "WindowFixture.h"

namespace {

// A page of `size` pixels with a title written on it.
QImage TitlePage(QSize size, const QString& title) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawText(image.rect(), Qt::AlignCenter, title);
  return image;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs one of the tools that make the test files, and says if it failed.
void RunTool(const QString& tool, const QStringList& arguments, const char* package) {
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(30000))
      << tool.toStdString() << " (" << package << ") is needed";
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
}

// Scans of every kind, made here: a PDF of two pages with Qt's PDF writer, a
// DjVu with DjVuLibre's encoder, a TIFF of two pages written page by page by
// Qt's TIFF writer and joined by libtiff's tiffcp, a PNG; and damaged ones.
class ScanFolder {
 public:
  ScanFolder() {
    EXPECT_TRUE(folder.isValid());
    QPdfWriter pdf(Path("scan 10.pdf"));
    pdf.setResolution(72);
    QPainter painter(&pdf);
    painter.drawText(100, 100, "Theory of Widgets");
    pdf.newPage();
    painter.drawText(100, 100, "Chapter 1");
    painter.end();

    const QString ppm = Path("page.ppm");
    TitlePage(QSize(850, 1100), "Teoriya").save(ppm, "PPM");
    RunTool("c44", {ppm, Path("Scan 3.djvu")}, "djvulibre-bin");
    QFile::remove(ppm);

    const QString pages[] = {Path("p1.tif"), Path("p2.tif")};
    EXPECT_TRUE(QImageWriter(pages[0], "tiff").write(TitlePage({600, 900}, "TIFF")));
    EXPECT_TRUE(QImageWriter(pages[1], "tiff").write(TitlePage({900, 600}, "Contents")));
    RunTool("tiffcp", {pages[0], pages[1], Path("scan 1.tif")}, "libtiff-tools");
    QFile::remove(pages[0]);
    QFile::remove(pages[1]);
    EXPECT_TRUE(TitlePage({400, 600}, "PNG").save(Path("scan 2.png"), "PNG"));
    WriteBytes(Path("notes.txt"), "not a scan");
    QDir(folder.path()).mkdir("inner");
    TitlePage({10, 10}, "").save(Path("inner/scan 0.png"), "PNG");
  }

  QString Path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
};

TEST(PageRenderTest, DrawsEachKindAtTheWidthAskedFor) {
  ScanFolder scans;
  const struct {
    const char* name;
    TScanKind kind;
    int pages;
  } cases[] = {
      {"scan 10.pdf", TScanKind::Pdf, 2},
      {"Scan 3.djvu", TScanKind::DjVu, 1},
      {"scan 1.tif", TScanKind::Tiff, 2},
      {"scan 2.png", TScanKind::Png, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScanKindOfFile(scans.Path(c.name).toStdString()), c.kind);
    const TRenderedPage page = RenderPage(scans.Path(c.name), c.kind, 0, 300);
    EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_EQ(page.image.width(), 300);
    EXPECT_GT(page.image.height(), 300);
    EXPECT_EQ(page.pages, c.pages);
  }
  // The second pages: the TIFF's is a landscape page.
  const TRenderedPage second = RenderPage(scans.Path("scan 10.pdf"), TScanKind::Pdf, 1, 200);
  EXPECT_EQ(second.image.width(), 200);
  const TRenderedPage contents = RenderPage(scans.Path("scan 1.tif"), TScanKind::Tiff, 1, 300);
  EXPECT_EQ(contents.image.size(), QSize(300, 200));
  const TRenderedPage beyond = RenderPage(scans.Path("scan 1.tif"), TScanKind::Tiff, 2, 300);
  EXPECT_TRUE(beyond.image.isNull());
  EXPECT_FALSE(beyond.error.isEmpty());
}

TEST(PageRenderTest, ADrawingGivenUpSaysSoAndShowsNothing) {
  ScanFolder scans;
  for (const char* name : {"scan 10.pdf", "Scan 3.djvu"}) {
    SCOPED_TRACE(name);
    const QString path = scans.Path(name);
    int asked = 0;
    const TRenderedPage page = RenderPage(path, ScanKindOfFile(path.toStdString()), 0, 300, [&] {
      ++asked;
      return false;
    });
    EXPECT_GT(asked, 0);
    EXPECT_TRUE(page.image.isNull());
    EXPECT_EQ(page.error, "This page took too long to draw, and was given up.");
    // Asked to go on, the same page is drawn.
    EXPECT_FALSE(RenderPage(path, ScanKindOfFile(path.toStdString()), 0, 300).image.isNull());
  }
}

TEST(PageRenderTest, ADamagedFileGivesAMessageAndIsNeverWritten) {
  ScanFolder scans;
  const QByteArray pdf = ReadBytes(scans.Path("scan 10.pdf"));
  const QByteArray djvu = ReadBytes(scans.Path("Scan 3.djvu"));
  QByteArray random(4096, '\0');
  for (int i = 0; i < random.size(); ++i) {
    random[i] = static_cast<char>((i * 7919 + 13) % 251);
  }
  const struct {
    const char* name;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"empty.pdf", QByteArray(), "The file is empty."},
      {"cut.pdf", pdf.left(pdf.size() / 3), nullptr},
      {"cut.djvu", djvu.left(djvu.size() / 2), nullptr},
      {"random.djvu", random, nullptr},
      {"random.pdf", random, nullptr},
      {"random.tif", random, nullptr},
      {"text.pdf", "just some words", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scans.Path(c.name);
    WriteBytes(path, c.bytes);
    const TScanKind kind = ScanKindOfFile(path.toStdString());
    const TRenderedPage page = RenderPage(path, kind, 0, 300);
    // A file cut short may still show what it holds; one that shows
    // nothing says why.
    if (page.image.isNull()) {
      EXPECT_FALSE(page.error.isEmpty());
      if (c.message != nullptr) {
        EXPECT_EQ(page.error, c.message);
      }
    }
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  const TRenderedPage gone = RenderPage(scans.Path("gone.pdf"), TScanKind::Pdf, 0, 300);
  EXPECT_EQ(gone.error, "The file is gone.");
}

class DeskTest : public WindowTest {
 protected:
  QListWidget* List() const { return form->findChild<QListWidget*>("ScanList"); }
  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < List()->count(); ++i) {
      items << List()->item(i)->text();
    }
    return items;
  }
  void WaitForPage() {
    QSignalSpy drawn(Desk(), &TDesk::PageShown);
    ASSERT_TRUE(drawn.wait(10000));
  }

  ScanFolder scans;
};

TEST_F(DeskTest, AFolderOpensItsScansInNaturalOrderOnceEach) {
  form->OpenScans({scans.folder.path()});
  ASSERT_NE(Desk(), nullptr);
  EXPECT_TRUE(Desk()->isVisible());
  EXPECT_EQ(Items(), (QStringList{"scan 1.tif \u2014 to name", "scan 2.png \u2014 to name",
                                  "Scan 3.djvu \u2014 to name", "scan 10.pdf \u2014 to name"}));
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 1.tif");
  // Opened again, file by file or as the folder, nothing is added twice.
  form->OpenScans({scans.Path("scan 2.png"), scans.folder.path()});
  EXPECT_EQ(List()->count(), 4);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DeskTest, ThePageInViewIsDrawnAndLeafedThrough) {
  form->OpenScans({scans.Path("scan 10.pdf"), scans.Path("Scan 3.djvu")});
  WaitForPage();
  EXPECT_EQ(Desk()->Pages(), 2);
  EXPECT_TRUE(Desk()->PageMessage().isEmpty());
  const QPixmap first = form->findChild<QLabel*>("PageView")->pixmap();
  EXPECT_FALSE(first.isNull());
  EXPECT_LE(first.width(), form->findChild<QWidget*>("PageArea")->width());
  Desk()->setFocus();
  QTest::keyClick(Desk(), Qt::Key_PageDown);
  WaitForPage();
  EXPECT_EQ(Desk()->Page(), 1);
  // Zoomed in, the page is drawn wider.
  QTest::keyClick(Desk(), Qt::Key_Plus, Qt::ControlModifier);
  WaitForPage();
  EXPECT_GT(form->findChild<QLabel*>("PageView")->pixmap().width(), first.width());
  // Ctrl+PgDn goes on to the next scan, whose first page comes into view.
  QTest::keyClick(Desk(), Qt::Key_PageDown, Qt::ControlModifier);
  WaitForPage();
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 Scan 3.djvu");
  EXPECT_EQ(Desk()->Page(), 0);
  EXPECT_EQ(Desk()->Pages(), 1);

  // A damaged scan shows why in place of its page.
  WriteBytes(scans.Path("broken.djvu"), "AT&TFORM and nothing more");
  form->OpenScans({scans.Path("broken.djvu")});
  WaitForPage();
  EXPECT_FALSE(Desk()->PageMessage().isEmpty());
}

TEST_F(DeskTest, EachNamedScanLeadsToTheNextOnANewBookOfTheSameBatch) {
  form->OpenScans({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  ChooseLanguage(2);
  Combo("ComboBox3")->setCurrentIndex(6);
  Get<QCheckBox>("CheckBox2")->setChecked(true);
  answer = true;
  const char* titles[] = {"Optik", "Mechanik", "Akustik"};
  for (const char* title : titles) {
    Type(Memo("Memo1"), title);
    Type(Edit("Edit1"), "Weber K.");
    // Ctrl+Enter presses Generate from the field.
    Key(Edit("Edit1"), Qt::Key_Return, Qt::ControlModifier);
    // A new book of the same batch: German, 600 dpi, OCR; the rest empty.
    EXPECT_EQ(Combo("ComboBox1")->currentIndex(), 2) << title;
    EXPECT_EQ(Combo("ComboBox3")->currentText(), "600") << title;
    EXPECT_TRUE(Get<QCheckBox>("CheckBox2")->isChecked()) << title;
    EXPECT_EQ(Memo("Memo1")->toPlainText(), QString(title == titles[2] ? title : "")) << title;
  }
  EXPECT_EQ(Items(), (QStringList{"scan 1.tif \u2192 Weber K. Optik (de)(T)(600dpi).tif",
                                  "scan 2.png \u2192 Weber K. Mechanik (de)(T)(600dpi).png",
                                  "Scan 3.djvu \u2192 Weber K. Akustik (de)(T)(600dpi).djvu"}));
  EXPECT_TRUE(QFile::exists(scans.Path("Weber K. Akustik (de)(T)(600dpi).djvu")));

  // The batch is remembered for the next run.
  EXPECT_EQ(QSettings().value("batch/language").toInt(), 2);
  EXPECT_EQ(QSettings().value("batch/dpi").toInt(), 6);
}

TEST_F(DeskTest, AScanIsSkippedAndARenamedOneRenamedBackUnlessReplaced) {
  form->OpenScans({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  Get<QPushButton>("Skip")->click();
  EXPECT_EQ(Items().front(), "scan 1.tif \u2014 skipped");
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 2.png");

  answer = true;
  Type(Memo("Memo1"), "Optik");
  Click("Button1");
  ASSERT_TRUE(QFile::exists(scans.Path("Optik.png")));
  List()->setCurrentRow(1);
  Get<QPushButton>("RenameBack")->click();
  EXPECT_TRUE(QFile::exists(scans.Path("scan 2.png")));
  EXPECT_EQ(Items()[1], "scan 2.png \u2014 to name");

  // Renamed again, then replaced behind the desk's back: nothing is touched.
  Memo("Memo1")->setPlainText("Optik");
  Click("Button1");
  ASSERT_TRUE(QFile::exists(scans.Path("Optik.png")));
  QFile::remove(scans.Path("Optik.png"));
  WriteBytes(scans.Path("Optik.png"), "another file");
  List()->setCurrentRow(1);
  shown.clear();
  Get<QPushButton>("RenameBack")->click();
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: \"Optik.png\" was not renamed back: it has "
                                            "been renamed or replaced since!"});
  EXPECT_EQ(ReadBytes(scans.Path("Optik.png")), "another file");
  EXPECT_FALSE(QFile::exists(scans.Path("scan 2.png")));
}

TEST_F(DeskTest, CtrlOOpensTheFileDialogFromAnyField) {
  QStringList titles;
  QTimer::singleShot(0, [&titles] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      titles << dialog->windowTitle();
      dialog->reject();
    }
  });
  Key(Memo("Memo1"), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(titles, QStringList{"Open scans"});
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_TRUE(shown.empty());
}

}  // namespace
