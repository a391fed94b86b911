// The book proposed from a scan's first pages: read as the scan is
// attached, and the next one's ahead of it; the desk opens each scan at its
// title page; one key puts the book into the form, over nothing the user
// typed, as one step the undo key takes back.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRubberBand>
#include <QTemporaryDir>

#include "Desk.h"
#include "LayerPdf.h"
#include "PrintedBook.h"
#include "WaitUntil.h"
#include "WindowFixture.h"

namespace {

// How long a printed book's pages may take to be read by OCR.
constexpr int kReadingTime = 90000;

class ProposalTest : public WindowTest {
 protected:
  QString Path(const QString& name) const { return folder.filePath(name); }
  TDesk* Desk() const { return form->findChild<TDesk*>("Desk"); }

  // Prints a book of `kind` as the DjVu `name`; its truth.
  TBookTruth Print(const TBookKind& kind, const QString& name) {
    const TPrintedBook book = PrintedBook(kind);
    EXPECT_TRUE(WriteBookDjvu(book, Path(name)));
    return book.truth;
  }

  // A PDF of three pages with a layer of text: a cover, a title page, and
  // a page of text; no catalogue card gives its pages.
  void WriteLayerBook(const QString& name) {
    WriteLayerPdf(Path(name), {{{36, 300, "THEORY OF WIDGETS"}},
                               {{14, 150, "MARGARET J. SMITH"},
                                {28, 300, "THEORY OF WIDGETS"},
                                {12, 750, "Clarendon Press \u00b7 Oxford \u00b7 1995"}},
                               {{14, 100, "Preface"}}});
  }

  void WaitForBook() {
    ASSERT_WAIT_UNTIL(!Desk()->ReadingBook() && !Desk()->Drawing(), kReadingTime);
    ASSERT_NE(Desk()->Proposal(), nullptr);
    ASSERT_FALSE(Desk()->Proposal()->problem);
  }
  void Propose() { KeyInItsWindow(Memo("Memo1"), Qt::Key_P, Qt::ControlModifier); }
  void Undo(QWidget* field) { KeyInItsWindow(field, Qt::Key_Z, Qt::ControlModifier); }
  QString Note() const { return Desk()->findChild<QLabel*>("ProposalNote")->text(); }
  std::vector<QRubberBand*> Outlines() const {
    std::vector<QRubberBand*> visible;
    for (QRubberBand* band : Desk()->findChildren<QRubberBand*>("SourceOutline")) {
      if (band->isVisible()) {
        visible.push_back(band);
      }
    }
    return visible;
  }
  bool Unsure(const char* name) const { return Get<QWidget>(name)->property("unsure").toBool(); }

  QTemporaryDir folder;
};

TEST_F(ProposalTest, OpensAtTheTitlePageAndPutsTheBookInAsOneUndoStep) {
  const TBookTruth truth =
      Print({blRussian, true, 2, true, 300, false, 0, 0}, QStringLiteral("book.djvu"));
  Open({Path("book.djvu")});
  WaitForBook();
  EXPECT_EQ(Desk()->Page(), static_cast<int>(truth.titlePage));
  EXPECT_TRUE(Get<QPushButton>("TakeProposal")->isEnabled());
  Propose();
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blRussian);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Edit(("Edit" + std::to_string(i + 1)).c_str())->text().toStdString(),
              i < truth.authors.size() ? truth.authors[i] : "");
  }
  EXPECT_EQ(Memo("Memo1")->toPlainText().trimmed().toStdString(), truth.title);
  EXPECT_EQ(Edit("Edit5")->text().toStdString(), truth.publisher);
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), truth.year);
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), truth.pages);
  EXPECT_EQ(Combo("ComboBox3")->currentText(), "300");
  EXPECT_TRUE(Desk()->TextNote().contains("Ctrl+Z")) << Desk()->TextNote().toStdString();
  // Asked again, it has nothing to add, and the undo key is still its.
  Propose();
  EXPECT_EQ(Desk()->TextNote().toStdString(),
            "The form holds every field the scan's pages give already: nothing was changed.");
  // One undo, from any field, gives the form back as it was made.
  Undo(Spin("CSpinEdit2"));
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), -1);
  for (const char* name : {"Edit1", "Edit2", "Edit5"}) {
    EXPECT_EQ(Edit(name)->text(), "") << name;
  }
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 0);
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 0);
  EXPECT_EQ(Combo("ComboBox3")->currentIndex(), 0);
  // Once the form has changed, the undo key is the field's own again.
  Propose();
  ASSERT_EQ(Edit("Edit1")->text().toStdString(), truth.authors.at(0));
  Type(Edit("Edit5"), "я");
  Undo(Edit("Edit5"));
  EXPECT_EQ(Edit("Edit5")->text().toStdString(), truth.publisher);
  EXPECT_EQ(Edit("Edit1")->text().toStdString(), truth.authors.at(0));
}

TEST_F(ProposalTest, KeepsWhatTheUserTyped) {
  const TBookTruth truth =
      Print({blRussian, false, 1, true, 300, false, 0, 1}, QStringLiteral("book.djvu"));
  Open({Path("book.djvu")});
  ChooseLanguage(blRussian);
  Type(Memo("Memo1"), "Своё заглавие");
  SetSpin("CSpinEdit1", "2001");
  WaitForBook();
  Propose();
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Своё заглавие");
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 2001);
  EXPECT_EQ(Edit("Edit1")->text().toStdString(), truth.authors.at(0));
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), truth.pages);
  Undo(Edit("Edit1"));
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Своё заглавие");
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 2001);
  EXPECT_EQ(Edit("Edit1")->text(), "");
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 0);
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blRussian);
}

TEST_F(ProposalTest, TheNextScansBookIsReadAheadAndOpensAtItsTitlePage) {
  Print({blRussian, false, 1, true, 300, false, 0, 0}, QStringLiteral("1.djvu"));
  const TBookTruth second =
      Print({blEnglish, true, 3, false, 300, true, 0, 1}, QStringLiteral("2.djvu"));
  Open({Path("1.djvu"), Path("2.djvu")});
  WaitForBook();
  ASSERT_WAIT_UNTIL(!Desk()->ReadingNextBook(), kReadingTime);
  Propose();
  answer = true;
  Click("Button1");
  ASSERT_EQ(QFileInfo(QString::fromStdString(form->findChild<TNamingSession*>()->Attached()->path))
                .fileName(),
            "2.djvu");
  // Nothing to wait for: the book is there, and its title page is the
  // page in view.
  ASSERT_NE(Desk()->Proposal(), nullptr);
  EXPECT_FALSE(Desk()->Proposal()->problem);
  EXPECT_EQ(Desk()->Page(), static_cast<int>(second.titlePage));
  Propose();
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), blEnglish);
  EXPECT_EQ(Memo("Memo1")->toPlainText().trimmed().toStdString(), second.title);
}

TEST_F(ProposalTest, AFieldFocusedShowsItsSourceAndTheUnsureAreMarked) {
  WriteLayerBook(QStringLiteral("layer.pdf"));
  Open({Path("layer.pdf")});
  WaitForBook();
  EXPECT_EQ(Desk()->Page(), 1);
  Propose();
  EXPECT_EQ(Memo("Memo1")->toPlainText().trimmed(), "Theory of Widgets");
  EXPECT_EQ(Edit("Edit1")->text(), "Smith M.J.");
  // No page gives the count of pages.
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 0);
  EXPECT_TRUE(Unsure("CSpinEdit2"));
  EXPECT_FALSE(Unsure("Memo1"));
  KeyInItsWindow(Memo("Memo1"), Qt::Key_End);
  ASSERT_WAIT_UNTIL(!Outlines().empty(), 10000);
  EXPECT_EQ(Outlines().size(), 1U);
  EXPECT_EQ(Note().toStdString(), "Title: read from the title page, page 2; another page agrees.");
  KeyInItsWindow(Spin("CSpinEdit2"), Qt::Key_End);
  ASSERT_WAIT_UNTIL(Outlines().empty(), 10000);
  EXPECT_EQ(Note().toStdString(), "Pages: no page read gives it.");
  // A count typed is the user's: the mark goes.
  Type(Spin("CSpinEdit2"), "312");
  EXPECT_FALSE(Unsure("CSpinEdit2"));
}

// What the fields' rules leave out of the book is said once.
TEST_F(ProposalTest, WhatTheRulesLeaveOutIsSaidOnce) {
  WriteLayerPdf(Path("latin.pdf"), {{{14, 150, "А. Н. КОЛМОГОРОВ"},
                                     {28, 300, "ТЕОРИЯ ФУНКЦИЙ W"},
                                     {12, 750, "МОСКВА «НАУКА» 1982"}}});
  Open({Path("latin.pdf")});
  WaitForBook();
  shown.clear();
  Propose();
  EXPECT_EQ(Memo("Memo1")->toPlainText().trimmed(), "Теория функций");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_TRUE(shown[0].starts_with("Warning: Left out of the text taken from the page:"))
      << shown[0];
}

// A scan whose pages hold no text proposes nothing: the desk says so, and
// the key leaves the form as it was.
TEST_F(ProposalTest, AScanWithNoTextProposesNothing) {
  QImage blank(850, 1100, QImage::Format_RGB32);
  blank.fill(Qt::white);
  ASSERT_TRUE(blank.save(Path("blank.png"), "PNG"));
  Open({Path("blank.png")});
  ASSERT_WAIT_UNTIL(!Desk()->ReadingBook(), kReadingTime);
  ASSERT_NE(Desk()->Proposal(), nullptr);
  ASSERT_TRUE(Desk()->Proposal()->problem);
  EXPECT_EQ(Note(), "The first pages hold no text.");
  EXPECT_FALSE(Get<QPushButton>("TakeProposal")->isEnabled());
  Type(Memo("Memo1"), "Theory");
  Propose();
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Theory");
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), -1);
  EXPECT_EQ(Desk()->TextNote(), "The first pages hold no text.");
}

}  // namespace
