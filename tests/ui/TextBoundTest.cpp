// The bound on every text field: whatever would take a field past it is
// refused as a whole, with a warning, and nothing changes.

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <functional>
#include <string>

#include "ComposeName.h"
#include "FieldBound.h"
#include "TextBound.h"
#include "Utf8.h"
#include "WindowFixture.h"

namespace {

// Brings texts into the window's fields by keys, paste, menu, input method and drop, and checks
// that a text is taken whole or refused whole. Lengths are counted in characters, against
// kFieldCharacters for a field and kResultCharacters for the result box. The fixture records each
// warning in `shown`, which the tests compare with the full wording from TooLong and clear before
// a step whose warnings they check afresh. This constant is the field bound as an int, for Qt's
// sizes.
constexpr int kBound = static_cast<int>(kFieldCharacters);

// `length` is what the holder would have held, not the length of what was brought in: "Acme" and
// kBound - 3 more make kBound + 1. The "Warning: " in front is what the fixture's recorder adds,
// so that a whole entry of `shown` can be compared.
std::string TooLong(std::size_t length, const std::string& holder, std::size_t bound) {
  return "Warning: The text would be " + std::to_string(length) + " characters long, and " +
         holder + " holds at most " + std::to_string(bound) + "!";
}

class TextBoundTest : public WindowTest {
 protected:
  static QString TextOf(const QWidget* field) {
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    return edit != nullptr ? edit->text()
                           : qobject_cast<const QPlainTextEdit*>(field)->toPlainText();
  }

  // Drops `text` on `field` as a drag from another program would.
  void Drop(QWidget* field, const QString& text) {
    QMimeData dropped;
    dropped.setText(text);
    // The events go to the window and not to the field, so the point is in the window's
    // coordinates; Qt finds the field under it.
    const QPointF at = field->mapTo(form.get(), QPointF(5, field->height() / 2.0));
    // Enter and move come before the drop because Qt hands a drop to the widget that the drag
    // before it settled on.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &move);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->windowHandle(), &drop);
    // A refusal is told once the drop is over.
    QCoreApplication::processEvents();
  }

  void Commit(QWidget* field, const QString& text) {
    field->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
  }

  // Every way a text comes into a field at once.
  std::vector<std::pair<const char*, std::function<void(QWidget*, const QString&)>>> Ways() {
    // The names are more than labels: the first test compares them to tell which ways go through
    // the clipboard.
    return {
        {"Ctrl+V",
         [this](QWidget* field, const QString& text) {
           QApplication::clipboard()->setText(text);
           Key(field, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [this](QWidget* field, const QString& text) {
           QApplication::clipboard()->setText(text);
           Key(field, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the menu's Paste",
         [this](QWidget* field, const QString& text) {
           QApplication::clipboard()->setText(text);
           // Qt's own translation of the caption finds the action in any language, and matching
           // its start allows for the shortcut Qt writes after it.
           ChooseFromMenu(field, QLineEdit::tr("&Paste"));
         }},
        {"an input method", [this](QWidget* field, const QString& text) { Commit(field, text); }},
        {"a drop", [this](QWidget* field, const QString& text) { Drop(field, text); }},
    };
  }
};

TEST_F(TextBoundTest, ATextPastTheBoundIsRefusedWholeAndOneWithinItTakenWhole) {
  for (const char* name : {"Edit5", "Memo1"}) {
    QWidget* field = Get<QWidget>(name);
    for (const auto& [way, bringIn] : Ways()) {
      SCOPED_TRACE(std::string(name) + ", " + way);
      // One character too many: refused, and the field and the clipboard
      // keep what they held.
      const QString tooMuch(kBound - 3, u'w');
      // The field is still full from the round before; the check below for just "Acme" needs that
      // text gone before the typing starts.
      ChooseLanguage(2);
      field->setFocus();
      Type(field, "Acme");
      shown.clear();
      bringIn(field, tooMuch);
      EXPECT_EQ(TextOf(field), "Acme");
      EXPECT_EQ(shown, std::vector<std::string>{
                           TooLong(kFieldCharacters + 1, "a field", kFieldCharacters)});
      if (std::string(way) != "an input method" && std::string(way) != "a drop") {
        EXPECT_EQ(QApplication::clipboard()->text(), tooMuch);
      }

      // Up to the bound, counted in characters: each emoji is two UTF-16
      // units but one character.
      shown.clear();
      // With "Acme" this makes exactly kBound characters but 2 * kBound - 4 UTF-16 units, so a
      // count of units would refuse it.
      const QString fits = QStringLiteral("😀").repeated(kBound - 4);
      bringIn(field, fits);
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(CharacterCount(TextOf(field)), kFieldCharacters);
      // The place is left open, as a drop lands where it is pointed and not at the cursor.
      EXPECT_TRUE(TextOf(field).contains(fits));
    }
  }
}

TEST_F(TextBoundTest, APasteInPlaceOfASelectionCountsWhatItReplacesAndIsOneUndoStep) {
  QLineEdit* field = Edit("Edit5");
  Type(field, "Acme Press");
  field->setSelection(0, 4);
  // Six of the ten characters stay beside the selected "Acme", so kBound - 6 more just fit;
  // without counting what is replaced, the total would be kBound + 4 and the paste refused.
  QApplication::clipboard()->setText(QString(kBound - 6, u'w'));
  Key(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text().size(), kBound);
  EXPECT_TRUE(shown.empty());
  // A single undo has to bring back the replaced word too; were removal and insertion two steps, "
  // Press" alone would be left.
  Key(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "Acme Press");

  QPlainTextEdit* title = Memo("Memo1");
  Type(title, "Theory");
  QApplication::clipboard()->setText(QString(kBound - 6, u'w'));
  Key(title, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(title->toPlainText().size(), kBound);
  Key(title, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(title->toPlainText(), "Theory");
  EXPECT_TRUE(shown.empty());
}

TEST_F(TextBoundTest, AFullFieldRefusesATypedKeyButNotAKeyThatTypesNothing) {
  QPlainTextEdit* title = Memo("Memo1");
  title->setPlainText(QString(kBound, u'w'));
  title->moveCursor(QTextCursor::End);
  const struct {
    const char* name;
    std::function<void()> press;
  } keys[] = {
      {"a letter", [&] { Type(title, "a"); }},
      {"Enter", [&] { Key(title, Qt::Key_Return); }},
      {"a blank", [&] { Type(title, " "); }},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    shown.clear();
    key.press();
    EXPECT_EQ(title->toPlainText(), QString(kBound, u'w'));
    EXPECT_EQ(shown,
              std::vector<std::string>{TooLong(kFieldCharacters + 1, "a field", kFieldCharacters)});
  }
  shown.clear();
  // A full field must still let a key through that makes the text shorter; the room it frees then
  // takes exactly one letter.
  Key(title, Qt::Key_Backspace);
  EXPECT_EQ(title->toPlainText().size(), kBound - 1);
  Type(title, "a");
  EXPECT_EQ(title->toPlainText().size(), kBound);
  EXPECT_TRUE(shown.empty());
  // Typing over a selection replaces it.
  title->selectAll();
  // The field is full again here, but all of it is selected, so the new length is kBound - kBound
  // + 1 = 1.
  Type(title, "T");
  EXPECT_EQ(title->toPlainText(), "T");
}

TEST_F(TextBoundTest, ASixteenMegabytePasteIsRefusedAndChangesNothing) {
  const QString piece = "Щука и ёж: Shchuka i yozh. ";
  // The piece is 34 bytes in UTF-8, and 16 MiB divided by 34 rounds down to 493447; the one added
  // keeps the total from falling short of 16 MiB.
  const QString huge = piece.repeated(static_cast<int>((16 << 20) / piece.toUtf8().size() + 1));
  QApplication::clipboard()->setText(huge);
  Type(Memo("Memo1"), "Theory");
  Type(Edit("Edit1"), "Smith");
  for (QWidget* field : {static_cast<QWidget*>(Memo("Memo1")), Get<QWidget>("Edit1"),
                         static_cast<QWidget*>(Memo("Memo2"))}) {
    Key(field, Qt::Key_V, Qt::ControlModifier);
  }
  const std::size_t length = CharacterCount(huge);
  EXPECT_EQ(shown,
            (std::vector<std::string>{TooLong(length + 6, "a field", kFieldCharacters),
                                      TooLong(length + 5, "a field", kFieldCharacters),
                                      TooLong(length, "the result box", kResultCharacters)}));
  EXPECT_EQ(Memo("Memo1")->toPlainText(), "Theory");
  EXPECT_EQ(Edit("Edit1")->text(), "Smith");
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(QApplication::clipboard()->text().size(), huge.size());
  // Composing still works from what was typed before the refused pastes.
  Click("Button1");
  EXPECT_EQ(Result(), "Smith. Theory");
}

TEST_F(TextBoundTest, EveryFieldFullComposesAWholeNameTheResultBoxHolds) {
  ChooseLanguage(1);
  const QString full(kBound, u'Щ');
  for (const TTextFieldRules& field : kTextFields) {
    QWidget* widget = Get<QWidget>(std::string(field.control).c_str());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setText(full);
    } else {
      qobject_cast<QPlainTextEdit*>(widget)->setPlainText(full);
    }
  }
  Click("Button1");
  // The same book is composed without the window, so the result box is compared with the whole
  // name and a cut at its end would show.
  TBookForm expected;
  expected.languageIndex = blRussian;
  for (const TTextFieldRules& field : kTextFields) {
    expected.Text(field.field) = full.toStdString();
  }
  const std::string name = ComposeName(DescribeBook(expected));
  EXPECT_EQ(Result().toStdString(), name);
  EXPECT_LE(CountChars(name), kResultCharacters);
  // The name is far too long for a file, and says so; the user may still
  // edit the result box within its own bound.
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_TRUE(shown[0].starts_with("Warning: This name will not do as a file name!"));
  shown.clear();
  Type(Memo("Memo2"), "x");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Result().size(), QString::fromStdString(name).size() + 1);
}

}  // namespace
