// The desk: folders of scans opened, their pages drawn from real files the
// tests make, and the loop of naming one scan after another.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTimer>

#include "Desk.h"
#include "ScanFolder.h"
#include "WindowFixture.h"

namespace {

class DeskTest : public WindowTest {
 protected:
  QTableWidget* List() const { return form->findChild<QTableWidget*>("ScanList"); }
  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }
  // Each row of the table as "state | file | new name".
  QStringList Items() const {
    QStringList items;
    for (int row = 0; row < List()->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < List()->columnCount(); ++column) {
        cells << List()->item(row, column)->text();
      }
      items << cells.join(" | ");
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
  EXPECT_EQ(Items(), (QStringList{"to name | scan 1.tif | ", "to name | scan 2.png | ",
                                  "to name | Scan 3.djvu | ", "to name | scan 4.jpg | ",
                                  "to name | scan 10.pdf | "}));
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 1.tif");
  // Opened again, file by file or as the folder, nothing is added twice.
  form->OpenScans({scans.Path("scan 2.png"), scans.folder.path()});
  EXPECT_EQ(List()->rowCount(), 5);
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
  QWidget* area = form->findChild<QWidget*>("PageArea");
  KeyInItsWindow(area, Qt::Key_PageDown);
  WaitForPage();
  EXPECT_EQ(Desk()->Page(), 1);
  // Zoomed in, the page is drawn wider.
  KeyInItsWindow(area, Qt::Key_Plus, Qt::ControlModifier);
  WaitForPage();
  EXPECT_GT(form->findChild<QLabel*>("PageView")->pixmap().width(), first.width());
  // Ctrl+PgDn goes on to the next scan, whose first page comes into view.
  KeyInItsWindow(area, Qt::Key_PageDown, Qt::ControlModifier);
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
  EXPECT_EQ(Items(), (QStringList{"renamed | scan 1.tif | Weber K. Optik (de)(T)(600dpi).tif",
                                  "renamed | scan 2.png | Weber K. Mechanik (de)(T)(600dpi).png",
                                  "renamed | Scan 3.djvu | Weber K. Akustik (de)(T)(600dpi).djvu"}));
  EXPECT_EQ(form->findChild<QLabel*>("ScanCount")->text(), "3 of 3 named, 0 skipped, 0 failed");
  EXPECT_TRUE(QFile::exists(scans.Path("Weber K. Akustik (de)(T)(600dpi).djvu")));

  // The batch is remembered for the next run.
  EXPECT_EQ(QSettings().value("batch/language").toInt(), 2);
  EXPECT_EQ(QSettings().value("batch/dpi").toInt(), 6);
}

TEST_F(DeskTest, AScanIsSkippedAndARenamedOneRenamedBackUnlessReplaced) {
  form->OpenScans({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  Get<QPushButton>("Skip")->click();
  EXPECT_EQ(Items().front(), "skipped | scan 1.tif | ");
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 2.png");

  answer = true;
  Type(Memo("Memo1"), "Optik");
  Click("Button1");
  ASSERT_TRUE(QFile::exists(scans.Path("Optik.png")));
  List()->setCurrentCell(1, 0);
  Get<QPushButton>("RenameBack")->click();
  EXPECT_TRUE(QFile::exists(scans.Path("scan 2.png")));
  EXPECT_EQ(Items()[1], "to name | scan 2.png | ");
  EXPECT_EQ(form->findChild<QLabel*>("ScanCount")->text(), "0 of 3 named, 1 skipped, 0 failed");

  // Renamed again, then replaced behind the desk's back: nothing is touched.
  Memo("Memo1")->setPlainText("Optik");
  Click("Button1");
  ASSERT_TRUE(QFile::exists(scans.Path("Optik.png")));
  QFile::remove(scans.Path("Optik.png"));
  WriteBytes(scans.Path("Optik.png"), "another file");
  List()->setCurrentCell(1, 0);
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
