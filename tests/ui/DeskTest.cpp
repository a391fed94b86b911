// The desk: folders of scans opened, their pages drawn from real files the
// tests make, and the loop of naming one scan after another.

#include <signal.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Desk.h"
#include "PageCache.h"
#include "ScanFolder.h"
#include "SparePrograms.h"
#include "WaitUntil.h"
#include "WindowFixture.h"

namespace {

// Scans whose pages are each of one colour, so that the page in view tells
// which scan, and which of its pages, it was drawn from: a red portrait
// PNG, a green landscape PNG and a TIFF of blue, yellow and cyan pages.
class ColourScans {
 public:
  ColourScans() {
    EXPECT_TRUE(Solid({400, 600}, Qt::red).save(Path("red.png"), "PNG"));
    EXPECT_TRUE(Solid({600, 400}, Qt::green).save(Path("green.png"), "PNG"));
    QStringList pages;
    for (const QColor colour : {QColor(Qt::blue), QColor(Qt::yellow), QColor(Qt::cyan)}) {
      pages << Path(QStringLiteral("page %1.tif").arg(pages.size()));
      EXPECT_TRUE(QImageWriter(pages.back(), "tiff").write(Solid({500, 700}, colour)));
    }
    RunTool("tiffcp", pages + QStringList{Path("three.tif")}, "libtiff-tools");
  }

  static QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
  QString Path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
};

// Which of `paths` the process `pid` has open.
QSet<QString> ScansOpenIn(pid_t pid, const QStringList& paths) {
  QSet<QString> open;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QFileInfo& fd :
       fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = fd.symLinkTarget();
    if (paths.contains(target)) {
      open.insert(target);
    }
  }
  return open;
}

class DeskTest : public WindowTest {
 protected:
  QTableView* List() const { return form->findChild<QTableView*>("ScanList"); }
  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }
  QWidget* Area() const { return form->findChild<QWidget*>("PageArea"); }
  QImage PageInView() const { return form->findChild<QLabel*>("PageView")->pixmap().toImage(); }
  void Choose(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
  QString Cell(int row, int column, int role = Qt::DisplayRole) const {
    return List()->model()->index(row, column).data(role).toString();
  }
  // Each row of the table as "state | file | new name".
  QStringList Items() const {
    QStringList items;
    for (int row = 0; row < List()->model()->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < List()->model()->columnCount(); ++column) {
        cells << Cell(row, column);
      }
      items << cells.join(" | ");
    }
    return items;
  }
  // Waits until nothing is being drawn, to be shown or ahead.
  void WaitUntilIdle() { ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Desk()->Prefetching(), 10000); }
  // Waits until three page programs, none of `gone`, wait for the next
  // scan that needs one, and gives them.
  std::set<pid_t> WaitForSpares(const std::set<pid_t>& gone = {}) {
    const auto ready = [&] {
      const std::vector<pid_t> spares = Desk()->SpareProcesses();
      return spares.size() == 3 && std::none_of(spares.begin(), spares.end(),
                                                [&](pid_t pid) { return gone.contains(pid); });
    };
    EXPECT_TRUE(QTest::qWaitFor(ready, 10000));
    const std::vector<pid_t> spares = Desk()->SpareProcesses();
    return {spares.begin(), spares.end()};
  }
  // Marks with the mouse the middle of the page in view.
  void MarkMiddle() {
    auto* page = form->findChild<QLabel*>("PageView");
    const QSize size = page->pixmap().size();
    const QPoint from(size.width() / 4, size.height() / 4);
    const QPoint to(size.width() * 3 / 4, size.height() * 3 / 4);
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(page, to);
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, to);
  }
  // Ends the page programs that wait `ends` times over, each time once
  // they are started again, and chooses a scan out of turn: it is drawn by
  // a page program that waits, if `started`, or else by one of its own.
  void EndWaitingProgramsAndChoose(int ends, bool started) {
    const ColourScans colours;
    Open({colours.Path("red.png"), colours.Path("green.png"), colours.Path("three.tif")});
    WaitForPage();
    WaitUntilIdle();
    std::set<pid_t> ended;
    for (int end = 0; end < ends; ++end) {
      for (const pid_t pid : WaitForSpares(ended)) {
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        ended.insert(pid);
      }
    }
    std::set<pid_t> spares;
    if (started) {
      spares = WaitForSpares(ended);
    } else {
      ASSERT_TRUE(QTest::qWaitFor([this] { return Desk()->SpareProcesses().empty(); }, 10000));
    }
    Choose(2);
    WaitForPage();
    WaitUntilIdle();
    ASSERT_EQ(Desk()->PageMessage(), "");
    EXPECT_EQ(PageInView().pixelColor(PageInView().rect().center()), QColor(Qt::blue));
    ASSERT_TRUE(Desk()->PageProcess());
    EXPECT_FALSE(ended.contains(*Desk()->PageProcess()));
    EXPECT_EQ(spares.contains(*Desk()->PageProcess()), started);
    EXPECT_EQ(Desk()->SpareProcesses().empty(), !started);
  }
  // Waits until the page asked for last, or why there is none, is shown.
  void WaitForPage() {
    ASSERT_WAIT_UNTIL(
        !Desk()->Drawing() && (!form->findChild<QLabel*>("PageView")->pixmap().isNull() ||
                               !Desk()->PageMessage().isEmpty()),
        10000);
  }

  ScanFolder scans;
};

// Whatever is done with the desk (hidden, shown, resized, zoomed, moved
// between scans, paged, even before a page has come), once the pages asked
// for have come, the page in view is the one the desk names, of the scan
// in the caption, fitted to the view's width.
TEST_F(DeskTest, ThePageInViewIsAlwaysTheAttachedScansAndTheOneItNames) {
  const ColourScans colours;
  const std::map<QString, std::vector<QColor>> pages = {
      {"red.png", {Qt::red}},
      {"green.png", {Qt::green}},
      {"three.tif", {Qt::blue, Qt::yellow, Qt::cyan}}};
  Open({colours.Path("red.png"), colours.Path("green.png"), colours.Path("three.tif")});
  QWidget* area = Area();
  // Fitted to the width, whatever the shape of the view.
  KeyInItsWindow(area, Qt::Key_0, Qt::ControlModifier);
  QWidget* viewport = form->findChild<QScrollArea*>("PageArea")->viewport();
  const auto nextScan = [this] {
    KeyInItsWindow(Memo("Memo1"), Qt::Key_PageDown, Qt::ControlModifier);
  };
  const auto previousScan = [this] {
    KeyInItsWindow(Memo("Memo1"), Qt::Key_PageUp, Qt::ControlModifier);
  };
  const auto pageDown = [this, area] { KeyInItsWindow(area, Qt::Key_PageDown); };
  const struct {
    const char* what;
    std::function<void()> act;
    const char* scan;
    int page;
    double zoom;
  } steps[] = {
      {"opened", [] {}, "red.png", 0, 1.0},
      {"hidden, next scan, shown",
       [&] {
         Desk()->hide();
         nextScan();
         Desk()->show();
       },
       "green.png", 0, 1.0},
      {"wider", [&] { Desk()->resize(Desk()->width() + 150, Desk()->height()); }, "green.png", 0,
       1.0},
      {"next scan, its first page drawn ahead, and Page Down at once",
       [&] {
         nextScan();
         pageDown();
       },
       "three.tif", 1, 1.0},
      {"two pages down",
       [&] {
         pageDown();
         pageDown();
       },
       "three.tif", 2, 1.0},
      {"hidden, back and forth, shown",
       [&] {
         Desk()->hide();
         previousScan();
         nextScan();
         Desk()->show();
       },
       "three.tif", 0, 1.0},
      {"zoomed in, hidden, a page down, shown",
       [&] {
         KeyInItsWindow(area, Qt::Key_Plus, Qt::ControlModifier);
         Desk()->hide();
         KeyInItsWindow(Memo("Memo1"), Qt::Key_A);
         Desk()->show();
         pageDown();
       },
       "three.tif", 1, 1.25},
      {"chosen in the table while hidden, then narrower, shown",
       [&] {
         Desk()->hide();
         Choose(0);
         Desk()->resize(Desk()->width() - 300, Desk()->height());
         Desk()->show();
       },
       "red.png", 0, 1.0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Once the resizes and the shows are told, the page is fitted anew.
    ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Desk()->Prefetching() &&
                          PageInView().width() == static_cast<int>(viewport->width() * step.zoom),
                      10000);
    ASSERT_TRUE(Desk()->isVisible());
    EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 " + step.scan);
    const std::vector<QColor>& expected = pages.at(step.scan);
    EXPECT_EQ(Desk()->Page(), step.page);
    EXPECT_EQ(form->findChild<QLabel*>("PageNumber")->text(),
              QStringLiteral("Page %1 of %2").arg(step.page + 1).arg(expected.size()));
    const QImage page = form->findChild<QLabel*>("PageView")->pixmap().toImage();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixelColor(page.rect().center()), expected[static_cast<std::size_t>(step.page)]);
    EXPECT_EQ(page.width(), static_cast<int>(viewport->width() * step.zoom));
  }
}

// While the user names one scan, the first page of the next one to name,
// and the pages on either side of the one in view, are drawn ahead: each is
// in view as soon as it is wanted.
TEST_F(DeskTest, TheNextTitlePageAndTheNextPageAreAlreadyThere) {
  const ColourScans colours;
  Open({colours.Path("three.tif"), colours.Path("green.png")});
  QLabel* view = form->findChild<QLabel*>("PageView");
  const auto colourInView = [view] {
    const QImage page = view->pixmap().toImage();
    return page.isNull() ? QColor() : page.pixelColor(page.rect().center());
  };
  ASSERT_WAIT_UNTIL(!Desk()->Drawing() && !Desk()->Prefetching(), 10000);
  EXPECT_EQ(colourInView(), QColor(Qt::blue));
  KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_PageDown);
  EXPECT_FALSE(Desk()->Drawing());
  EXPECT_EQ(colourInView(), QColor(Qt::yellow));
  ASSERT_WAIT_UNTIL(!Desk()->Prefetching(), 10000);
  KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_PageUp);
  EXPECT_EQ(colourInView(), QColor(Qt::blue));

  answer = true;
  QApplication::setActiveWindow(form.get());
  Memo("Memo1")->setPlainText("Farben");
  Click("Button1");
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 green.png");
  EXPECT_FALSE(Desk()->Drawing());
  EXPECT_EQ(colourInView(), QColor(Qt::green));
}

// A page fitted to the width whose height is close to the view's, whether
// it needs the scroll bar or not, is drawn once, and the desk is then
// still.
TEST_F(DeskTest, APageAsTallAsTheViewIsDrawnOnceAndThenLeftAlone) {
  const ColourScans colours;
  Open({colours.Path("red.png")});
  WaitForPage();
  KeyInItsWindow(Area(), Qt::Key_0, Qt::ControlModifier);
  WaitForPage();
  const QSize view = form->findChild<QScrollArea*>("PageArea")->viewport()->size();
  QStringList near;
  for (const int difference : {-12, -4, 0, 4, 12}) {
    near << colours.Path(QStringLiteral("near %1.png").arg(difference));
    const int height = (view.height() + difference) * 1000 / view.width();
    ASSERT_TRUE(ColourScans::Solid({1000, height}, Qt::gray).save(near.back(), "PNG"));
  }
  Open(near);
  Choose(0);
  WaitForPage();
  for (int row = 1; row <= near.size(); ++row) {
    SCOPED_TRACE(near[row - 1].toStdString());
    QSignalSpy drawn(Desk(), &TDesk::PageShown);
    Choose(row);
    WaitUntilIdle();
    // A scroll bar come or gone would have the page drawn anew at once.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Desk()->Drawing());
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(form->findChild<QLabel*>("PageView")->pixmap().width(), view.width());
  }
}

// The page keys turn pages from the table, the page and the buttons; the
// table keeps its arrow keys, and the form's title box its Page Down.
TEST_F(DeskTest, PageKeysWorkWhereverTheDesksFocusIs) {
  const ColourScans colours;
  Open({colours.Path("three.tif"), colours.Path("red.png")});
  WaitForPage();
  QWidget* area = form->findChild<QWidget*>("PageArea");
  const auto press = [this](QWidget* widget, Qt::Key key,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    KeyInItsWindow(widget, key, modifiers);
    ASSERT_WAIT_UNTIL(!Desk()->Drawing(), 10000);
  };
  press(List(), Qt::Key_PageDown);
  EXPECT_EQ(Desk()->Page(), 1);
  EXPECT_EQ(List()->currentIndex().row(), 0);
  press(area, Qt::Key_End);
  EXPECT_EQ(Desk()->Page(), 2);
  press(Get<QPushButton>("Skip"), Qt::Key_Home);
  EXPECT_EQ(Desk()->Page(), 0);
  press(Get<QPushButton>("Skip"), Qt::Key_PageDown);
  EXPECT_EQ(Desk()->Page(), 1);
  press(area, Qt::Key_0, Qt::ControlModifier);
  const int fitted = form->findChild<QLabel*>("PageView")->pixmap().width();
  press(List(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(form->findChild<QLabel*>("PageView")->pixmap().width(), fitted);
  press(area, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(form->findChild<QLabel*>("PageView")->pixmap().width(), fitted);

  Memo("Memo1")->setPlainText("Optik\nund\nAkustik");
  Memo("Memo1")->moveCursor(QTextCursor::Start);
  press(Memo("Memo1"), Qt::Key_PageDown);
  EXPECT_EQ(Desk()->Page(), 1);
  EXPECT_GT(Memo("Memo1")->textCursor().position(), 0);

  press(List(), Qt::Key_Down);
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 red.png");
}

// The page gets the room: at the desk's opening size the page's side has
// more than 60 % of its width. The whole page fits in the view while the
// view is taller than wide, and either fit is a key away.
TEST_F(DeskTest, ThePageHasTheRoomAndFitsWholeOrToTheWidth) {
  const ColourScans colours;
  Open({colours.Path("red.png"), colours.Path("green.png")});
  WaitUntilIdle();
  EXPECT_GE(Area()->width(), Desk()->width() * 6 / 10)
      << Area()->width() << " of " << Desk()->width();
  QWidget* viewport = form->findChild<QScrollArea*>("PageArea")->viewport();
  const auto fitsWhole = [&] {
    const QImage page = PageInView();
    return !page.isNull() && page.height() <= viewport->height() &&
           page.width() <= viewport->width();
  };
  // Taller than wide, yet not as tall as the page fitted to the width: the
  // whole page, from its top to its bottom.
  Desk()->resize(Desk()->width(),
                 Desk()->height() + viewport->width() * 5 / 4 - viewport->height());
  ASSERT_WAIT_UNTIL(fitsWhole(), 10000);
  ASSERT_GT(viewport->height(), viewport->width());
  EXPECT_GE(PageInView().height(), viewport->height() - 3);
  // Ctrl+0 fits the width, Ctrl+9 the whole page again.
  KeyInItsWindow(Area(), Qt::Key_0, Qt::ControlModifier);
  WaitUntilIdle();
  EXPECT_EQ(PageInView().width(), viewport->width());
  EXPECT_GT(PageInView().height(), viewport->height());
  KeyInItsWindow(Area(), Qt::Key_9, Qt::ControlModifier);
  ASSERT_WAIT_UNTIL(fitsWhole(), 10000);
  WaitUntilIdle();
  // The next scan's page is fitted whole as well, drawn ahead: it is in
  // view at once.
  KeyInItsWindow(Memo("Memo1"), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_FALSE(Desk()->Drawing());
  EXPECT_EQ(PageInView().pixelColor(PageInView().rect().center()), QColor(Qt::green));
  EXPECT_TRUE(fitsWhole());
}

// Each scan's pages are drawn by a page program of its own, which never
// has another scan's file open; the desk keeps a few page programs at once.
TEST_F(DeskTest, EachScanIsDrawnByAPageProgramOfItsOwn) {
  const QStringList names = {"scan 10.pdf", "Scan 3.djvu", "scan 1.tif", "scan 2.png"};
  QStringList paths;
  for (const QString& name : names) {
    paths << QFileInfo(scans.Path(name)).canonicalFilePath();
  }
  Open(paths);
  const auto scansOpenIn = [&paths](pid_t pid) { return ScansOpenIn(pid, paths); };
  std::set<pid_t> drawers;
  for (qsizetype scan = 0; scan < paths.size(); ++scan) {
    SCOPED_TRACE(names[scan].toStdString());
    WaitForPage();
    WaitUntilIdle();
    ASSERT_EQ(Desk()->PageMessage(), "");
    const std::optional<pid_t> drawer = Desk()->PageProcess();
    ASSERT_TRUE(drawer);
    EXPECT_TRUE(drawers.insert(*drawer).second);
    EXPECT_EQ(scansOpenIn(*drawer), QSet<QString>{paths[scan]});
    // The next scan's page program, its title page drawn ahead, has that
    // scan alone, as has the one that reads a book; no page program has
    // two, and those that wait have none.
    const std::vector<pid_t> running = Desk()->PageProcesses();
    EXPECT_LE(running.size(), 8U);
    for (const pid_t pid : running) {
      EXPECT_LE(scansOpenIn(pid).size(), 1) << pid;
    }
    for (const pid_t pid : Desk()->SpareProcesses()) {
      EXPECT_EQ(scansOpenIn(pid), QSet<QString>{}) << pid;
    }
    KeyInItsWindow(Memo("Memo1"), Qt::Key_PageDown, Qt::ControlModifier);
  }
}

// A scan chosen out of turn is drawn, told and read by page programs
// started before it was chosen, which had no scan till then and have that
// one alone; others are started to wait in their place.
TEST_F(DeskTest, AScanChosenOutOfTurnHasPageProgramsStartedAhead) {
  const ColourScans colours;
  QStringList paths;
  for (const char* name : {"red.png", "green.png", "three.tif"}) {
    paths << QFileInfo(colours.Path(name)).canonicalFilePath();
  }
  Open(paths);
  WaitForPage();
  WaitUntilIdle();
  const std::set<pid_t> spares = WaitForSpares();
  for (const pid_t pid : spares) {
    EXPECT_EQ(ScansOpenIn(pid, paths), QSet<QString>{}) << pid;
  }
  // Neither the scan in view nor the next one to name.
  Choose(2);
  WaitForPage();
  ASSERT_EQ(Desk()->PageMessage(), "");
  EXPECT_EQ(PageInView().pixelColor(PageInView().rect().center()), QColor(Qt::blue));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Desk()->ReadingFacts(); }, 10000));
  MarkMiddle();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Desk()->Reading(); }, 10000));
  ASSERT_TRUE(Desk()->PageProcess());
  EXPECT_TRUE(spares.contains(*Desk()->PageProcess()));
  ASSERT_TRUE(Desk()->TextProcess());
  EXPECT_TRUE(spares.contains(*Desk()->TextProcess()));
  const std::vector<pid_t> running = Desk()->PageProcesses();
  for (const pid_t pid : spares) {
    EXPECT_NE(std::find(running.begin(), running.end(), pid), running.end()) << pid;
    EXPECT_EQ(ScansOpenIn(pid, paths), QSet<QString>{paths[2]}) << pid;
  }
  for (const pid_t pid : WaitForSpares(spares)) {
    EXPECT_EQ(ScansOpenIn(pid, paths), QSet<QString>{}) << pid;
  }
}

// A page program that ends while it waits is started again, a few times
// over at most; then each scan starts its own. Either way the scan chosen
// next is drawn.
TEST_F(DeskTest, APageProgramThatEndsWhileItWaitsIsStartedAgain) {
  EndWaitingProgramsAndChoose(1, true);
}

TEST_F(DeskTest, APageProgramThatEndsOverAndOverWhileItWaitsIsGivenUp) {
  EndWaitingProgramsAndChoose(TSparePrograms::kMostRestarts + 1, false);
}

// A later page that cannot be drawn in time leaves the scan's count of pages
// as it was, and the keys still go to the other pages.
TEST_F(DeskTest, APageGivenUpLeavesTheCountAndTheKeys) {
  const ColourScans colours;
  Open({colours.Path("three.tif")});
  KeyInItsWindow(Area(), Qt::Key_0, Qt::ControlModifier);
  WaitUntilIdle();
  ASSERT_EQ(Desk()->Pages(), 3);
  // The page program no longer answers: the last page is given up after
  // its bound.
  const std::optional<pid_t> drawer = Desk()->PageProcess();
  ASSERT_TRUE(drawer);
  ASSERT_EQ(kill(*drawer, SIGSTOP), 0);
  KeyInItsWindow(Area(), Qt::Key_End);
  ASSERT_TRUE(Desk()->Drawing());
  ASSERT_WAIT_UNTIL(!Desk()->Drawing(), 20000);
  EXPECT_TRUE(Desk()->PageMessage().startsWith("This page could not be drawn"))
      << Desk()->PageMessage().toStdString();
  EXPECT_EQ(Desk()->Pages(), 3);
  EXPECT_EQ(form->findChild<QLabel*>("PageNumber")->text(), "Page 3 of 3");
  KeyInItsWindow(Area(), Qt::Key_Home);
  WaitForPage();
  EXPECT_EQ(Desk()->Page(), 0);
  EXPECT_EQ(PageInView().pixelColor(PageInView().rect().center()), QColor(Qt::blue));
  KeyInItsWindow(Area(), Qt::Key_PageDown);
  WaitForPage();
  EXPECT_EQ(PageInView().pixelColor(PageInView().rect().center()), QColor(Qt::yellow));
}

// The desk shows without taking the focus: the form keeps it, and a list
// open in it stays open, when the desk first shows and when it shows again.
TEST_F(DeskTest, TheDeskShowsWithoutTakingTheFormsFocus) {
  QComboBox* language = Combo("ComboBox1");
  const struct {
    const char* scan;
    bool listOpen;
  } cases[] = {
      {"scan 2.png", true}, {"scan 4.jpg", false}, {"Scan 3.djvu", true}, {"scan 1.tif", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scan);
    if (Desk() != nullptr) {
      Desk()->hide();
    }
    QWidget* focus = c.listOpen ? static_cast<QWidget*>(language) : Memo("Memo1");
    focus->setFocus();
    if (c.listOpen) {
      language->showPopup();
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
    form->OpenScans({scans.Path(c.scan)});
    auto* session = form->findChild<TNamingSession*>();
    ASSERT_WAIT_UNTIL(!session->Opening() && Desk() != nullptr && Desk()->isVisible(), 10000);
    ASSERT_WAIT_UNTIL(Desk()->PageMessage() != "" || !PageInView().isNull(), 10000);
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_EQ(QApplication::activePopupWidget() != nullptr, c.listOpen);
    language->hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // What is typed goes where it was going.
    if (!c.listOpen) {
      Memo("Memo1")->clear();
      QTest::keyClicks(QApplication::focusWidget(), "Optik");
      EXPECT_EQ(Memo("Memo1")->toPlainText(), "Optik");
    }
  }
}

// As the program starts with a scan, the desk appears before the window
// system has made the form active, and a window manager that activates
// each new window would give it the desk: the form is active all the
// same, with the focus in its language box.
TEST_F(DeskTest, TheDeskShowsWithoutTakingTheFocusAsTheProgramStarts) {
  MakeForm(false);
  form->OpenScans({scans.Path("scan 2.png")});
  ASSERT_WAIT_UNTIL(Desk() != nullptr && Desk()->isVisible() && !PageInView().isNull(), 10000);
  ASSERT_WAIT_UNTIL(QApplication::activeWindow() == form.get(), 10000);
  EXPECT_EQ(QApplication::focusWidget(), Combo("ComboBox1"));
}

class DeskWithoutPageProgramTest : public DeskTest {
 protected:
  QString PageProgramName() const override { return QStringLiteral("quillory-page-not-there"); }
};

// A page program that cannot be started says so in place of each page, and
// the form keeps every word typed.
TEST_F(DeskWithoutPageProgramTest, SaysSoInPlaceOfThePageAndTheFormKeepsItsText) {
  Type(Memo("Memo1"), "Optik");
  Type(Edit("Edit1"), "Weber K.");
  Open({scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  const QString cannot = QStringLiteral(
      "This page could not be drawn: the page program cannot be started: No such file or "
      "directory.");
  for (const char* scan : {"scan 2.png", "Scan 3.djvu"}) {
    SCOPED_TRACE(scan);
    WaitForPage();
    EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 " + scan);
    EXPECT_EQ(Desk()->PageMessage(), cannot);
    EXPECT_TRUE(Desk()->PageProcesses().empty());
    EXPECT_EQ(Memo("Memo1")->toPlainText(), "Optik");
    EXPECT_EQ(Edit("Edit1")->text(), "Weber K.");
    KeyInItsWindow(Area(), Qt::Key_PageDown, Qt::ControlModifier);
  }
  EXPECT_TRUE(shown.empty());
}

// One file is one row, however it was reached; a name with a line break or
// a tab shows them as symbols, on one line.
TEST_F(DeskTest, AFileIsOneRowHoweverItIsReachedAndItsNameIsOnOneLine) {
  ASSERT_TRUE(QFile::link(scans.Path("scan 2.png"), scans.Path("link.png")));
  QDir(scans.folder.path()).mkdir("links");
  ASSERT_TRUE(QFile::link(scans.Path("scan 2.png"), scans.Path("links/scan.png")));
  Open({scans.Path("link.png"), scans.Path("scan 2.png"), scans.Path("links")});
  EXPECT_EQ(Items(), QStringList{"to name | scan 2.png | "});
  ASSERT_TRUE(QFile::copy(scans.Path("scan 4.jpg"), scans.Path("two\nlines\tand a tab.jpg")));
  Open({scans.Path("two\nlines\tand a tab.jpg")});
  EXPECT_EQ(Items().back(), "to name | two\u23CElines\u21E5and a tab.jpg | ");
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 two\u23CElines\u21E5and a tab.jpg");
  EXPECT_EQ(Cell(1, 1, Qt::ToolTipRole), "two\u23CElines\u21E5and a tab.jpg");
}

TEST_F(DeskTest, AFolderOpensItsScansInNaturalOrderOnceEach) {
  Open({scans.folder.path()});
  ASSERT_NE(Desk(), nullptr);
  EXPECT_TRUE(Desk()->isVisible());
  EXPECT_EQ(Items(), (QStringList{"to name | scan 1.tif | ", "to name | scan 2.png | ",
                                  "to name | Scan 3.djvu | ", "to name | scan 4.jpg | ",
                                  "to name | scan 10.pdf | "}));
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 1.tif");
  // Opened again, file by file or as the folder, nothing is added twice.
  Open({scans.Path("scan 2.png"), scans.folder.path()});
  EXPECT_EQ(List()->model()->rowCount(), 5);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DeskTest, ThePageInViewIsDrawnAndLeafedThrough) {
  Open({scans.Path("scan 10.pdf"), scans.Path("Scan 3.djvu")});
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
  Open({scans.Path("broken.djvu")});
  WaitForPage();
  EXPECT_FALSE(Desk()->PageMessage().isEmpty());
}

TEST_F(DeskTest, EachNamedScanLeadsToTheNextOnANewBookOfTheSameBatch) {
  Open({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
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
  EXPECT_EQ(Items(),
            (QStringList{"renamed | scan 1.tif | Weber K. Optik (de)(T)(600dpi).tif",
                         "renamed | scan 2.png | Weber K. Mechanik (de)(T)(600dpi).png",
                         "renamed | Scan 3.djvu | Weber K. Akustik (de)(T)(600dpi).djvu"}));
  EXPECT_EQ(form->findChild<QLabel*>("ScanCount")->text(), "3 of 3 named, 0 skipped, 0 failed");
  EXPECT_TRUE(QFile::exists(scans.Path("Weber K. Akustik (de)(T)(600dpi).djvu")));

  // The batch is remembered for the next run.
  EXPECT_EQ(QSettings().value("batch/language").toInt(), 2);
  EXPECT_EQ(QSettings().value("batch/dpi").toInt(), 6);
}

TEST_F(DeskTest, AScanIsSkippedAndARenamedOneRenamedBackUnlessReplaced) {
  Open({scans.Path("scan 1.tif"), scans.Path("scan 2.png"), scans.Path("Scan 3.djvu")});
  Get<QPushButton>("Skip")->click();
  EXPECT_EQ(Items().front(), "skipped | scan 1.tif | ");
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 2.png");

  answer = true;
  Type(Memo("Memo1"), "Optik");
  Click("Button1");
  ASSERT_TRUE(QFile::exists(scans.Path("Optik.png")));
  Choose(1);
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
  Choose(1);
  shown.clear();
  Get<QPushButton>("RenameBack")->click();
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: \"Optik.png\" was not renamed back: it has "
                                            "been renamed or replaced since!"});
  EXPECT_EQ(ReadBytes(scans.Path("Optik.png")), "another file");
  EXPECT_FALSE(QFile::exists(scans.Path("scan 2.png")));
}

TEST_F(DeskTest, CtrlOOpensTheFileDialogFromAnyField) {
  QStringList titles;
  // The modal dialog holds up the Key call below until it closes, so the timer is set first. It
  // fires inside the dialog's own event loop, notes the title and rejects the dialog; without that
  // the test would hang.
  QTimer::singleShot(0, [&titles] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      titles << dialog->windowTitle();
      dialog->reject();
    }
  });
  Key(Memo("Memo1"), Qt::Key_O, Qt::ControlModifier);
  // If no dialog came up the list is empty, and this comparison fails.
  EXPECT_EQ(titles, QStringList{"Open scans"});
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_TRUE(shown.empty());
}

}  // namespace

namespace {

TEST(PageCacheTest, KeepsAtMost64MiBAndLetsGoOfThePageUsedLongestAgo) {
  // Pages of 24 MiB each: two fit, a third lets go of one.
  const QImage page(2048, 3072, QImage::Format_RGB32);
  const auto key = [](int n) { return TPageKey{TFileId{1, 2, 3}, n, 2048}; };
  TPageCache cache;
  cache.Keep(key(0), page, 3);
  cache.Keep(key(1), page, 3);
  EXPECT_TRUE(cache.Find(key(0)).has_value());
  cache.Keep(key(2), page, 3);
  EXPECT_TRUE(cache.Holds(key(0)));
  EXPECT_FALSE(cache.Holds(key(1)));
  EXPECT_TRUE(cache.Holds(key(2)));
  EXPECT_LE(cache.Bytes(), TPageCache::kMostBytes);
  EXPECT_EQ(cache.Find(key(2))->pages, 3);
  // Another file, or another width, is another page.
  EXPECT_FALSE(cache.Holds(TPageKey{TFileId{1, 2, 4}, 0, 2048}));
  EXPECT_FALSE(cache.Holds(TPageKey{TFileId{1, 2, 3}, 0, 1024}));
  // A page larger than the whole cache is not kept, and drops nothing.
  cache.Keep(key(3), QImage(4096, 4500, QImage::Format_RGB32), 3);
  EXPECT_FALSE(cache.Holds(key(3)));
  EXPECT_TRUE(cache.Holds(key(0)));
}

}  // namespace
