// Text taken from the desk's page: an area marked with the mouse gives the
// words of the page's own layer of text inside it, read by the sandboxed
// page program, for the field the focus was in last.

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <csignal>
#include <cstdlib>

#include "BookDescription.h"
#include "Desk.h"
#include "FieldBound.h"
#include "PrintedPage.h"
#include "ScanFolder.h"
#include "WaitUntil.h"
#include "WindowFixture.h"

namespace {

// A DjVu page 850 × 1100 with a layer of hidden text, put in with djvused:
// a title line high on the page, an author's line below it, and a
// publisher's line with a year near the foot (DjVu measures up from the
// page's foot).
constexpr char kHiddenText[] =
    "(page 0 0 850 1100\n"
    " (line 100 900 700 950 (word 100 900 300 950 \"Theory\") (word 320 900 420 950 \"of\")\n"
    "  (word 440 900 700 950 \"Widgets\"))\n"
    " (line 100 700 600 750 (word 100 700 200 750 \"J.\") (word 220 700 320 750 \"K.\")\n"
    "  (word 340 700 600 750 \"Smith\"))\n"
    " (line 100 300 600 350 (word 100 300 300 350 \"Acme,\") (word 320 300 600 350 \"1987\")))\n";

// The lines of a PDF's layer of text: a name with a Latin "P" and a
// figure 3 among Cyrillic letters, two Ukrainian names, and a title.
constexpr const char* kLayerLines[] = {"P. 3. Гайдамак", "Т. Г. Шевченко, Л. Українка",
                                       "Theory of Widgets"};

// Where a line of the layer stands on the PDF's page of 842 points, 200
// points apart from 100 down.
int LayerLineFoot(std::size_t line) {
  return 100 + 200 * static_cast<int>(line);
}

class PageTextTest : public WindowTest {
 protected:
  PageTextTest() {
    const QString ppm = Path("page.ppm");
    TitlePage(QSize(850, 1100), "").save(ppm, "PPM");
    RunTool("c44", {ppm, Path("text.djvu")}, "djvulibre-bin");
    WriteBytes(Path("text.dsed"), kHiddenText);
    RunTool("djvused", {Path("text.djvu"), "-e", "select 1; set-txt " + Path("text.dsed"), "-s"},
            "djvulibre-bin");
    WriteBytes(Path("meta.txt"), "title \"Theory of Widgets\"\nauthor \"J. K. Smith\"\n");
    QFile::copy(Path("text.djvu"), Path("meta.djvu"));
    RunTool("djvused", {Path("meta.djvu"), "-e", "set-meta " + Path("meta.txt"), "-s"},
            "djvulibre-bin");
    QPdfWriter pdf(Path("text.pdf"));
    pdf.setResolution(72);
    pdf.setTitle("Grundlagen der Optik");
    pdf.setDocumentXmpMetadata(
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt><rdf:li "
        "xml:lang=\"x-default\">Grundlagen der Optik</rdf:li></rdf:Alt></dc:title><dc:creator>"
        "<rdf:Seq><rdf:li>A. Brown</rdf:li><rdf:li>J.\tK.\nSmith</rdf:li></rdf:Seq></dc:creator>"
        "</rdf:Description></rdf:RDF></x:xmpmeta>");
    QPainter painter(&pdf);
    painter.setFont(QFont("Liberation Sans", 20));
    painter.drawText(100, 100, "Acme Press");
    painter.drawText(100, 400, "Grundlagen der Optik");
    painter.end();
    {
      QPdfWriter layer(Path("layer.pdf"));
      layer.setResolution(72);
      QPainter lines(&layer);
      lines.setFont(QFont("Liberation Sans", 20));
      for (std::size_t line = 0; line < std::size(kLayerLines); ++line) {
        lines.drawText(100, LayerLineFoot(line), kLayerLines[line]);
      }
    }
    EXPECT_TRUE(TitlePage({400, 600}, "PNG").save(Path("image.png"), "PNG"));
    printed = PrintedPage({{"ТЕОРИЯ ВЕРОЯТНОСТЕЙ", 28},
                           {"А. Н. Колмогоров", 18},
                           {"Theory of Widgets", 20},
                           {"1974", 14}},
                          300, false);
    EXPECT_TRUE(printed.image.save(Path("printed.png"), "PNG"));
  }

  QString Path(const QString& name) const { return folder.filePath(name); }

  // Prints a title page whose lines hold what a cataloguer takes whole:
  // the title, two names, the editor, the publisher's lines and the
  // edition, as "takes.png", in place of the page `printed`.
  void PrintTakes() {
    printed = PrintedPage({{"ОСНОВЫ ТЕОРИИ ВЕРОЯТНОСТЕЙ", 24},
                           {"А. Н. Колмогоров, А. М. Абрамов", 18},
                           {"Под редакцией Р. 3. Гайдамака", 16},
                           {"Москва «Просвещение» 1986", 14},
                           {"New York: Acme Press, 1987", 14},
                           {"Издание второе", 14}},
                          300, false);
    ASSERT_TRUE(printed.image.save(Path("takes.png"), "PNG"));
  }
  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }
  QLabel* Page() const { return form->findChild<QLabel*>("PageView"); }

  void OpenScan(const QString& name) {
    Open({Path(name)});
    ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Page()->pixmap().isNull(), 10000);
  }
  // Gives `field` the focus in its window, made active first: only the
  // active window's focus tells the form where text goes.
  void Focus(QWidget* field) {
    ActivateItsWindow(field);
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
  }

  // Marks with the mouse the area between two points given as parts of
  // the page's width and height, and waits for its text.
  void Mark(double left, double top, double right, double bottom) {
    StartMarking(left, top, right, bottom);
    ASSERT_WAIT_UNTIL(!Desk()->Reading(), 10000);
  }
  // The same, without waiting.
  void StartMarking(double left, double top, double right, double bottom) {
    const QSize size = Page()->pixmap().size();
    const auto at = [&](double x, double y) {
      return QPointF(x * size.width(), y * size.height());
    };
    QMouseEvent press(QEvent::MouseButtonPress, at(left, top), Page()->mapToGlobal(at(left, top)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Page(), &press);
    QMouseEvent move(QEvent::MouseMove, at(right, bottom), Page()->mapToGlobal(at(right, bottom)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Page(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, at(right, bottom),
                        Page()->mapToGlobal(at(right, bottom)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Page(), &release);
  }

  // Marks the box of line `line` of the printed page, with a little room
  // around it.
  void MarkLine(std::size_t line) {
    const QRectF box = printed.boxes[line];
    Mark(box.left() - 0.02, box.top() - 0.01, box.right() + 0.02, box.bottom() + 0.01);
  }

  // Marks line `line` of the PDF's layer.
  void MarkLayerLine(std::size_t line) {
    const double foot = LayerLineFoot(line) / 842.0;
    Mark(0.05, foot - 0.06, 0.95, foot + 0.02);
  }

  // Double-clicks the page at a point given as parts of its width and
  // height, and waits for the text.
  void DoubleClick(double x, double y) {
    const QSize size = Page()->pixmap().size();
    const QPointF at(x * size.width(), y * size.height());
    QMouseEvent click(QEvent::MouseButtonDblClick, at, Page()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Page(), &click);
    ASSERT_WAIT_UNTIL(!Desk()->Reading(), 10000);
  }

  void WaitForFacts() { ASSERT_WAIT_UNTIL(!Desk()->ReadingFacts(), 10000); }
  // The buttons of the file's own titles and authors, once told.
  QList<QPushButton*> Suggestions() {
    WaitForFacts();
    return Desk()->findChildren<QPushButton*>("Suggestion");
  }
  static QStringList Texts(const QList<QPushButton*>& buttons) {
    QStringList texts;
    for (const QPushButton* button : buttons) {
      texts << button->text();
    }
    return texts;
  }

  QTemporaryDir folder;
  TPrintedPage printed;
};

// OCR's data read from a folder of the test's own, for as long as the
// test runs.
class OcrDataFolder {
 public:
  explicit OcrDataFolder(const QStringList& languages) {
    for (const QString& language : languages) {
      const QString name = language + ".traineddata";
      EXPECT_TRUE(
          QFile::copy("/usr/share/tesseract-ocr/5/tessdata/" + name, folder_.filePath(name)))
          << "tesseract-ocr-" << language.toStdString() << " is needed";
    }
    setenv("TESSDATA_PREFIX", folder_.path().toLocal8Bit().constData(), 1);
  }
  OcrDataFolder(const OcrDataFolder&) = delete;
  OcrDataFolder& operator=(const OcrDataFolder&) = delete;
  ~OcrDataFolder() { unsetenv("TESSDATA_PREFIX"); }

 private:
  QTemporaryDir folder_;
};

TEST_F(PageTextTest, AnAreaMarkedOnADjvuGivesItsLinesToTheFieldTheFocusWasIn) {
  OpenScan("text.djvu");
  // The title box has the text until another field has had the focus.
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: Title");
  Mark(0.05, 0.05, 0.95, 0.4);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Theory of Widgets \nJ. K. Smith");
  KeyInItsWindow(Memo("Memo1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");

  // A name written initials first goes in the convention's order, a step
  // of its own.
  Focus(Edit("Edit1"));
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: Number 1");
  Mark(0.05, 0.3, 0.95, 0.4);
  EXPECT_EQ(Edit("Edit1")->text(), "Smith J.K.");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "J. K. Smith");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "");
  // A double click takes the line under the pointer.
  DoubleClick(0.5, 1.0 - 725.0 / 1100);
  EXPECT_EQ(Edit("Edit1")->text(), "Smith J.K.");
  // Only the words whose middles are in the area.
  Focus(Edit("Edit5"));
  Mark(0.1, 0.1, 0.52, 0.2);
  EXPECT_EQ(Edit("Edit5")->text(), "Theory of");
  EXPECT_TRUE(shown.empty());

  Mark(0.1, 0.45, 0.9, 0.6);
  EXPECT_EQ(Desk()->TextNote(), "There is no text in the area marked.");
  EXPECT_EQ(Edit("Edit5")->text(), "Theory of");

  // The year box takes the year in the area; the pages box says it found
  // no number for it.
  Focus(Spin("CSpinEdit1"));
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: year");
  Mark(0.05, 0.65, 0.95, 0.8);
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 1987);
  Focus(Spin("CSpinEdit2"));
  Mark(0.05, 0.1, 0.95, 0.2);
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 0);
  EXPECT_EQ(Desk()->TextNote(),
            "The text taken from the page holds no number for this box: Theory of Widgets");
  EXPECT_TRUE(shown.empty());
}

// A layer's text is the page's as it stands: its letters of the other
// script are not read as their look-alikes, as OCR's are.
TEST_F(PageTextTest, WhatTheFieldRefusesIsLeftOutWithOneWarningAndTheBoundHolds) {
  ChooseLanguage(blRussian);
  OpenScan("layer.pdf");
  Focus(Edit("Edit1"));
  MarkLayerLine(0);
  EXPECT_EQ(Edit("Edit1")->text(), ". . Гайдамак");
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: Left out of the text taken from the page:\n"
                                            "\"P\": Use Cyrillics!\n\"3\": Do not use this "
                                            "symbol!"});

  // Past the field's bound, nothing is taken.
  ChooseLanguage(blEnglish);
  shown.clear();
  Edit("Edit5")->setText(QString(kFieldCharacters - 5, u'a'));
  Focus(Edit("Edit5"));
  MarkLayerLine(2);
  EXPECT_EQ(Edit("Edit5")->text(), QString(kFieldCharacters - 5, u'a'));
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: The text would be 1012 characters long, "
                                            "and a field holds at most 1000!"});
}

TEST_F(PageTextTest, AUkrainianBooksNamesGoInLatinLettersFromTheFirstEmptyField) {
  ChooseLanguage(blUkrainian);
  OpenScan("layer.pdf");
  Focus(Edit("Edit2"));
  MarkLayerLine(1);
  EXPECT_EQ(Edit("Edit1")->text(), "Shevchenko T.H.");
  EXPECT_EQ(Edit("Edit2")->text(), "Ukrainka L.");
  EXPECT_TRUE(shown.empty());
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "T. H. Shevchenko");
  EXPECT_EQ(Edit("Edit2")->text(), "Ukrainka L.");
}

TEST_F(PageTextTest, AHiddenTranscriptionFieldTakesNoText) {
  ChooseLanguage(blRussian);
  OpenScan("text.pdf");
  Focus(Edit("Edit6"));
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: Transcription number 1");
  ChooseLanguage(blEnglish);
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: Title");
  Mark(0.0, 0.0, 0.6, 0.2);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Acme Press");
}

TEST_F(PageTextTest, APdfGivesItsTextAndAnImageSaysItHasNone) {
  const OcrDataFolder none({});
  OpenScan("text.pdf");
  Focus(Edit("Edit5"));
  Mark(0.0, 0.0, 0.6, 0.2);
  EXPECT_EQ(Edit("Edit5")->text(), "Acme Press");

  // With no data for OCR, an image has no text to give.
  OpenScan("image.png");
  Mark(0.1, 0.1, 0.9, 0.9);
  EXPECT_EQ(Desk()->TextNote(),
            "This page has no text of its own to take. There is no OCR data for \u201ceng\u201d "
            "here: the Debian package tesseract-ocr-eng brings it. There is no OCR data for "
            "\u201crus\u201d here: the Debian package tesseract-ocr-rus brings it.");
  EXPECT_EQ(Edit("Edit5")->text(), "Acme Press");
}

TEST_F(PageTextTest, APageOfPrintAloneIsReadByOcrInTheBooksLanguages) {
  ChooseLanguage(blRussian);
  OpenScan("printed.png");
  // The page zoomed while its text is read still gets it.
  const QRectF title = printed.boxes[0];
  StartMarking(title.left() - 0.02, title.top() - 0.01, title.right() + 0.02,
               title.bottom() + 0.01);
  ASSERT_TRUE(Desk()->Reading());
  KeyInItsWindow(Page(), Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_WAIT_UNTIL(!Desk()->Reading() && !Desk()->Drawing(), 10000);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "ТЕОРИЯ ВЕРОЯТНОСТЕЙ");
  KeyInItsWindow(Page(), Qt::Key_0, Qt::ControlModifier);
  ASSERT_WAIT_UNTIL(!Desk()->Drawing(), 10000);
  Focus(Edit("Edit1"));
  MarkLine(1);
  EXPECT_EQ(Edit("Edit1")->text(), "Колмогоров А.Н.");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "А. Н. Колмогоров");
  Focus(Spin("CSpinEdit1"));
  MarkLine(3);
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 1974);
  EXPECT_TRUE(shown.empty());

  ChooseLanguage(blEnglish);
  Focus(Edit("Edit5"));
  MarkLine(2);
  EXPECT_EQ(Edit("Edit5")->text(), "Theory of Widgets");
  // Blank paper has nothing to read.
  Mark(0.1, 0.8, 0.9, 0.95);
  EXPECT_EQ(Desk()->TextNote(), "There is no text in the area marked.");
  EXPECT_EQ(Edit("Edit5")->text(), "Theory of Widgets");
}

// An image PDF whose layer of text is a footer line a scanner stamped on
// it: an area with no word of the layer is read by OCR, and the footer
// still from the layer.
TEST_F(PageTextTest, AnAreaWithNoWordOfAStampedLayerIsReadByOcr) {
  {
    QPdfWriter pdf(Path("stamped.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    QPainter painter(&pdf);
    painter.drawImage(QRect(0, 0, printed.image.width(), printed.image.height()), printed.image);
    painter.setFont(QFont("Liberation Sans", 8));
    painter.drawText(QPointF(200, printed.image.height() - 100), "Scanned by the City Library");
  }
  ChooseLanguage(blEnglish);
  OpenScan("stamped.pdf");
  Focus(Edit("Edit5"));
  MarkLine(2);
  EXPECT_EQ(Edit("Edit5")->text(), "Theory of Widgets");
  Focus(Memo("Memo1"));
  Mark(0.0, 0.95, 1.0, 1.0);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Scanned by the City Library");
  EXPECT_TRUE(shown.empty());
}

TEST_F(PageTextTest, ALanguageWithoutOcrDataIsSaidEachTimeWithThePackageThatBringsIt) {
  const OcrDataFolder englishAlone({"eng"});
  ChooseLanguage(blRussian);
  OpenScan("printed.png");
  const QString lacking =
      " There is no OCR data for \u201crus\u201d here: the Debian package tesseract-ocr-rus "
      "brings it.";
  Focus(Spin("CSpinEdit1"));
  MarkLine(3);
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 1974);
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: year" + lacking);
  Spin("CSpinEdit1")->setValue(0);
  MarkLine(3);
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 1974);
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: year" + lacking);
}

TEST_F(PageTextTest, OcrIsGivenUpWhenTheUserMovesOn) {
  Open({Path("printed.png"), Path("text.pdf")});
  ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Page()->pixmap().isNull(), 10000);
  // The whole page, left to read while the next scan is taken up.
  const QSize size = Page()->pixmap().size();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Page()->mapToGlobal(QPointF(1, 1)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Page(), &press);
  const QPointF end(size.width() - 1, size.height() - 1);
  QMouseEvent release(QEvent::MouseButtonRelease, end, Page()->mapToGlobal(end), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Page(), &release);
  ASSERT_TRUE(Desk()->Reading());
  ASSERT_TRUE(Desk()->TextProcess());
  const pid_t reader = *Desk()->TextProcess();
  form->findChild<QPushButton*>("Skip")->click();
  EXPECT_FALSE(Desk()->Reading());
  EXPECT_FALSE(Desk()->TextProcess());
  // Its process is gone, reaped, with nothing of it left to come: nothing
  // reaches the title box.
  ASSERT_WAIT_UNTIL(kill(reader, 0) != 0, 10000);
  QCoreApplication::processEvents();
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
}

TEST_F(PageTextTest, TheFilesOwnTitlesAndAuthorsGoIntoTheFieldInOneClick) {
  OpenScan("meta.djvu");
  const QList<QPushButton*> djvu = Suggestions();
  EXPECT_EQ(Texts(djvu), QStringList({"Title: Theory of Widgets", "Author: J. K. Smith"}));
  Focus(Edit("Edit1"));
  djvu[1]->click();
  EXPECT_EQ(Edit("Edit1")->text(), "Smith J.K.");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "J. K. Smith");

  // A PDF's document information and its XMP, each title once; a file
  // with none shows none.
  OpenScan("text.pdf");
  const QList<QPushButton*> pdf = Suggestions();
  EXPECT_EQ(Texts(pdf), QStringList({"Title: Grundlagen der Optik", "Author: A. Brown",
                                     "Author: J. K. Smith"}));
  Focus(Memo("Memo1"));
  pdf[0]->click();
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Grundlagen der Optik");
  OpenScan("text.djvu");
  EXPECT_TRUE(Suggestions().isEmpty());
  EXPECT_FALSE(Desk()->findChild<QWidget*>("Suggestions")->isVisible());
}

TEST_F(PageTextTest, TheLayersLinesShowUnderThePointerAndTheKeyboardTakesOne) {
  OpenScan("text.djvu");
  WaitForFacts();
  ASSERT_EQ(Desk()->Lines().size(), 3U);
  EXPECT_EQ(Desk()->Lines()[1].text, "J. K. Smith");
  // The author's line lies from 350 to 400 of 1100 down the page.
  const QSize size = Page()->pixmap().size();
  const QPointF over(0.3 * size.width(), 375.0 / 1100 * size.height());
  QMouseEvent move(QEvent::MouseMove, over, Page()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(Page(), &move);
  EXPECT_EQ(Desk()->HighlightedLine(), 1U);
  EXPECT_TRUE(Desk()->findChild<QWidget*>("LineHighlight")->isVisible());
  const QPointF beside(0.3 * size.width(), 0.5 * size.height());
  QMouseEvent away(QEvent::MouseMove, beside, Page()->mapToGlobal(beside), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Page(), &away);
  EXPECT_FALSE(Desk()->HighlightedLine());

  // Down goes from line to line, Up back, and Enter takes the line.
  Focus(Edit("Edit5"));
  auto* view = Desk()->findChild<QWidget*>("PageArea");
  view->setFocus();
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
    KeyInItsWindow(view, key);
  }
  EXPECT_EQ(Desk()->HighlightedLine(), 1U);
  KeyInItsWindow(view, Qt::Key_Return);
  EXPECT_EQ(Edit("Edit5")->text(), "J. K. Smith");
  // Another page has lines of its own: none, here.
  OpenScan("image.png");
  WaitForFacts();
  EXPECT_TRUE(Desk()->Lines().empty());
  EXPECT_FALSE(Desk()->HighlightedLine());
}

// A single-page DjVu that draws, but whose hidden text makes DjVuLibre
// write through a null pointer (the fuzzer found it; djvutxt crashes on it
// too): only the page programs reading it end, and the desk goes on.
TEST_F(PageTextTest, AScanWhoseTextCrashesItsDecoderEndsOnlyThePageProgramReadingIt) {
  ASSERT_TRUE(
      QFile::copy(QUILLORY_TEST_DATA "/text-layer-crashes-djvulibre.djvu", Path("crash.djvu")));
  Open({Path("crash.djvu"), Path("text.djvu")});
  ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Page()->pixmap().isNull(), 10000);
  WaitForFacts();
  EXPECT_TRUE(Desk()->Lines().empty());
  Mark(0.1, 0.1, 0.9, 0.9);
  // A segmentation fault, or the abort a sanitizer's build makes of it.
  EXPECT_TRUE(Desk()->TextNote().startsWith(
      "The text of this page could not be read: the page program crashed (signal "))
      << Desk()->TextNote().toStdString();
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");

  form->findChild<QPushButton*>("Skip")->click();
  ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Page()->pixmap().isNull(), 10000);
  Mark(0.05, 0.05, 0.95, 0.2);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Theory of Widgets");
  WaitForFacts();
  EXPECT_EQ(Desk()->Lines().size(), 3U);
}

enum TTakesLine {
  kTitleLine,
  kNamesLine,
  kEditorLine,
  kRussianPublisher,
  kEnglishPublisher,
  kEditionLine
};

TEST_F(PageTextTest, ARussianPageTakenAtTheLanguageBoxsStartSetsTheLanguageFirst) {
  PrintTakes();
  // A form with no text: the numbers and the batch's boxes outlive the
  // language it is given.
  Spin("CSpinEdit2")->setValue(312);
  Get<QCheckBox>("CheckBox2")->setChecked(true);
  OpenScan("takes.png");
  ASSERT_EQ(Combo("ComboBox1")->currentIndex(), -1);
  MarkLine(kTitleLine);
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blRussian);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "ОСНОВЫ ТЕОРИИ ВЕРОЯТНОСТЕЙ");
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 312);
  EXPECT_TRUE(Get<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_EQ(Desk()->TextNote(),
            "The page seems to be in Russian: the book's language is set to it.");
  KeyInItsWindow(Memo("Memo1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blRussian);

  // A form with text keeps its language and takes nothing from a page in
  // another script.
  ChooseLanguage(blEnglish);
  Type(Memo("Memo1"), "Widgets");
  MarkLine(kTitleLine);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Widgets");
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blEnglish);
  EXPECT_EQ(Desk()->TextNote(),
            "The page seems to be in Russian, and the book is not: nothing was taken. Choose the "
            "book's language first.");
  EXPECT_TRUE(shown.empty());
}

TEST_F(PageTextTest, ALineOfNamesFillsTheNumberedFieldsSurnameFirstAndAnEditorsLineTheRole) {
  PrintTakes();
  ChooseLanguage(blRussian);
  OpenScan("takes.png");
  Focus(Edit("Edit1"));
  MarkLine(kNamesLine);
  EXPECT_EQ(Edit("Edit1")->text(), "Колмогоров А.Н.");
  EXPECT_EQ(Edit("Edit2")->text(), "Абрамов А.М.");
  EXPECT_EQ(Edit("Edit3")->text(), "");
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), crAuthor);
  // The comma between them is no symbol refused.
  EXPECT_TRUE(shown.empty());
  // Each field undoes its own, the page's order first; Number 2 first,
  // since it takes no key while Number 1 is empty.
  for (const auto& [field, undone] :
       {std::pair{"Edit2", "А. М. Абрамов"}, std::pair{"Edit1", "А. Н. Колмогоров"}}) {
    KeyInItsWindow(Edit(field), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit(field)->text(), undone);
    KeyInItsWindow(Edit(field), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit(field)->text(), "");
  }

  // OCR's figure 3 among initials is the page's Э, and the editor comes
  // back in the nominative.
  Focus(Edit("Edit1"));
  MarkLine(kEditorLine);
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), crEditor);
  EXPECT_EQ(Edit("Edit1")->text(), "Гайдамак Р.Э.");
  EXPECT_EQ(Edit("Edit2")->text(), "");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "Р. Э. Гайдамака");
  KeyInItsWindow(Edit("Edit1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit1")->text(), "");

  // Fields filled already are passed over; a name with no field left is
  // left out, said under the page, and "and others" ticked.
  for (const char* filled : {"Edit1", "Edit2", "Edit3"}) {
    Edit(filled)->setText("Иванов И.И.");
  }
  Focus(Edit("Edit1"));
  MarkLine(kNamesLine);
  EXPECT_EQ(Edit("Edit1")->text(), "Иванов И.И.");
  EXPECT_EQ(Edit("Edit4")->text(), "Колмогоров А.Н.");
  EXPECT_TRUE(Get<QCheckBox>("CheckBox5")->isChecked());
  EXPECT_EQ(Desk()->TextNote(),
            "Names left out: 1. The form holds four; \"and others\" is ticked.");
  EXPECT_TRUE(shown.empty());
}

TEST_F(PageTextTest, APublisherLineGivesThePublisherAndTheYearAndAnEditionLineTheEdition) {
  PrintTakes();
  const struct {
    int language;
    TTakesLine line;
    const char* publisher;
    int year;
  } cases[] = {
      {blRussian, kRussianPublisher, "Просвещение", 1986},
      {blEnglish, kEnglishPublisher, "Acme Press", 1987},
  };
  OpenScan("takes.png");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.publisher);
    ChooseLanguage(each.language);
    Focus(Edit("Edit5"));
    MarkLine(each.line);
    EXPECT_EQ(Edit("Edit5")->text(), each.publisher);
    EXPECT_EQ(Spin("CSpinEdit1")->Value(), each.year);
    KeyInItsWindow(Edit("Edit5"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit("Edit5")->text(), "");
    // A year already there is kept.
    Spin("CSpinEdit1")->setValue(1900);
    Focus(Edit("Edit5"));
    MarkLine(each.line);
    EXPECT_EQ(Edit("Edit5")->text(), each.publisher);
    EXPECT_EQ(Spin("CSpinEdit1")->Value(), 1900);
  }
  ChooseLanguage(blRussian);
  Focus(Spin("CSpinEdit3"));
  EXPECT_EQ(Desk()->TextNote(), "Text marked on the page goes to: Edition");
  MarkLine(kEditionLine);
  EXPECT_EQ(Spin("CSpinEdit3")->Value(), 2);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
