// The desk's pages drawn by the page program, in its process and sandbox:
// every kind of scan draws; what a hostile scan would make a decoder do is
// refused or ends the page program; a crash, a hang or a huge page says why
// on the desk, the next scan draws, and the form keeps every word typed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <map>
#include <optional>

#include "Desk.h"
#include "PageClient.h"
#include "PageProgram.h"
#include "ReadOnlyScan.h"
#include "ScanFolder.h"
#include "WaitUntil.h"
#include "WindowFixture.h"

namespace {

// Writes a PDF of `pages` pages, each saying which it is.
void WriteLongPdf(const QString& path, int pages) {
  QPdfWriter pdf(path);
  pdf.setResolution(72);
  QPainter painter(&pdf);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) {
      pdf.newPage();
    }
    painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
  }
}

// Waits until the window's child `pid` has ended, leaving it for the window
// to reap, without running the window's event loop: the window has not yet
// seen it end.
void WaitUntilEnded(pid_t pid) {
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
}

class PageProcessTest : public WindowTest {
 protected:
  // The page program with the tests' requests built in.
  QString PageProgramName() const override { return QStringLiteral("quillory-page-testing"); }

  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }
  std::string PageMessage() const { return Desk()->PageMessage().toStdString(); }
  QPixmap Page() const { return form->findChild<QLabel*>("PageView")->pixmap(); }

  // Opens `path` on the desk and waits until its page, or why there is
  // none, is shown.
  void OpenAndWait(const QString& path, int seconds = 15) {
    Open({path});
    WaitForPage(seconds);
  }

  // Waits until the page asked for last, or why there is none, is shown.
  void WaitForPage(int seconds = 15) {
    ASSERT_WAIT_UNTIL(!Desk()->Drawing() && (!Page().isNull() || !Desk()->PageMessage().isEmpty()),
                      seconds * 1000);
  }

  // A copy of the scan `name`, under a name not yet open.
  QString FreshCopy(const char* name) {
    const QString copy = scans.Path(QStringLiteral("copy %1 of %2").arg(++copies).arg(name));
    EXPECT_TRUE(QFile::copy(scans.Path(name), copy));
    return copy;
  }

  QString Probe(const char* request) {
    const QString path = scans.Path(QStringLiteral("probe %1.png").arg(request));
    WriteBytes(path, QByteArray("QUILLORY-TEST ") + request + "\n");
    return path;
  }

  // Text in every field of the form, and what the form then holds.
  void FillTheForm() {
    Type(Edit("Edit1"), "Smith J.K.");
    Type(Edit("Edit2"), "Brown A.");
    Type(Edit("Edit3"), "Green B.");
    Type(Edit("Edit4"), "White C.");
    Type(Memo("Memo1"), "Theory of Widgets");
    Type(Edit("Edit5"), "Acme Press");
    Type(Edit("Edit10"), "Wdg");
    SetSpin("CSpinEdit1", "1987");
    SetSpin("CSpinEdit2", "312");
    SetSpin("CSpinEdit3", "2");
    Get<QCheckBox>("CheckBox2")->setChecked(true);
  }
  std::map<std::string, QString> FormContents() const {
    std::map<std::string, QString> contents;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit10"}) {
      contents[name] = Edit(name)->text();
    }
    contents["Memo1"] = Memo("Memo1")->toPlainText();
    for (const char* name : {"CSpinEdit1", "CSpinEdit2", "CSpinEdit3"}) {
      contents[name] = Spin(name)->text();
    }
    contents["CheckBox2"] = Get<QCheckBox>("CheckBox2")->isChecked() ? "ticked" : "";
    return contents;
  }

  ScanFolder scans;
  int copies = 0;
};

TEST_F(PageProcessTest, EveryPageOfEveryKindIsDrawnInTheSandbox) {
  const struct {
    const char* name;
    int pages;
  } cases[] = {{"scan 10.pdf", 2},
               {"Scan 3.djvu", 1},
               {"scan 1.tif", 2},
               {"scan 4.jpg", 1},
               {"scan 2.png", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAndWait(scans.Path(c.name));
    for (int page = 0; page < c.pages; ++page) {
      if (page > 0) {
        KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_PageDown);
        WaitForPage();
      }
      EXPECT_EQ(Desk()->Page(), page);
      EXPECT_EQ(Desk()->Pages(), c.pages);
      EXPECT_EQ(PageMessage(), "");
      EXPECT_GT(Page().width(), 32);
    }
  }
  // A PDF that names a font it does not hold still shows its text.
  WriteBytes(scans.Path("standard font.pdf"), PdfInAFontItDoesNotHold());
  OpenAndWait(scans.Path("standard font.pdf"));
  const QImage page = Page().toImage();
  int dark = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 100);
  // One page program drew them all.
  EXPECT_TRUE(Desk()->PageProcess().has_value());
  EXPECT_TRUE(shown.empty());
}

// The page programs that draw a scan, read its text and tell its facts
// hold the same open file: each reads it at places of its own. The last
// page of a long PDF, asked for as soon as the first is in view, while the
// first page's facts are read, is drawn every time.
TEST_F(PageProcessTest, TheLastPageOfALongPdfAskedAtOnceIsDrawnEveryTime) {
  constexpr int kPages = 120;
  WriteLongPdf(scans.Path("long.pdf"), kPages);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Open({FreshCopy("long.pdf")});
    ASSERT_WAIT_UNTIL(!Page().isNull() && Desk()->Page() == 0, 15000);
    KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_End);
    ASSERT_WAIT_UNTIL(Desk()->Page() == kPages - 1 && !Desk()->Drawing(), 15000);
    EXPECT_EQ(PageMessage(), "");
    EXPECT_EQ(Desk()->Pages(), kPages);
    EXPECT_FALSE(Page().isNull());
  }
}

// The same, asked of the three page programs at once, page after page,
// far apart in the file.
TEST_F(PageProcessTest, ThreePageProgramsOnOneOpenFileReadEachPageRight) {
  constexpr int kPages = 120;
  WriteLongPdf(scans.Path("long.pdf"), kPages);
  auto opened = OpenScanForReading(scans.Path("long.pdf").toStdString());
  ASSERT_TRUE(std::holds_alternative<TUniqueFd>(opened));
  const TOpenScan scan{std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened))), 1,
                       TScanKind::Pdf};
  TPageClient drawer(PageProgram(), TPageClient::TWork::Draw);
  TPageClient reader(PageProgram(), TPageClient::TWork::ReadText);
  TPageClient teller(PageProgram(), TPageClient::TWork::ReadInfo);
  QSignalSpy drawn(&drawer, &TPageClient::Drawn);
  QSignalSpy read(&reader, &TPageClient::TextRead);
  QSignalSpy told(&teller, &TPageClient::InfoRead);
  int failures = 0;
  for (TPageClient* client : {&drawer, &reader, &teller}) {
    QObject::connect(client, &TPageClient::Failed, [&failures] { ++failures; });
  }
  const TPageArea line{0, 0, kWholePage, kWholePage / 4};
  for (const int page : {kPages - 1, 0, 60, kPages - 2, 1, 90, 30, kPages - 1}) {
    SCOPED_TRACE(page);
    drawer.Ask(scan, page, 400);
    reader.Ask(scan, page, 0, line);
    teller.Ask(scan, page, 0);
    ASSERT_WAIT_UNTIL(failures > 0 || (drawn.size() == 1 && read.size() == 1 && told.size() == 1),
                      15000);
    ASSERT_EQ(failures, 0);
    EXPECT_EQ(read.takeFirst().at(0).toString(), QStringLiteral("Page %1").arg(page + 1));
    EXPECT_EQ(drawn.takeFirst().at(1).toInt(), kPages);
    told.clear();
  }
}

// A DjVu book kept as an index with its pages in files beside it, as
// djvmcvt -i keeps it: each page is drawn, in the sandbox, from the page
// files the window opens beside the index, as ddjvu draws it; a page whose
// file is gone says which.
TEST_F(PageProcessTest, AnIndirectDjvuIsDrawnFromItsPageFilesAsDdjvuDrawsIt) {
  QStringList pages;
  for (int page = 1; page <= 3; ++page) {
    const QString ppm = scans.Path("page.ppm");
    TitlePage(QSize(850, 1100), QStringLiteral("Page %1").arg(page)).save(ppm, "PPM");
    pages << scans.Path(QStringLiteral("page%1.djvu").arg(page));
    RunTool("c44", {ppm, pages.back()}, "djvulibre-bin");
  }
  RunTool("djvm", QStringList{"-c", scans.Path("bundled.djvu")} + pages, "djvulibre-bin");
  const QString book = scans.Path("book");
  QDir().mkpath(book);
  RunTool("djvmcvt", {"-i", scans.Path("bundled.djvu"), book, "index.djvu"}, "djvulibre-bin");
  const QString index = book + "/index.djvu";
  const auto open = [&] {
    auto opened = OpenScanForReading(index.toStdString());
    EXPECT_TRUE(std::holds_alternative<TUniqueFd>(opened));
    return TOpenScan{std::make_shared<TUniqueFd>(std::get<TUniqueFd>(std::move(opened))), 1,
                     TScanKind::DjVu,
                     std::make_shared<const TUniqueFd>(OpenFolderOf(index.toStdString()))};
  };
  const TOpenScan scan = open();
  TPageClient drawer(PageProgram(), TPageClient::TWork::Draw);
  QSignalSpy drawn(&drawer, &TPageClient::Drawn);
  QSignalSpy failed(&drawer, &TPageClient::Failed);
  constexpr int kWidth = 425;
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    drawer.Ask(scan, page, kWidth);
    ASSERT_WAIT_UNTIL(!drawn.isEmpty() || !failed.isEmpty(), 15000);
    ASSERT_TRUE(failed.isEmpty());
    const QImage ours = drawn.takeFirst().at(0).value<QImage>();
    EXPECT_EQ(ours.width(), kWidth);
    // A box one pixel taller than the page lets ddjvu keep the width.
    const QString theirs = scans.Path(QStringLiteral("ddjvu %1.ppm").arg(page));
    RunTool("ddjvu",
            {"-format=ppm", QStringLiteral("-page=%1").arg(page + 1),
             QStringLiteral("-size=%1x%2").arg(kWidth).arg(ours.height() + 1), index, theirs},
            "djvulibre-bin");
    EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB888),
              QImage(theirs).convertToFormat(QImage::Format_RGB888));
  }
  // The window opens the page files: a page program never reaches them.
  ASSERT_TRUE(QFile::remove(book + "/" + QFileInfo(pages[2]).fileName()));
  TPageClient fresh(PageProgram(), TPageClient::TWork::Draw);
  QSignalSpy missing(&fresh, &TPageClient::Failed);
  fresh.Ask(open(), 2, kWidth);
  ASSERT_TRUE(missing.wait(15000));
  const auto problem = missing.takeFirst().at(0).value<TPageProblem>();
  EXPECT_EQ(problem.kind, TPageProblemKind::PageFileMissing);
  EXPECT_EQ(problem.name, "page3.djvu");
  // On the desk, the message names it.
  OpenAndWait(index);
  KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_End);
  ASSERT_WAIT_UNTIL(Desk()->Page() == 2 && !Desk()->PageMessage().isEmpty(), 15000);
  EXPECT_NE(PageMessage().find("page3.djvu"), std::string::npos) << PageMessage();
  EXPECT_EQ(Desk()->Pages(), 3);
}

TEST_F(PageProcessTest, ThePageProgramHoldsTheScanAndItsSocketAndNothingElseOfTheWindows) {
  OpenAndWait(scans.Path("scan 2.png"));
  ASSERT_EQ(PageMessage(), "");
  const std::optional<pid_t> pid = Desk()->PageProcess();
  ASSERT_TRUE(pid);
  const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(*pid));
  std::map<QString, QString> held;
  for (const QFileInfo& entry : descriptors.entryInfoList(QDir::Files | QDir::System)) {
    held[entry.fileName()] = entry.symLinkTarget();
  }
  EXPECT_EQ(held["0"], "/dev/null");
  EXPECT_EQ(held["1"], "/dev/null");
  EXPECT_TRUE(held["3"].contains("socket:")) << held["3"].toStdString();
  // Beyond those: the scan, and while a page is drawn again, the scan as
  // sent once more and the memory of the page, and the wake-ups of the
  // threads it scales a page on; nothing of the window's.
  const QString scan = QFileInfo(scans.Path("scan 2.png")).canonicalFilePath();
  int scansHeld = 0;
  for (const auto& [fd, target] : held) {
    if (fd.toInt() > 3) {
      EXPECT_TRUE(target == scan || target.startsWith("/memfd:quillory-page") ||
                  target.endsWith("anon_inode:[eventfd]"))
          << fd.toStdString() << " is " << target.toStdString();
      scansHeld += target == scan ? 1 : 0;
    }
  }
  EXPECT_GE(scansHeld, 1);
}

TEST_F(PageProcessTest, WhatAScanMakesTheDecoderDoIsStoppedAndTheFormKeepsItsText) {
  FillTheForm();
  const auto typed = FormContents();
  const QString drawing = QStringLiteral("This page could not be drawn: ");
  const struct {
    const char* name;
    QString path;
    QString message;
  } cases[] = {
      {"open /etc/passwd", Probe("open-file"),
       drawing + "the sandbox refused what the page program asked for."},
      {"connect to 127.0.0.1", Probe("connect"),
       drawing + "the page program tried what its sandbox forbids, and was stopped."},
      {"start a program", Probe("run"),
       drawing + "the page program tried what its sandbox forbids, and was stopped."},
      {"abort", Probe("abort"), drawing + "the page program crashed (signal 6)."},
      {"never finish", Probe("hang"), drawing + "it took longer than 10 seconds."},
      {"answer with noise", Probe("garbage"),
       drawing + "the page program's answer was not understood."},
      {"answer with unsealed memory", Probe("unsealed"),
       drawing + "the page program's answer was not understood."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAndWait(c.path, 30);
    EXPECT_EQ(PageMessage(), c.message.toStdString());
    EXPECT_TRUE(Page().isNull());
    // The next scan draws, from a fresh page program where the last one
    // ended.
    OpenAndWait(FreshCopy("Scan 3.djvu"));
    EXPECT_EQ(PageMessage(), "");
    EXPECT_FALSE(Page().isNull());
    EXPECT_EQ(FormContents(), typed);
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(PageProcessTest, AHugeOrDamagedScanSaysWhyAndTheNextDraws) {
  FillTheForm();
  const auto typed = FormContents();
  QByteArray random(65536, '\0');
  for (int i = 0; i < random.size(); ++i) {
    random[i] = static_cast<char>((i * 7919 + 13) % 251);
  }
  const QString tooLarge =
      QStringLiteral("This page is too large to show (100000 × 100000 pixels).");
  const QString damaged = QStringLiteral(
      "This file cannot be read as a scan: it is damaged, or not what its name says.");
  const struct {
    const char* name;
    QByteArray bytes;
    QString message;
  } cases[] = {
      {"huge.png", PngHeaderOfSide(100000), tooLarge},
      {"huge.tif", TiffHeaderOfSide(100000), tooLarge},
      {"random.djvu", random, damaged},
      {"random.pdf", random, damaged},
      {"empty.pdf", "", "The file is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(scans.Path(c.name), c.bytes);
    OpenAndWait(scans.Path(c.name));
    EXPECT_EQ(PageMessage(), c.message.toStdString());
    EXPECT_EQ(ReadBytes(scans.Path(c.name)), c.bytes);
    OpenAndWait(FreshCopy("scan 2.png"));
    EXPECT_EQ(PageMessage(), "");
    EXPECT_EQ(FormContents(), typed);
  }
}

TEST_F(PageProcessTest, APageNoLongerWantedThatNeverEndsGivesWayToTheNext) {
  // The page program is left drawing a page that never ends, and the next
  // scan is chosen at once: the hung program is ended and a fresh one
  // draws it.
  Open({Probe("hang"), scans.Path("scan 2.png")});
  ASSERT_WAIT_UNTIL(Desk()->PageProcess(), 10000);
  const std::optional<pid_t> hung = Desk()->PageProcess();
  // Before the first page has come, there is no other page to go to.
  KeyInItsWindow(form->findChild<QWidget*>("PageArea"), Qt::Key_PageDown);
  EXPECT_EQ(Desk()->Page(), 0);
  KeyInItsWindow(Memo("Memo1"), Qt::Key_PageDown, Qt::ControlModifier);
  WaitForPage(5);
  EXPECT_EQ(PageMessage(), "");
  EXPECT_FALSE(Page().isNull());
  EXPECT_NE(Desk()->PageProcess(), hung);
}

TEST_F(PageProcessTest, APageProgramKilledWhileIdleIsStartedAfreshForTheNextPage) {
  OpenAndWait(scans.Path("scan 2.png"));
  const std::optional<pid_t> killed = Desk()->PageProcess();
  ASSERT_TRUE(killed);
  // Killed between two pages, before the window has seen it end, and once
  // it has: the next page is drawn either way, and nothing is said.
  ASSERT_EQ(kill(*killed, SIGKILL), 0);
  WaitUntilEnded(*killed);
  OpenAndWait(FreshCopy("scan 2.png"));
  EXPECT_EQ(PageMessage(), "");
  EXPECT_FALSE(Page().isNull());
  const std::optional<pid_t> second = Desk()->PageProcess();
  ASSERT_TRUE(second);
  EXPECT_NE(second, killed);
  ASSERT_EQ(kill(*second, SIGKILL), 0);
  ASSERT_WAIT_UNTIL(Desk()->PageProcess() != second, 10000);
  EXPECT_EQ(PageMessage(), "");
  OpenAndWait(FreshCopy("scan 2.png"));
  EXPECT_EQ(PageMessage(), "");
  EXPECT_FALSE(Page().isNull());
}

TEST_F(PageProcessTest, ClosingTheWindowWhileAPageIsDrawnEndsThePageProgram) {
  Open({Probe("hang")});
  ASSERT_WAIT_UNTIL(Desk()->PageProcess(), 10000);
  const std::optional<pid_t> drawing = Desk()->PageProcess();
  ASSERT_EQ(kill(*drawing, 0), 0);
  // A window that waited for the page would never come back from this.
  form.reset();
  // The page program is ended and reaped.
  QDeadlineTimer limit(10000);
  while (kill(*drawing, 0) == 0 && !limit.hasExpired()) {
    QTest::qWait(10);
  }
  EXPECT_NE(kill(*drawing, 0), 0);
}

}  // namespace
