// The desk's pages drawn by the page program, in its process and sandbox:
// every kind of scan draws; what a hostile scan would make a decoder do is
// refused or ends the page program; a crash, a hang or a huge page says why
// on the desk, the next scan draws, and the form keeps every word typed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <map>
#include <optional>

#include "Desk.h"
#include "ScanFolder.h"
#include "WindowFixture.h"

namespace {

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
    QTRY_VERIFY_WITH_TIMEOUT(
        !Desk()->Drawing() && (!Page().isNull() || !Desk()->PageMessage().isEmpty()),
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
  QTest::qWait(200);
  const std::optional<pid_t> hung = Desk()->PageProcess();
  ASSERT_TRUE(hung);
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
  usleep(100000);
  OpenAndWait(FreshCopy("scan 2.png"));
  EXPECT_EQ(PageMessage(), "");
  EXPECT_FALSE(Page().isNull());
  const std::optional<pid_t> second = Desk()->PageProcess();
  ASSERT_TRUE(second);
  EXPECT_NE(second, killed);
  ASSERT_EQ(kill(*second, SIGKILL), 0);
  QTest::qWait(200);
  EXPECT_EQ(PageMessage(), "");
  OpenAndWait(FreshCopy("scan 2.png"));
  EXPECT_EQ(PageMessage(), "");
  EXPECT_FALSE(Page().isNull());
}

TEST_F(PageProcessTest, ClosingTheWindowWhileAPageIsDrawnEndsThePageProgram) {
  Open({Probe("hang")});
  QTest::qWait(200);
  const std::optional<pid_t> drawing = Desk()->PageProcess();
  ASSERT_TRUE(drawing);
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
