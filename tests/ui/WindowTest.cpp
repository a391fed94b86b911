/*
 * Drives the main window with synthetic keys, clicks, input method text and drops, then compares
 * the fields, the composed name, the recorded messages and the files on disk. The fixture gives
 * its tests a new form with cleared settings, and its callbacks append to `shown`, so a test with
 * several phases clears that list between them. A derived fixture adds a temporary folder with an
 * attached scan, where `answer` decides whether a rename goes ahead. The tests at the end do
 * without the fixture and call the start-up, error-reporting and message box functions directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "Application.h"
#include "CSpinEdit.h"
#include "ComposeName.h"
#include "FieldBound.h"
#include "MemoAccess.h"
#include "MessageBoxes.h"
#include "Unit.h"
#include "WaitUntil.h"
#include "WindowFixture.h"

namespace {

TEST_F(WindowTest, StartsInTheLayoutState) {
  EXPECT_EQ(form->windowTitle(), kCaption);
  EXPECT_EQ(form->size(), QSize(380, 288));
  // Equal minimum and maximum sizes mean the window cannot be resized, which is what lets the
  // geometries below be compared to the pixel.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

  // One expected control. `kind` is a class name for QObject::inherits, so a subclass passes too,
  // and `geometry` is x, y, width and height within the parent.
  struct TPlace {
    const char* name;
    const char* kind;
    QRect geometry;
    bool visible;
  };
  // Edit6 to Edit9 lie over the right part of Edit1 to Edit4: Edit1 covers x from 88 to 376 and
  // Edit6 from 237 to 376. That works because the second column starts hidden, and the first is
  // narrowed when it appears.
  const TPlace places[] = {
      {"ComboBox1", "QComboBox", {6, 4, 74, 22}, true},
      {"CheckBox3", "QCheckBox", {96, 2, 51, 17}, true},
      {"CheckBox1", "QCheckBox", {154, 2, 79, 17}, true},
      {"CheckBox2", "QCheckBox", {242, 2, 49, 17}, true},
      {"CheckBox4", "QCheckBox", {299, 2, 81, 17}, true},
      {"ComboBox2", "QComboBox", {6, 32, 74, 22}, true},
      {"Edit1", "QLineEdit", {88, 32, 289, 22}, true},
      {"Edit2", "QLineEdit", {88, 56, 289, 22}, true},
      {"Edit3", "QLineEdit", {88, 80, 289, 22}, true},
      {"Edit4", "QLineEdit", {88, 104, 289, 22}, true},
      {"CheckBox5", "QCheckBox", {272, 127, 83, 15}, true},
      {"CSpinEdit1", "TCSpinEdit", {33, 128, 50, 23}, true},
      {"CSpinEdit2", "TCSpinEdit", {33, 153, 50, 23}, true},
      {"Memo1", "QPlainTextEdit", {88, 143, 289, 57}, true},
      {"Edit5", "QLineEdit", {88, 203, 161, 22}, true},
      {"CSpinEdit3", "TCSpinEdit", {252, 203, 37, 23}, true},
      {"Edit10", "QLineEdit", {328, 203, 49, 22}, true},
      {"Button1", "QPushButton", {6, 232, 73, 21}, true},
      {"Memo2", "QPlainTextEdit", {88, 228, 289, 57}, true},
      {"Edit6", "QLineEdit", {237, 32, 140, 22}, false},
      {"Edit7", "QLineEdit", {237, 56, 140, 22}, false},
      {"Edit8", "QLineEdit", {237, 80, 140, 22}, false},
      {"Edit9", "QLineEdit", {237, 104, 140, 22}, false},
      {"ComboBox3", "QComboBox", {33, 178, 50, 22}, true},
      {"Label12", "QLabel", {237, 18, 66, 14}, false},
      {"Label1", "QLabel", {32, 60, 49, 14}, true},
      {"Label5", "QLabel", {89, 128, 60, 14}, true},
      {"Label14", "QLabel", {297, 213, 27, 12}, true},
      {"Label10", "QLabel", {14, 266, 36, 14}, true},
  };
  for (const TPlace& place : places) {
    QWidget* widget = Get<QWidget>(place.name);
    // Get reports a missing widget but still returns null, so the test has to stop here before the
    // pointer is used.
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->inherits(place.kind)) << place.name;
    EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    EXPECT_EQ(widget->isVisible(), place.visible) << place.name;
  }

  QWidget* focus = QApplication::focusWidget();
  // An editable combo box may hand the focus to the line edit inside it, so the box itself or a
  // descendant of it counts.
  EXPECT_TRUE(focus == Combo("ComboBox1") || Combo("ComboBox1")->isAncestorOf(focus));
  // At the start the box shows "English" with no item chosen. Index -1 therefore goes together
  // with a visible text here, unlike after a reset, which leaves ComboBox2 and ComboBox3 at index
  // 0.
  EXPECT_EQ(Combo("ComboBox1")->currentIndex(), -1);
  EXPECT_EQ(Combo("ComboBox1")->currentText(), "English");
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), -1);
  EXPECT_EQ(Combo("ComboBox2")->currentText(), "Author");
  EXPECT_EQ(Combo("ComboBox3")->currentIndex(), -1);
  EXPECT_EQ(Combo("ComboBox3")->count(), 9);
  EXPECT_FALSE(Combo("ComboBox3")->isEditable());
  EXPECT_EQ(Spin("CSpinEdit1")->text(), "0");
  EXPECT_EQ(Spin("CSpinEdit2")->text(), "0");
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "1");
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_EQ(Caption("Label11"), "0");
  EXPECT_EQ(Get<QPushButton>("Button1")->text(), "Generate");
  EXPECT_FALSE(Get<QPushButton>("Button1")->isDefault());
  EXPECT_FALSE(Get<QPushButton>("Button1")->autoDefault());

  const std::map<QString, QString> hints = {
      {"ComboBox1", "Language"}, {"CSpinEdit1", "Publication date"},
      {"CSpinEdit2", "Pages"},   {"CSpinEdit3", "Edition"},
      {"Edit5", "Publisher"},    {"Edit10", "Example: MCat"},
      {"ComboBox3", "dpi"}};
  // Direct children alone are looked at, which leaves out the line edits and viewports inside
  // compound controls. A widget without an entry in `hints` must have an empty tool tip, so a new
  // hint needs a new entry.
  for (QWidget* widget : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto hint = hints.find(widget->objectName());
    EXPECT_EQ(widget->toolTip(), hint == hints.end() ? QString() : hint->second)
        << widget->objectName().toStdString();
  }
}

TEST_F(WindowTest, BoxesOfferTheirChoices) {
  const auto items = [](QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
      texts << box->itemText(i);
    }
    return texts;
  };
  // The order matters beyond this test, since others choose by position: 1 is Russian, 2 German
  // and 7 Ukrainian.
  EXPECT_EQ(items(Combo("ComboBox1")), QStringList({"English", "Russian", "German", "French",
                                                    "Latin", "Spanish", "Polish", "Ukrainian"}));
  EXPECT_EQ(items(Combo("ComboBox2")), QStringList({"Author", "Editor"}));
  // The empty first item stands for no resolution. Counting from it, index 6 is "600", which a
  // later test relies on.
  EXPECT_EQ(items(Combo("ComboBox3")),
            QStringList({"", "100", "150", "200", "300", "400", "600", "800", "1200"}));
}

TEST_F(WindowTest, EditableBoxesCompleteATypedBeginning) {
  QComboBox* language = Combo("ComboBox1");
  // With the old text selected, the first typed letter replaces "English" instead of being added
  // to it.
  language->lineEdit()->selectAll();
  // Two letters are enough: "ru" is completed to "Russian", taking the item's own capital, and
  // choosing item 1 opens the transcription column.
  Type(language, "ru");
  EXPECT_EQ(language->currentIndex(), 1);
  EXPECT_EQ(language->currentText(), "Russian");
  EXPECT_TRUE(Edit("Edit6")->isVisible());
  Key(language, Qt::Key_Backspace);  // takes the completed tail away
  // The completed tail "ssian" was selected, so one Backspace removes it whole and leaves "Ru".
  // That matches no item in full, so the index falls back to -1 and the column closes again.
  EXPECT_EQ(language->currentText(), "Ru");
  EXPECT_EQ(language->currentIndex(), -1);
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  // Leaving the box selects nothing, so the form is not reset.
  Type(Edit("Edit1"), "Smith");
  EXPECT_EQ(language->currentIndex(), -1);
  EXPECT_EQ(Edit("Edit1")->text(), "Smith");
}

TEST_F(WindowTest, TabFollowsTheLayoutOrderAndSkipsHiddenFields) {
  // Presses Tab `steps` times and returns the names of the controls reached, joined by blanks. It
  // starts from whatever has the focus, so the caller decides where the walk begins.
  const auto tabOrder = [this](int steps) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
      // The focus may sit in a part of a compound control, so the walk climbs to the form's direct
      // child, which carries the name. From the line edit inside ComboBox1 it goes one step up.
      // The focus has to stay within the form, because the climb ends only there.
      while (focus->parentWidget() != form.get()) {
        focus = focus->parentWidget();
      }
      names << focus->objectName();
    }
    return names.join(' ');
  };
  // Twenty steps are one full round: nineteen other controls, then ComboBox1 again, where the
  // focus was at the start. Both memos are passed, so Tab leaves them instead of typing a tab.
  EXPECT_EQ(tabOrder(20),
            "CheckBox3 CheckBox1 CheckBox2 CheckBox4 ComboBox2 Edit1 Edit2 Edit3 Edit4 CheckBox5 "
            "CSpinEdit1 CSpinEdit2 Memo1 Edit5 CSpinEdit3 Edit10 Button1 Memo2 ComboBox3 "
            "ComboBox1");
  ChooseLanguage(1);
  Memo("Memo2")->setFocus();
  // Starting from Memo2, the four transcription fields come between it and ComboBox3. They are
  // missing from the round above because they were hidden then.
  EXPECT_EQ(tabOrder(6), "Edit6 Edit7 Edit8 Edit9 ComboBox3 ComboBox1");
}

TEST_F(WindowTest, WorkedExamplesTypedThroughTheFields) {
  Type(Edit("Edit1"), "Smith J. K.");
  Type(Edit("Edit2"), "Brown A.");
  Memo("Memo1")->selectAll();
  Type(Memo("Memo1"), "Theory of Widgets.");
  SetSpin("CSpinEdit1", "1987");
  SetSpin("CSpinEdit2", "312");
  // This box is not editable, so a typed "6" looks up the first item beginning with it, "600".
  Type(Combo("ComboBox3"), "6");
  Type(Edit("Edit5"), "Acme Press");
  SetSpin("CSpinEdit3", "2");
  Type(Edit("Edit10"), "Wdg");
  Click("CheckBox2");
  Click("Button1");
  // The blank between the initials goes, and so does the title's closing full stop. Edition,
  // publisher and year share one pair of brackets, and the extra text is set between underscores
  // at the end.
  const QString first =
      "Smith J.K., Brown A. Theory of Widgets (2ed., Acme Press, 1987)(T)(600dpi)(312s)_Wdg_";
  EXPECT_EQ(Result(), first);
  EXPECT_EQ(Caption("Label11"), QString::number(first.size()));
  EXPECT_TRUE(shown.empty());

  // Changing the language resets the form, so the second example starts from empty fields. Its
  // result accordingly has no year, page count, resolution or (T) left from the first.
  ChooseLanguage(1);
  Combo("ComboBox2")->lineEdit()->selectAll();
  // "e" is completed to "Editor", which puts "(red.)" after the names in the result.
  Type(Combo("ComboBox2"), "e");
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), 1);
  Type(Edit("Edit1"), "Иванов И. И.");
  Type(Edit("Edit6"), "Ivanov I. I.");
  // This check box adds "i dr." after the one author that was typed.
  Click("CheckBox5");
  Type(Memo("Memo1"), "Теория чисел: задачи");
  SetSpin("CSpinEdit3", "3");
  Click("CheckBox1");
  Click("CheckBox3");
  Click("Button1");
  // The Cyrillic name and title are written in Latin letters, while the text of Edit6 appears as
  // typed but for the blank between the initials, in brackets and underscores. The colon, which
  // Windows refuses in file names, becomes two full stops: "чисел: задачи" gives "chisel..
  // zadachi".
  const QString second =
      "Ivanov I.I., i dr. (red.) (_Ivanov I.I._) Teoriya chisel.. zadachi (3e izd.)(ru)(L)(C)";
  EXPECT_EQ(Result(), second);
  EXPECT_EQ(Caption("Label11"), QString::number(second.size()));
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, RefusedKeysWarnInOrderAndLockTheNumberedFields) {
  ChooseLanguage(1);
  // One key breaks two rules: "q" is not Cyrillic, and Edit2 is locked while Edit1 is empty. Both
  // warnings come, the alphabet first, and the letter is not entered.
  Type(Edit("Edit2"), "q");
  EXPECT_EQ(shown, (std::vector<std::string>{"Warning: Use Cyrillics!",
                                             "Warning: First write the author number 1!"}));
  EXPECT_EQ(Edit("Edit2")->text(), "");

  shown.clear();
  QApplication::clipboard()->setText("pasted");
  // setText does not pass through the key checks, so the locked field can be given a text for the
  // next keys to act on.
  Edit("Edit2")->setText("abc");
  Key(Edit("Edit2"), Qt::Key_Backspace);
  Key(Edit("Edit2"), Qt::Key_Return);
  Key(Edit("Edit2"), Qt::Key_V, Qt::ControlModifier);
  // Backspace, Enter and Ctrl+V are refused with one warning apiece, which makes three, and the
  // text stays as it was.
  EXPECT_EQ(shown, std::vector<std::string>(3, "Warning: First write the author number 1!"));
  EXPECT_EQ(Edit("Edit2")->text(), "abc");

  // Keys that type nothing pass unseen, so Delete still works in a locked field.
  shown.clear();
  Edit("Edit2")->setCursorPosition(0);
  Key(Edit("Edit2"), Qt::Key_Delete);
  EXPECT_EQ(Edit("Edit2")->text(), "bc");
  EXPECT_TRUE(shown.empty());

  // A blank fills the field before; pasting is not checked.
  Edit("Edit1")->setText(" ");
  Edit("Edit2")->end(false);
  // The new letter joins Latin text that is already there: the check looks at the typed character,
  // not at the whole field.
  Type(Edit("Edit2"), "д");
  EXPECT_EQ(Edit("Edit2")->text(), "bcд");
  // Edit3 is open because Edit2 now holds text. The clipboard still has the Latin "pasted", and it
  // goes in without a warning although the language is Russian.
  Key(Edit("Edit3"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit("Edit3")->text(), "pasted");
  QApplication::clipboard()->setText("42 & <b>");
  // Shift+Insert is the other paste key. It has to behave as Ctrl+V does, and Edit4 is open since
  // Edit3 was just filled.
  Key(Edit("Edit4"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Edit("Edit4")->text(), "42 & <b>");
  EXPECT_TRUE(shown.empty());

  // Enter starts a new line in the title box.
  Type(Memo("Memo1"), "Теория");
  Key(Memo("Memo1"), Qt::Key_Return);
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Теория\n");
}

TEST_F(WindowTest, ContextMenusPasteAndUndoAsTheKeyboardDoes) {
  // Reads either kind of field. What is not a QLineEdit must be a QPlainTextEdit, as the second
  // cast is used unchecked.
  const auto text = [](const QWidget* field) {
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return edit != nullptr ? edit->text()
                           : qobject_cast<const QPlainTextEdit*>(field)->toPlainText();
  };
  QApplication::clipboard()->setText("Acme Press");
  for (QWidget* field : std::initializer_list<QWidget*>{Edit("Edit5"), Memo("Memo1")}) {
    SCOPED_TRACE(field->objectName().toStdString());
    // The entry's name is looked up through Qt's own translation, so it matches the menu in
    // whatever language is installed. ChooseFromMenu compares beginnings, which leaves room for a
    // shortcut shown after the name.
    ChooseFromMenu(field, QLineEdit::tr("&Paste"));
    EXPECT_EQ(text(field), "Acme Press");
    ChooseFromMenu(field, QLineEdit::tr("&Undo"));
    EXPECT_EQ(text(field), "");
    ChooseFromMenu(field, QLineEdit::tr("&Redo"));
    EXPECT_EQ(text(field), "Acme Press");
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, ShiftF3ChangesTheLetterCaseAsOneUndoStep) {
  ChooseLanguage(blRussian);
  // The whole title box, its line break kept, a press at a time.
  QPlainTextEdit* title = Memo("Memo1");
  Type(title, "ТЕОРИЯ ЧИСЕЛ.");
  Key(title, Qt::Key_Return);
  Type(title, "ЗАДАЧИ");
  // KeyInItsWindow is used here because the key has to pass the window's shortcuts first. With
  // nothing selected the whole box changes, from capitals to a capital at the start of each
  // sentence or line; the next press makes everything small.
  KeyInItsWindow(title, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(title->toPlainText(), "Теория чисел.\nЗадачи");
  KeyInItsWindow(title, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(title->toPlainText(), "теория чисел.\nзадачи");
  // A single undo takes back the last press across both lines, not a letter or a line at a time.
  KeyInItsWindow(title, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(title->toPlainText(), "Теория чисел.\nЗадачи");

  // The selection alone, which stays selected for the next press; a name
  // has a capital in each word.
  QLineEdit* author = Edit("Edit1");
  Type(author, "А. Н. КОЛМОГОРОВ");
  // "А. Н. " is six characters and the surname ten, so this selects the surname and nothing else.
  author->setSelection(6, 10);
  KeyInItsWindow(author, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(author->text(), "А. Н. Колмогоров");
  EXPECT_EQ(author->selectedText(), "Колмогоров");
  // The second press works because the first kept the surname selected; otherwise the initials
  // would have changed too.
  KeyInItsWindow(author, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(author->text(), "А. Н. колмогоров");
  KeyInItsWindow(author, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(author->text(), "А. Н. Колмогоров");
  // Two presses need two undo steps, the second of which brings back the text as typed.
  KeyInItsWindow(author, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(author->text(), "А. Н. КОЛМОГОРОВ");
  EXPECT_TRUE(shown.empty());

  // A change that would take the field past its bound is refused whole.
  ChooseLanguage(blGerman);
  QLineEdit* publisher = Edit("Edit5");
  // The text is exactly as long as a field may be. In capitals "ß" becomes "SS", so 999 letters
  // and two more make 1001, one over the bound of 1000, and the field must stay as it was.
  const QString full = QString(kFieldCharacters - 1, u'a') + QStringLiteral("ß");
  publisher->setText(full);
  KeyInItsWindow(publisher, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(publisher->text(), full);
  EXPECT_EQ(shown, std::vector<std::string>{
                       "Warning: The text would be 1001 characters long, and a field holds at "
                       "most 1000!"});
}

// Text taken from the page goes into the field that last had the focus, in
// place of its selection, as one step of undo of its own: one Ctrl+Z gives
// back the field as it was before, typed text included, and what is typed
// after it is a step of its own. A name written initials first is put
// surname first as a second step.
TEST_F(WindowTest, TextTakenFromThePageIsOneUndoStepOfItsOwn) {
  // A field as the take finds it: what was typed into it, where a
  // selection to its end begins, if there is one, and whether the
  // selection was then deleted.
  struct TField {
    const char* name;
    QString typed;
    // -1 means that nothing is selected before the text is taken.
    int selectedFrom = -1;
    // Deleting the selection is an undo step of its own, which is why that case goes back first to
    // "" and then to "Xyz".
    bool deleted = false;
  };
  // One case runs from the prepared field to its last undo. In `taken`, a hyphen at a line end
  // joins the word, so "Num-\nbers" gives "Numbers". The title keeps its other line breaks,
  // whereas a line field turns them into a blank and closes up runs: "Alg\nand   Geo" becomes "Alg
  // and Geo".
  const struct {
    const char* what;
    TField field;
    QString taken;
    QString after;
    QString typedAfter;
    // The field after each Ctrl+Z.
    QStringList undone;
  } cases[] = {
      {"a line into the title",
       {"Memo1", "Theory of "},
       "Numbers",
       "Theory of Numbers",
       "",
       {"Theory of "}},
      {"lines into the title",
       {"Memo1", "Theory "},
       "of Num-\nbers and\nPrimes",
       "Theory of Numbers and \nPrimes",
       "",
       {"Theory "}},
      {"a line into a line field", {"Edit5", "Acme "}, "Books", "Acme Books", "", {"Acme "}},
      {"lines into a line field",
       {"Edit10", "Wdg "},
       "Alg\nand   Geo",
       "Wdg Alg and Geo",
       "",
       {"Wdg "}},
      {"in place of a selection in the title",
       {"Memo1", "Theory Xyz", 7},
       "Numbers",
       "Theory Numbers",
       "",
       {"Theory Xyz"}},
      {"in place of a selection in a line field",
       {"Edit5", "Acme Xyz", 5},
       "Books",
       "Acme Books",
       "",
       {"Acme Xyz"}},
      {"into a title emptied by deleting its selection",
       {"Memo1", "Xyz", 0, true},
       "Numbers",
       "Numbers",
       "",
       {"", "Xyz"}},
      {"typed after, in the title",
       {"Memo1", "Theory "},
       "of Numbers",
       "Theory of Numbers",
       " and More",
       {"Theory of Numbers", "Theory "}},
      {"typed after, in a line field",
       {"Edit5", "Acme "},
       "Books",
       "Acme Books",
       " Ltd",
       {"Acme Books", "Acme "}},
      {"a name initials first",
       {"Edit1", ""},
       "J. K. Smith",
       "Smith J.K.",
       "",
       {"J. K. Smith", ""}},
  };
  auto* session = form->findChild<TNamingSession*>();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    QWidget* field = Get<QWidget>(each.field.name);
    auto* box = qobject_cast<QPlainTextEdit*>(field);
    auto* line = qobject_cast<QLineEdit*>(field);
    const auto text = [box, line] {
      return (box != nullptr ? box->toPlainText() : line->text()).toStdString();
    };
    // Emptying the field this way also drops its undo history, so steps of the case before cannot
    // turn up in this one.
    box != nullptr ? box->clear() : line->setText(QString());
    // Type sets the focus even when there is nothing to type, as in the last case. That is what
    // makes this field the one that receives the text.
    Type(field, each.field.typed);
    if (each.field.selectedFrom >= 0) {
      if (box != nullptr) {
        QTextCursor cursor = box->textCursor();
        // The anchor stays at the given position while the cursor moves to the end: 7 in "Theory
        // Xyz" selects "Xyz".
        cursor.setPosition(each.field.selectedFrom);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
      } else {
        // The length given is that of the whole text, and QLineEdit cuts a selection at the end of
        // what it holds. For "Acme Xyz" from 5, the eight characters asked for come down to "Xyz".
        line->setSelection(each.field.selectedFrom, static_cast<int>(each.field.typed.size()));
      }
      if (each.field.deleted) {
        Key(field, Qt::Key_Delete);
      }
    }
    // Emitting the session's signal stands in for taking text from a page, so no page has to be
    // loaded. The form's handler must have finished when this returns, since the field is read on
    // the next line.
    emit session->TextTaken(each.taken, false);
    EXPECT_EQ(text(), each.after.toStdString());
    // Typed straight after the take, with no change of focus between, so nothing but the take
    // itself can keep the two undo steps apart.
    Type(field, each.typedAfter);
    // The list runs from the newest step back. For the typed name, the first undo gives back "J.
    // K. Smith", before the surname was moved, and the second the empty field.
    for (const QString& undone : each.undone) {
      KeyInItsWindow(field, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(text(), undone.toStdString());
    }
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, InputMethodTextIsCheckedCharacterByCharacter) {
  Edit("Edit1")->setFocus();
  QInputMethodEvent commit;
  // Four characters arrive in one commit. "a" and "b" are entered, "ж" gives the warning about
  // Latin letters and "7" the one about symbols, so one bad character does not cost the good ones
  // around it.
  commit.setCommitString("aж7b");
  QApplication::sendEvent(Edit("Edit1"), &commit);
  EXPECT_EQ(Edit("Edit1")->text(), "ab");
  EXPECT_EQ(shown, (std::vector<std::string>{"Warning: Use Latin letters!",
                                             "Warning: Do not use this symbol!"}));
}

TEST_F(WindowTest, SpinBoxesRepairAndClampWhatTheyHold) {
  Memo("Memo1")->setPlainText("T");
  SetSpin("CSpinEdit1", "3000");
  EXPECT_EQ(Spin("CSpinEdit1")->Value(), 3000);  // no clamp while focused
  // The mouse click moves the focus to the button, and leaving the box brings 3000 down to 2050
  // before the name is composed.
  Click("Button1");
  EXPECT_EQ(Spin("CSpinEdit1")->text(), "2050");
  EXPECT_EQ(Result(), "T (2050)");

  SetSpin("CSpinEdit2", "");
  SetSpin("CSpinEdit3", "");
  // click() works the button without moving the focus, so leaving the box cannot be what repairs
  // the empty edition; composing has to do it. An empty page count becomes 0, an empty edition 1.
  Get<QPushButton>("Button1")->click();  // the focus stays in the edition box
  EXPECT_EQ(Spin("CSpinEdit2")->text(), "0");
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "1");

  // The edition runs from 1 to 99. Leaving the box raises -5 to 1, and the arrow keys below stop
  // at either end.
  SetSpin("CSpinEdit3", "-5");
  Key(Spin("CSpinEdit3"), Qt::Key_Tab);
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "1");
  Key(Spin("CSpinEdit3"), Qt::Key_Down);
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "1");
  SetSpin("CSpinEdit3", "99");
  Key(Spin("CSpinEdit3"), Qt::Key_Up);
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "99");

  // A lone minus is not a number and counts as 0, so Up gives 1.
  SetSpin("CSpinEdit1", "-");
  Key(Spin("CSpinEdit1"), Qt::Key_Up);
  EXPECT_EQ(Spin("CSpinEdit1")->text(), "1");

  SetSpin("CSpinEdit2", "12");
  // Letters, blanks and commas are dropped without a warning, and Enter adds nothing. Signs are
  // let in wherever they stand, so the box can hold "12+-".
  Type(Spin("CSpinEdit2"), "x ,");
  Key(Spin("CSpinEdit2"), Qt::Key_Return);
  Type(Spin("CSpinEdit2"), "+-");
  EXPECT_EQ(Spin("CSpinEdit2")->text(), "12+-");
  // Value() also repairs the box: what it cannot read counts as 0, and the text is changed to
  // match. The text therefore has to be checked once before this call and once after it.
  EXPECT_EQ(Spin("CSpinEdit2")->Value(), 0);
  EXPECT_EQ(Spin("CSpinEdit2")->text(), "0");
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, ChangingTheLanguageOpensTheColumnAndResetsTheForm) {
  Type(Edit("Edit1"), "Smith");
  Type(Edit("Edit5"), "Acme");
  Type(Memo("Memo1"), "Title");
  SetSpin("CSpinEdit1", "1987");
  SetSpin("CSpinEdit3", "4");
  Type(Combo("ComboBox3"), "3");
  Click("CheckBox1");
  Click("CheckBox5");
  Click("Button1");
  // Proves that a name was composed, since the "0" expected after the reset would otherwise say
  // nothing.
  ASSERT_NE(Caption("Label11"), "0");

  ChooseLanguage(1);
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    // At 144 wide the author fields end at 88 + 144 = 232, five pixels short of the second column
    // at 237.
    EXPECT_EQ(Edit(name)->width(), 144) << name;
  }
  for (const char* name : {"Edit6", "Edit7", "Edit8", "Edit9", "Label12"}) {
    EXPECT_TRUE(Get<QWidget>(name)->isVisible()) << name;
  }
  EXPECT_EQ(Edit("Edit1")->text(), "");
  EXPECT_EQ(Edit("Edit5")->text(), "");
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "");
  EXPECT_EQ(Result(), "");
  // The fields forget the old book's text, undo steps included.
  EXPECT_FALSE(Edit("Edit1")->isUndoAvailable());
  EXPECT_FALSE(Memo("Memo1")->document()->isUndoAvailable());
  EXPECT_EQ(Caption("Label11"), "0");
  EXPECT_EQ(Spin("CSpinEdit1")->text(), "0");
  EXPECT_EQ(Spin("CSpinEdit3")->text(), "1");
  // A reset chooses the first item, whereas a new window has none chosen and stands at -1.
  EXPECT_EQ(Combo("ComboBox2")->currentIndex(), 0);
  EXPECT_EQ(Combo("ComboBox3")->currentIndex(), 0);
  EXPECT_FALSE(Get<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Get<QCheckBox>("CheckBox5")->isChecked());

  // The transcription is typed and then hidden by a language without that column. Coming back to
  // Russian must show an empty field, so hidden fields are reset as well.
  Type(Edit("Edit6"), "Ivanov");
  ChooseLanguage(7);
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    EXPECT_EQ(Edit(name)->width(), 289) << name;
  }
  EXPECT_FALSE(Edit("Edit6")->isVisible());
  ChooseLanguage(1);
  EXPECT_EQ(Edit("Edit6")->text(), "");
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, LengthFollowsTheResultBox) {
  Type(Edit("Edit1"), "Weber K.");
  Type(Memo("Memo1"), "Optik");
  Click("Button1");
  // "Weber K." has eight characters, the blank is one and "Optik" five, 14 together.
  EXPECT_EQ(Caption("Label11"), "14");
  Memo("Memo2")->moveCursor(QTextCursor::End);
  Key(Memo("Memo2"), Qt::Key_Return);
  // A line break counts as two characters, so 14 becomes 16.
  EXPECT_EQ(Caption("Label11"), "16");
  Type(Memo("Memo2"), "ё😀");
  // Both new characters count as one, though the emoji takes two UTF-16 units: 16 + 2 = 18.
  EXPECT_EQ(Caption("Label11"), "18");
  Memo("Memo2")->clear();
  EXPECT_EQ(Caption("Label11"), "0");
  // A name without text still replaces what the user typed.
  Type(Memo("Memo2"), "typed");
  Edit("Edit1")->clear();
  Memo("Memo1")->clear();
  Click("Button1");
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(Caption("Label11"), "0");
}

TEST_F(WindowTest, WarnsOfAMissingTitleAndStillComposes) {
  Type(Edit("Edit1"), "Smith J.");
  SetSpin("CSpinEdit1", "1990");
  Click("Button1");
  // The missing title brings a warning but does not stop the work: the name is still made from the
  // author and the year.
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: Write the title!"});
  EXPECT_EQ(Result(), "Smith J. (1990)");

  // A title typed below an empty line is not part of the name, and the
  // user is told so.
  shown.clear();
  Key(Memo("Memo1"), Qt::Key_Return);
  Type(Memo("Memo1"), "Lost Title");
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: Write the title!"});
  EXPECT_EQ(Result(), "Smith J. (1990)");

  // A no-break space is part of the title as typed.
  shown.clear();
  Memo("Memo1")->setPlainText(QString::fromUtf8("A\u00A0B"));
  Click("Button1");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Result(), QString::fromUtf8("Smith J. A\u00A0B (1990)"));
}

TEST_F(WindowTest, AnExceptionInAHandlerIsShownAndLeavesTheWindowAsItWas) {
  Memo("Memo2")->setPlainText("before");
  // From here the warning callback throws instead of recording. The exception has to come back as
  // a message through the error callback and not leave the event handler.
  throwOnWarning = true;
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{"Error: box failed: Write the title!"});
  // The old result survives because the warning, and with it the exception, comes before the new
  // name is written to Memo2.
  EXPECT_EQ(Result(), "before");

  shown.clear();
  Type(Edit("Edit1"), "ж");
  EXPECT_EQ(shown, std::vector<std::string>{"Error: box failed: Use Latin letters!"});
  // A check that fails with an exception must still keep the refused letter out.
  EXPECT_EQ(Edit("Edit1")->text(), "");
}

TEST_F(WindowTest, ATitleTypedAfterAClickAnywhereInTheEmptyTitleBoxIsKept) {
  QPlainTextEdit* title = Memo("Memo1");
  // The click lands near the bottom of the box, well below its first line. If it put the cursor on
  // a lower line, the title would stand under an empty one and be left out of the name.
  QTest::mouseClick(title->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(40, title->viewport()->height() - 5));
  Type(title, "Theory of Widgets");
  Click("Button1");
  EXPECT_EQ(Result(), "Theory of Widgets");
  EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, FieldsShowEveryBlankAndCaptionsStayTight) {
  // Fields and boxes draw with the font's own spacing, so "Brown A." keeps a
  // whole blank; only captions have tighter letters.
  const QFont caption = Get<QLabel>("Label10")->font();
  EXPECT_LT(caption.letterSpacing(), 0);
  for (const char* name : {"Edit1", "Edit5", "Edit10", "Memo1", "Memo2"}) {
    const QFont field = Get<QWidget>(name)->font();
    EXPECT_EQ(field.letterSpacing(), 0) << name;
    const QFontMetricsF metrics(field);
    const QFontMetricsF captionMetrics(caption);
    // The two strings differ by one blank, so the difference in width is that blank together with
    // the letter spacing added to it. A negative spacing makes it narrower.
    const auto gap = [](const QFontMetricsF& m) {
      return m.horizontalAdvance("Brown A.") - m.horizontalAdvance("BrownA.");
    };
    EXPECT_GT(gap(metrics), gap(captionMetrics)) << name;
  }
}

TEST_F(WindowTest, LengthLabelKeepsItsHeight) {
  const int height = Get<QLabel>("Label11")->height();
  Type(Memo("Memo1"), "Theory of Widgets");
  Click("Button1");
  // The label has to have gone from one digit to two, or comparing its height would show nothing.
  ASSERT_EQ(Caption("Label11"), "17");
  EXPECT_EQ(Get<QLabel>("Label11")->height(), height);
  EXPECT_GE(Get<QLabel>("Label11")->width(), Get<QLabel>("Label11")->sizeHint().width());
  // The language change resets the label to "0", so the height is checked on the way back as well.
  ChooseLanguage(2);
  EXPECT_EQ(Get<QLabel>("Label11")->height(), height);
}

TEST_F(WindowTest, CaptionsAndNumbersFitTheirControls) {
  for (QLabel* label : form->findChildren<QLabel*>()) {
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
  }
  // 99 is the largest edition the box takes, and so the number that needs the most room.
  SetSpin("CSpinEdit3", "99");
  const QLineEdit* editionText = Spin("CSpinEdit3")->findChild<QLineEdit*>();
  EXPECT_LE(editionText->fontMetrics().horizontalAdvance("99"), editionText->width());
}

TEST_F(WindowTest, WarnsOnceOfANameNoFileSystemTakes) {
  // A Soviet textbook: four editors with their transcriptions, a long title
  // with a subtitle, a long publisher, 600 dpi and OCR.
  ChooseLanguage(1);
  Combo("ComboBox2")->setCurrentIndex(1);
  const char* editors[] = {"Лаврентьев М. А.", "Шабат Б. В.", "Александров П. С.",
                           "Колмогоров А. Н."};
  const char* transcriptions[] = {"Lavrent'ev M. A.", "Shabat B. V.", "Aleksandrov P. S.",
                                  "Kolmogorov A. N."};
  const char* authorFields[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  const char* transcriptionFields[] = {"Edit6", "Edit7", "Edit8", "Edit9"};
  for (std::size_t i = 0; i < 4; ++i) {
    // setText fills the fields directly, so the order in which they unlock and the alphabet checks
    // play no part.
    Edit(authorFields[i])->setText(QString::fromUtf8(editors[i]));
    Edit(transcriptionFields[i])->setText(transcriptions[i]);
  }
  Memo("Memo1")->setPlainText(QString::fromUtf8(
      "Методы теории функций комплексного переменного: учебное пособие для "
      "университетов и высших технических учебных заведений (издание второе, исправленное)"));
  Edit("Edit5")->setText(
      QString::fromUtf8("Государственное издательство физико-математической "
                        "литературы"));
  SetSpin("CSpinEdit1", "1958");
  SetSpin("CSpinEdit2", "678");
  SetSpin("CSpinEdit3", "2");
  Combo("ComboBox3")->setCurrentIndex(6);
  Click("CheckBox2");
  Click("Button1");
  const std::string name = Result().toStdString();
  // Pins the length the message is worked out from. The message counts five more, 394 + 5 = 399,
  // as many as ".djvu" has, and 399 - 255 = 144 is the excess. Bytes and UTF-16 units agree
  // because the composed name is plain ASCII. Both limits are reported in one warning.
  ASSERT_EQ(name.size(), 394U);
  EXPECT_EQ(shown, std::vector<std::string>{
                       "Warning: This name will not do as a file name!\n\n\u2022 The file name "
                       "is 399 bytes long in UTF-8, 144 more than the 255 that ext4, btrfs, XFS, "
                       "ZFS and APFS allow.\n\u2022 The file name is 399 UTF-16 units long, 144 "
                       "more than the 255 that NTFS and exFAT allow."});
}

TEST_F(WindowTest, PointsAtCharactersTheResultBoxCannotShow) {
  Edit("Edit1")->setText(QString::fromUtf8("Weber K."));
  Memo("Memo1")->setPlainText("Optik");
  // Two characters that a text box cannot show as they are. The message lists both by code point
  // and quotes the 15 characters before the first, which helps the user find a place where nothing
  // visible stands.
  Edit("Edit5")->setText(QString::fromUtf8("Lumen\u2029Press\uFDD0"));
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{
                       "Warning: This name will not do as a file name!\n\n\u2022 It holds "
                       "U+2029 and U+FDD0, which break the name into lines or change when it is "
                       "copied. The first comes after \u201CK. Optik (Lumen\u201D."});
}

TEST_F(WindowTest, WarnsOfASlashAndNotOfACleanName) {
  // A name that breaks no rule must bring no message, which shows that the warning below comes
  // from the slash.
  Type(Memo("Memo1"), "Theory of Widgets");
  Click("Button1");
  EXPECT_TRUE(shown.empty());
  Memo("Memo1")->setPlainText("AC/DC");
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{
                       "Warning: This name will not do as a file name!\n\n\u2022 It holds "
                       "\"/\", which no file system allows in a name."});
}

// The window with a scan attached from a folder of its own.
class ScanWindowTest : public WindowTest {
 protected:
  // The base set-up has to run first, since Open needs the form. Author, title and year are chosen
  // to compose the name held in `renamed`.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    scan = folder.filePath("scan 0001.djvu");
    Write(scan, kScanBytes);
    Open({scan});
    Type(Edit("Edit1"), "Weber K.");
    Type(Memo("Memo1"), "Optik");
    SetSpin("CSpinEdit1", "2001");
  }

  // Replaces what the file held before. A failed ASSERT leaves this function but not the calling
  // test, which then goes on.
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // A function that returns a value cannot use ASSERT, so a file that does not open reads as empty
  // and fails the comparison with its expected bytes.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Sorted by name, so the whole content of the folder can be compared with a list, and a stray or
  // missing file shows up.
  QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

  // The length is given because the bytes contain a zero, at which a plain string would end.
  // Repeated, they make 1500 bytes.
  const QByteArray kScanBytes = QByteArray("AT&TFORM\0\x01scan", 15).repeated(100);
  QTemporaryDir folder;
  QString scan;
  // Has to agree with the fields filled in SetUp and with the extension of `scan`.
  const QString renamed = "Weber K. Optik (2001).djvu";
};

TEST_F(ScanWindowTest, YesRenamesTheScanInItsFolderAndKeepsItsBytes) {
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 0001.djvu");
  answer = true;
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{"Question: Rename the scan?\n\nNow: scan 0001.djvu\n"
                                            "New: Weber K. Optik (2001).djvu"});
  EXPECT_EQ(Files(), QStringList{renamed});
  EXPECT_EQ(Read(folder.filePath(renamed)), kScanBytes);
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 " + renamed);

  // The attachment follows the file: the next name renames it again.
  shown.clear();
  // A new year alone changes the name. The second rename can succeed only if the form now looks
  // for the file under the name it was given above.
  SetSpin("CSpinEdit1", "2002");
  Click("Button1");
  EXPECT_EQ(Files(), QStringList{"Weber K. Optik (2002).djvu"});
  // A name the file already has asks nothing.
  shown.clear();
  Click("Button1");
  EXPECT_TRUE(shown.empty());
}

TEST_F(ScanWindowTest, NoLeavesTheScanAsItWas) {
  answer = false;
  Click("Button1");
  // One message, the question itself: saying no brings no warning after it.
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(Files(), QStringList{"scan 0001.djvu"});
  EXPECT_EQ(Read(scan), kScanBytes);
}

TEST_F(ScanWindowTest, NeverReplacesAFileAndSaysWhy) {
  // Takes the new name beforehand, with other bytes, so that a replaced file would be noticed.
  Write(folder.filePath(renamed), "already here");
  answer = true;
  Click("Button1");
  // Stops the test before shown[1] is read if the warning did not come.
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[1],
            "Warning: The scan was not renamed to \"Weber K. Optik (2001).djvu\": File exists!");
  EXPECT_EQ(Read(scan), kScanBytes);
  EXPECT_EQ(Read(folder.filePath(renamed)), "already here");

  // A scan that is gone, or was replaced by another file, is left alone.
  QFile::remove(folder.filePath(renamed));
  // The attached file still exists, but under another name, so its old path leads nowhere.
  QFile::rename(scan, folder.filePath("elsewhere.djvu"));
  // Both are said before any question is asked.
  shown.clear();
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: The scan was not renamed: \"scan "
                                            "0001.djvu\" is no longer there!"});
  // The old path leads to a file again, but not to the one that was attached. Finding the name is
  // therefore not enough; the form has to tell the files apart.
  Write(scan, "another file");
  shown.clear();
  Click("Button1");
  EXPECT_EQ(shown, std::vector<std::string>{"Warning: The scan was not renamed: \"scan "
                                            "0001.djvu\" is no longer the file that was "
                                            "attached!"});
  EXPECT_EQ(Files(), (QStringList{"elsewhere.djvu", "scan 0001.djvu"}));
}

TEST_F(ScanWindowTest, TheScanExtensionCountsInTheCheck) {
  // A name without a full stop, so there is no extension to carry over to the new name.
  const QString bare = folder.filePath("scan");
  Write(bare, "x");
  Open({bare});
  Edit("Edit1")->clear();
  Memo("Memo1")->setPlainText("Lumen.");
  Edit("Edit5")->setText("Acme Co.");
  Click("Button1");
  // No extension: the name itself is the file name, and it may not end in a
  // full stop.
  EXPECT_EQ(Result(), "Lumen (Acme Co., 2001)");
  EXPECT_EQ(shown.size(), 1U);
  // `answer` is still false, so the question is asked and the file keeps its name. That leaves it
  // to be renamed by the second click below.
  EXPECT_TRUE(shown[0].starts_with("Question: "));

  // Renamed, it keeps no extension: the next name is not cut at the full
  // stops of the name it was given. The scan attached first is next to name;
  // the renamed one is chosen again from the desk's list.
  answer = true;
  shown.clear();
  Click("Button1");
  ASSERT_EQ(Files(), (QStringList{"Lumen (Acme Co., 2001)", "scan 0001.djvu"}));
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 0001.djvu");
  // Row 1 is the scan opened second; row 0 is the one from SetUp.
  Get<QTableView>("ScanList")->setCurrentIndex(Get<QTableView>("ScanList")->model()->index(1, 0));
  Memo("Memo1")->setPlainText("Lumen.");
  Edit("Edit5")->setText("Acme Co.");
  SetSpin("CSpinEdit1", "2002");
  shown.clear();
  Click("Button1");
  // Cut at its last full stop, the present name would yield "., 2001)" as an extension, and the
  // new name would end with it. The year simply changes from 2001 to 2002.
  EXPECT_EQ(shown, std::vector<std::string>{"Question: Rename the scan?\n\nNow: Lumen (Acme Co., "
                                            "2001)\nNew: Lumen (Acme Co., 2002)"});
  EXPECT_EQ(Files(), (QStringList{"Lumen (Acme Co., 2002)", "scan 0001.djvu"}));
}

TEST_F(ScanWindowTest, OpensDroppedFilesAndFoldersAndSaysWhatItCannotOpen) {
  // Dropped on the publisher field, through the window as a desktop drop.
  const auto drop = [this](const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint point = Edit("Edit5")->geometry().center();
    // The enter event has to come before the drop, because Qt passes a drop to the widget that
    // accepted the drag. Both go to the window handle, so the form's own routing picks the widget
    // under the point.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &enter);
    QDropEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &event);
    auto* session = form->findChild<TNamingSession*>();
    // Files are opened in the event loop after the drop returns, so the messages and the list are
    // settled only when this wait ends.
    ASSERT_WAIT_UNTIL(!session->Opening(), 10000);
  };
  const QString other = folder.filePath("other.pdf");
  Write(other, "%PDF-1.4");
  drop({QUrl::fromLocalFile(folder.filePath("missing.djvu"))});
  drop({QUrl("https://example.org/scan.djvu")});
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Warning: There is no file \"" +
                                          folder.filePath("missing.djvu").toStdString() + "\"!",
                                      "Warning: Only a file on this computer can be attached!"}));
  // Neither failed drop may detach the scan that was open, nor leave its address as text in the
  // field it fell on.
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 scan 0001.djvu");
  EXPECT_EQ(Edit("Edit5")->text(), "");

  // Several files at once, the one open already left out, the first new one
  // attached.
  shown.clear();
  drop({QUrl::fromLocalFile(scan), QUrl::fromLocalFile(other)});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(form->windowTitle(), kCaption + " \u2014 other.pdf");
  // The scan from SetUp and other.pdf make two rows: the file dropped again got no second row, and
  // the missing one got none.
  EXPECT_EQ(Get<QTableView>("ScanList")->model()->rowCount(), 2);
}

TEST(ApplicationTest, ShowsAStartUpFailureAndExitsWithFailure) {
  std::vector<std::string> errors;
  const TMessageBoxes boxes{[](const std::string&) {},
                            [&](const std::string& message) { errors.push_back(message); },
                            [](const std::string&) { return false; }};
  // The window is made by a callback that RunApplication calls itself, so an exception from it can
  // be shown as an error and turned into exit code 1.
  const int failed = RunApplication(
      *qApp, []() -> std::unique_ptr<QWidget> { throw std::runtime_error("no window"); }, boxes);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"no window"});

  const int closed = RunApplication(
      *qApp,
      [] {
        auto window = std::make_unique<TForm1>();
        // The timer fires once the event loop runs, and closing the window ends that loop. It is
        // tied to the window, so it cannot fire after the window is gone.
        QTimer::singleShot(0, window.get(), &QWidget::close);
        return std::unique_ptr<QWidget>(std::move(window));
      },
      boxes);
  EXPECT_EQ(closed, 0);
}

TEST(MessageBoxTest, ErrorBoxHoldsTheMessageOfWhatWasThrown) {
  std::vector<std::string> errors;
  const TMessageBoxes boxes{[](const std::string&) {},
                            [&errors](const std::string& message) { errors.push_back(message); },
                            [](const std::string&) { return false; }};
  EXPECT_TRUE(RunReportingErrors(boxes, [] {}));
  EXPECT_FALSE(RunReportingErrors(boxes, [] { throw std::runtime_error("broken"); }));
  EXPECT_FALSE(RunReportingErrors(boxes, [] { throw std::bad_alloc(); }));
  // Something that is not a std::exception carries no text, so its message is empty, but the error
  // is still reported. The four calls leave three messages, as the first does not throw.
  EXPECT_FALSE(RunReportingErrors(boxes, [] { throw 42; }));
  EXPECT_EQ(errors, (std::vector<std::string>{"broken", "Out of memory", ""}));
}

TEST(MessageBoxTest, AnEventThatFailsInsideTheToolkitIsShownAndTheWindowGoesOn) {
  std::vector<std::string> errors;
  const TMessageBoxes boxes{[](const std::string&) {},
                            [&errors](const std::string& message) { errors.push_back(message); },
                            [](const std::string&) { return false; }};
  // The result of the callback is passed on when it returns, and an exception turns into false.
  EXPECT_TRUE(DeliverReportingErrors(boxes, [] { return true; }));
  EXPECT_FALSE(DeliverReportingErrors(boxes, []() -> bool { throw std::bad_alloc(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"Out of memory"});
  // An error box that cannot be shown either is given up on quietly.
  const TMessageBoxes failing{[](const std::string&) {},
                              [](const std::string&) { throw std::bad_alloc(); },
                              [](const std::string&) { return false; }};
  // Both the event and the error box throw here. The call must still return false, for an
  // exception leaving it would fail the test.
  EXPECT_FALSE(DeliverReportingErrors(failing, []() -> bool { throw std::runtime_error("x"); }));
}

TEST(MessageBoxTest, WarningBoxIsAModalWarningWithOneOkButton) {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  int width = 0;
  // ShowWarningBox does not return until the box is closed, so the timer is set beforehand and
  // fires inside the box's own event loop. It copies what is checked later, as the box may be gone
  // by then, and presses OK to let the call return. The starting values differ from the expected
  // ones, so a timer that did not fire would be noticed.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    width = box->width();
    box->button(QMessageBox::Ok)->click();
  });
  ShowWarningBox("Use Cyrillics!");
  // Wide enough for a title bar to show the caption whole.
  EXPECT_GE(width, kMessageBoxMinimumWidth);
  EXPECT_EQ(caption, "Warning");
  EXPECT_EQ(text, "Use Cyrillics!");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(buttons, 1);
}

}  // namespace
