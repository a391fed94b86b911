// The text box on its own: where it breaks lines, how it edits, moves,
// selects and undoes, and what it tells input methods and screen readers.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <memory>

#include "ui/Memo.h"
#include "ui/MemoLines.h"

namespace {

// Every test gets a new box of the same size, shown and focused. The size matters: where lines
// wrap, and so several expected positions, depend on the width, and scrolling depends on the
// height.
class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memo = std::make_unique<TMemo>();
    memo->resize(289, 57);
    memo->show();
    // A fatal failure in SetUp keeps the test body from running on a box that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(memo.get()));
    memo->setFocus();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(memo.get(), key, modifiers);
  }
  void Type(const QString& text) { QTest::keyClicks(memo.get(), text); }
  // A point just inside the left edge of the character at `position`.
  QPoint PointOf(qsizetype position) const {
    // The point is relative to the viewport, as the mouse and drop events need. One pixel in from
    // the left edge, it belongs to this position and not to the one after the character.
    const QRect character = memo->CharacterRect(position);
    return QPoint(character.left() + 1, character.center().y());
  }
  // Undo and redo go through the platform's key sequences, so the shortcuts are tested along with
  // the steps.
  void Undo() { QTest::keySequence(memo.get(), QKeySequence(QKeySequence::Undo)); }
  void Redo() { QTest::keySequence(memo.get(), QKeySequence(QKeySequence::Redo)); }

  std::unique_ptr<TMemo> memo;
};

// Whether `c` lets a line break after it.
bool BreaksAfter(QChar c) {
  // Line breaks are not among these, so the loop that looks for the end of a piece checks for "\n"
  // itself.
  return c == u' ' || c == u'\t' || c == u'-';
}

TEST(MemoLinesTest, BreaksGreedilyAfterBlanksAndWithinWordsWiderThanTheBox) {
  const QFont font(QStringLiteral("Arial"), 8);
  const TAdvances advances(font);
  // The sum runs over code points, so a surrogate pair counts once. Each advance is asked for at
  // the width reached so far, so the text must be measured from the start of its line.
  const auto widthOf = [&](QStringView text) {
    qreal width = 0;
    for (const char32_t c : text.toString().toStdU32String()) {
      width += advances.Of(c, width);
    }
    return width;
  };
  // Between them the texts have plain words, hyphens, a run of 300 letters with no place to break,
  // Cyrillic, both kinds of line break with an empty line, and characters outside the basic plane.
  const QString texts[] = {
      QStringLiteral("Theory of Widgets and the very long title that wraps around the box"),
      QStringLiteral("Supercalifragilisticexpialidocious-and-more-words-with-hyphens here"),
      QString(300, u'w'),
      QStringLiteral("Теория чисел: задачи и упражнения для начинающих читателей книги"),
      QStringLiteral("One\nTwo\u2028Three\n\nFour "),
      QStringLiteral("理論と実践の小さな部品についての本 😀 with emoji and 漢字"),
  };
  for (const QString& text : texts) {
    for (const qreal width : {40.0, 120.0, 281.0}) {
      SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
      TMemoLines lines;
      lines.Wrap(text, width, advances);
      QString joined;
      for (qsizetype line = 0; line < lines.Count(); ++line) {
        const qsizetype start = lines.Start(line);
        // End is where the shown text stops, and the start of the next line comes after any line
        // break. In "One\nTwo" the first line has end 3 and next 4.
        const qsizetype end = lines.End(line, text);
        const qsizetype next = line + 1 < lines.Count() ? lines.Start(line + 1) : text.size();
        // Line breaks are included here, so the joined pieces equal the text only if the lines
        // leave no gap and no overlap.
        joined += text.mid(start, next - start);
        QStringView shown = QStringView(text).mid(start, end - start);
        // Blanks at the end of a line may hang beyond the box.
        while (!shown.isEmpty() && shown.back() == u' ') {
          shown.chop(1);
        }
        // A single character has to be placed even in a box narrower than itself, so it is exempt.
        if (shown.size() > 1) {
          EXPECT_LE(widthOf(shown), width) << "line " << line;
        }
        // With no line break between the two lines, the first was wrapped. The last line has no
        // next piece to test and is left out.
        if (end == next && next < text.size()) {
          // A wrapped line ends after a blank or a hyphen, or within a word
          // that would not fit on a line of its own; either way the next
          // piece would not have fit after it.
          qsizetype pieceEnd = next;
          while (pieceEnd < text.size() && !BreaksAfter(text[pieceEnd]) &&
                 text[pieceEnd] != u'\n') {
            ++pieceEnd;
          }
          // After a blank or hyphen the next piece is the whole word, without the blank or hyphen
          // that ends it. Within a word it is one character: in the run of 'w' the line plus one
          // more 'w' must be too wide.
          const bool afterBreak = BreaksAfter(text[next - 1]);
          const QStringView kept = QStringView(text).mid(start, next - start);
          const QStringView piece = QStringView(text).mid(next, afterBreak ? pieceEnd - next : 1);
          EXPECT_GT(widthOf(kept.toString() + piece.toString()), width) << "line " << line;
        }
      }
      EXPECT_EQ(joined, text);
    }
  }
  TMemoLines lines;
  // The box is wide enough that only the line breaks end lines. They stand at 3, 7 and 13, so
  // lines start at 0, 4, 8 and 14, the last one empty.
  lines.Wrap(QStringLiteral("One\nTwo\u2028Three\n"), 1000, advances);
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(lines.Start(1), 4);
  EXPECT_EQ(lines.Start(2), 8);
  EXPECT_EQ(lines.Start(3), 14);
  // A line break belongs to the line it ends, while the end of the text, 14, is on the empty last
  // line.
  EXPECT_EQ(lines.LineOf(3), 0);
  EXPECT_EQ(lines.LineOf(4), 1);
  EXPECT_EQ(lines.LineOf(14), 3);
}

TEST_F(MemoTest, TypingAndRunsOfDeletionAreOneUndoStepEach) {
  Type("Theory of");
  Key(Qt::Key_Space);
  Type("Widgets");
  EXPECT_EQ(memo->toPlainText(), "Theory of Widgets");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(memo->toPlainText(), "Theory of Widge");
  // Moving the cursor parts the two runs: the Backspaces at the end and the Deletes at the start
  // are undone separately.
  Key(Qt::Key_Home);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  EXPECT_EQ(memo->toPlainText(), "eory of Widge");
  QApplication::clipboard()->setText("Th\r\nx");
  Key(Qt::Key_V, Qt::ControlModifier);
  // A pasted line break of any kind is kept as "\n".
  EXPECT_EQ(memo->toPlainText(), "Th\nxeory of Widge");

  // Newest first: the paste, the two Deletes, the two Backspaces, then all the typing at once, the
  // separately pressed space included.
  const QString steps[] = {"eory of Widge", "Theory of Widge", "Theory of Widgets", ""};
  for (const QString& before : steps) {
    Undo();
    EXPECT_EQ(memo->toPlainText(), before);
  }
  EXPECT_FALSE(memo->isUndoAvailable());
  // Two redos bring back the typing and the Backspaces. The Deletes and the paste are still
  // waiting to be redone.
  Redo();
  Redo();
  EXPECT_EQ(memo->toPlainText(), "Theory of Widge");
  // Undo brings back the selection a change replaced.
  memo->Select(7, 9);
  Type("o");
  EXPECT_EQ(memo->toPlainText(), "Theory o Widge");
  // A new change drops those waiting steps.
  EXPECT_FALSE(memo->isRedoAvailable());
  Undo();
  EXPECT_EQ(memo->toPlainText(), "Theory of Widge");
  EXPECT_EQ(memo->SelectedText(), "of");
}

TEST_F(MemoTest, KeysMoveAsInQtsTextBoxes) {
  // "ё" here is "е" with a combining diaeresis: one character on screen.
  memo->setPlainText(QString::fromUtf8("a😀e\u0308 of, (widgets)\nnext"));
  // Positions count UTF-16 units: the emoji takes 1 and 2, "e" with its mark 3 and 4, "of" starts
  // at 6, the line break is at 19, "next" starts at 20 and the text ends at 24.
  const struct {
    const char* name;
    qsizetype from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    qsizetype to;
  } moves[] = {
      {"Right over a surrogate pair", 1, Qt::Key_Right, Qt::NoModifier, 3},
      {"Right over a combining mark", 3, Qt::Key_Right, Qt::NoModifier, 5},
      {"Left over a combining mark", 5, Qt::Key_Left, Qt::NoModifier, 3},
      {"Left over a surrogate pair", 3, Qt::Key_Left, Qt::NoModifier, 1},
      {"a word to the right", 0, Qt::Key_Right, Qt::ControlModifier, 6},
      {"separators are a word", 8, Qt::Key_Right, Qt::ControlModifier, 10},
      {"a word to the left", 10, Qt::Key_Left, Qt::ControlModifier, 8},
      {"across the line break", 19, Qt::Key_Right, Qt::ControlModifier, 20},
      {"back across it", 20, Qt::Key_Left, Qt::ControlModifier, 19},
      {"the end of the line", 2, Qt::Key_End, Qt::NoModifier, 19},
      {"the start of the line", 23, Qt::Key_Home, Qt::NoModifier, 20},
      {"the end of the text", 0, Qt::Key_End, Qt::ControlModifier, 24},
      {"down a line", 0, Qt::Key_Down, Qt::NoModifier, 20},
      {"down from the last line", 22, Qt::Key_Down, Qt::NoModifier, 22},
      {"up from the first line", 3, Qt::Key_Up, Qt::NoModifier, 3},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    memo->Select(move.from, move.from);
    Key(move.key, move.modifiers);
    EXPECT_EQ(memo->CursorPosition(), move.to);
    // An anchor equal to the cursor means that nothing is left selected.
    EXPECT_EQ(memo->Anchor(), move.to);
  }
  // Shift extends the selection; an arrow without it goes to its end.
  memo->Select(6, 6);
  Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(memo->SelectedText(), "of");
  Key(Qt::Key_Left);
  // The arrow goes to the left end of the selection, 6, and not one character back from the cursor
  // at 8, which would be 7.
  EXPECT_EQ(memo->CursorPosition(), 6);
  // Up and down keep the width they started from.
  memo->setPlainText("abcdef\nab\nabcdef");
  memo->Select(5, 5);
  Key(Qt::Key_Down);
  // The lines start at 0, 7 and 10. From column 5 the cursor stops at the end of "ab", 9, and the
  // next Down returns to column 5, at 15.
  EXPECT_EQ(memo->CursorPosition(), 9);
  Key(Qt::Key_Down);
  EXPECT_EQ(memo->CursorPosition(), 15);
}

TEST_F(MemoTest, WrappedLinesAreLinesForTheKeysAndTheMouse) {
  const QString text = QStringLiteral(
      "Theory of Widgets and the very long title that wraps around the box for sure");
  memo->setPlainText(text);
  // Fatal, because the rest of the test needs a second line to exist.
  ASSERT_EQ(memo->LineCount(), 2);
  const qsizetype second = memo->LineStart(1);
  EXPECT_EQ(text[second - 1], u' ');
  // End stops before the blank the line was wrapped at.
  memo->Select(0, 0);
  Key(Qt::Key_End);
  // The position after the blank is already the start of the second line, so End has to stop one
  // short of it to stay on the first.
  EXPECT_EQ(memo->CursorPosition(), second - 1);
  Key(Qt::Key_Down);
  EXPECT_EQ(memo->CursorPosition(), text.size());
  Key(Qt::Key_Home);
  EXPECT_EQ(memo->CursorPosition(), second);

  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(2));
  EXPECT_EQ(memo->CursorPosition(), 2);
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, PointOf(second + 1));
  // The anchor stays at 2 from the plain click, so the selection runs from 2 to second + 1, which
  // is second - 1 characters.
  EXPECT_EQ(memo->SelectedText(), text.mid(2, second - 1));
  QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(11));
  EXPECT_EQ(memo->SelectedText(), "Widgets");
  // Straight after the double click and at the same point, this counts as the third click and
  // selects the whole text. Another step put between the two could break that.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(11));
  EXPECT_EQ(memo->SelectedText(), text);
  // A click beyond the end of a line wrapped at a blank is before the blank.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(memo->viewport()->width() - 2, PointOf(0).y()));
  EXPECT_EQ(memo->CursorPosition(), second - 1);
  QTest::mousePress(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(0));
  QTest::mouseMove(memo->viewport(), PointOf(6));
  QTest::mouseRelease(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(6));
  // The character under the release point is not taken in: dragging from 0 to 6 selects 0 up to 6,
  // without the blank.
  EXPECT_EQ(memo->SelectedText(), "Theory");
}

TEST_F(MemoTest, TheMouseHeldBelowTheBoxWhileSelectingScrollsItOn) {
  memo->setPlainText(QStringLiteral("line\n").repeated(40));
  QTest::mousePress(memo->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(2));
  // The pointer rests 5 pixels below the viewport and sends nothing more, so any scrolling during
  // the wait below is the box's own doing.
  QTest::mouseMove(memo->viewport(), QPoint(10, memo->viewport()->height() + 5));
  // Read after the move, so that what the move itself scrolled does not count.
  const int scrolled = memo->verticalScrollBar()->value();
  const qsizetype reached = memo->CursorPosition();
  QTest::qWait(300);
  EXPECT_GT(memo->verticalScrollBar()->value(), scrolled);
  EXPECT_GT(memo->CursorPosition(), reached);
  QTest::mouseRelease(memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, memo->viewport()->height() + 5));
  const int released = memo->verticalScrollBar()->value();
  QTest::qWait(150);
  // Releasing the button has to stop the scrolling, or the value would go on growing during the
  // second wait.
  EXPECT_EQ(memo->verticalScrollBar()->value(), released);
  EXPECT_EQ(memo->Anchor(), 2);
}

TEST_F(MemoTest, DroppedTextGoesInAtTheDropAndAMovedSelectionIsOneStep) {
  memo->setPlainText("Widgets Theory of ");
  QMimeData dragged;
  dragged.setText("Widgets ");
  // The drag enters before it drops, as a real one does. Position 18 is the end of the text.
  QDragEnterEvent enter(PointOf(18), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(memo->viewport(), &enter);
  QDropEvent drop(PointOf(18), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(memo->viewport(), &drop);
  EXPECT_EQ(memo->toPlainText(), "Widgets Theory of Widgets ");
  EXPECT_EQ(memo->SelectedText(), "Widgets ");
  Undo();
  EXPECT_EQ(memo->toPlainText(), "Widgets Theory of ");

  // Dragging a selection within the box moves it, either way.
  memo->Select(0, 8);
  // The target is counted in the text before the selection is taken out: 18 here becomes 10 once
  // the 8 characters before it are gone.
  memo->MoveSelection(18);
  EXPECT_EQ(memo->toPlainText(), "Theory of Widgets ");
  EXPECT_EQ(memo->SelectedText(), "Widgets ");
  memo->Select(0, 7);
  // "Theory " moves from the start to 17, just before the last blank, which leaves two blanks at
  // the end.
  memo->MoveSelection(17);
  EXPECT_EQ(memo->toPlainText(), "of WidgetsTheory  ");
  // The moved text is still selected, from 10 to 17, and 12 lies within it. Such a move changes
  // nothing and adds no undo step, as the next Undo shows by going back past the move to 17.
  memo->MoveSelection(12);
  EXPECT_EQ(memo->toPlainText(), "of WidgetsTheory  ");
  Undo();
  EXPECT_EQ(memo->toPlainText(), "Theory of Widgets ");
  Undo();
  EXPECT_EQ(memo->toPlainText(), "Widgets Theory of ");
}

TEST_F(MemoTest, InputMethodsCommitInPlaceOfTheSelectionAndSeeTextAroundTheCursor) {
  memo->setPlainText("Theory of Widgets");
  memo->Select(7, 9);
  // The event goes to the box itself and not to its viewport, unlike the mouse and drop events. It
  // is sent again further down to end the composition.
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("on"));
  QApplication::sendEvent(memo.get(), &commit);
  EXPECT_EQ(memo->toPlainText(), "Theory on Widgets");
  Undo();
  EXPECT_EQ(memo->SelectedText(), "of");
  // Text being composed takes the place of the selection at once, and is
  // not the box's text until it is committed.
  QInputMethodEvent preedit(QStringLiteral("ю"), {});
  QApplication::sendEvent(memo.get(), &preedit);
  // Only the selected "of" is gone, with the blanks on both sides of it left; the letter being
  // composed is not in the text.
  EXPECT_EQ(memo->toPlainText(), "Theory  Widgets");
  QApplication::sendEvent(memo.get(), &commit);
  EXPECT_EQ(memo->toPlainText(), "Theory on Widgets");
  EXPECT_EQ(memo->inputMethodQuery(Qt::ImSurroundingText).toString(), "Theory on Widgets");
  // The cursor follows the committed text: 7 plus the two letters of "on".
  EXPECT_EQ(memo->inputMethodQuery(Qt::ImCursorPosition).toInt(), 9);

  // A huge text is shown to input methods only around the cursor.
  const QString huge(3'000'000, u'x');
  memo->setPlainText(huge);
  memo->Select(1'500'000, 1'500'000);
  const QString around = memo->inputMethodQuery(Qt::ImSurroundingText).toString();
  // Handing over all three million characters on each query would be slow, so the answer is
  // bounded whatever the size of the text.
  EXPECT_LT(around.size(), 4096);
  // The cursor position is counted within the returned piece, not the whole text, and here falls
  // in its middle.
  EXPECT_EQ(around.left(memo->inputMethodQuery(Qt::ImCursorPosition).toInt()),
            huge.mid(1'500'000 - around.size() / 2, around.size() / 2));
}

TEST_F(MemoTest, TheContextMenuHasQtsActionsAndTheirStates) {
  memo->setPlainText("Theory of Widgets");
  memo->Select(7, 9);
  // Paste is enabled only with something to paste, so the clipboard is filled before the menu is
  // asked for.
  QApplication::clipboard()->setText("x");
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            memo->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(memo->viewport(), &request);
  // The menu is open when sendEvent returns, so it can be looked at here without a timer.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // Keyed by object name, so neither the order of the actions nor their translated labels matter.
  std::map<QString, bool> enabled;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      enabled[action->objectName()] = action->isEnabled();
    }
  }
  // Setting the text and selecting leave nothing to undo; cut, copy and delete are enabled because
  // "of" is selected.
  const std::map<QString, bool> expected{
      {"edit-undo", false}, {"edit-redo", false},  {"edit-cut", true},  {"edit-copy", true},
      {"edit-paste", true}, {"edit-delete", true}, {"select-all", true}};
  EXPECT_EQ(enabled, expected);
  menu->findChild<QAction*>("edit-delete")->trigger();
  menu->close();
  EXPECT_EQ(memo->toPlainText(), "Theory  Widgets");
  // Delete from the menu is a step that can be undone, like the Delete key.
  EXPECT_TRUE(memo->isUndoAvailable());
}

TEST_F(MemoTest, ScreenReadersReadAndEditTheText) {
  memo->setAccessibleName("Title");
  memo->setPlainText("Theory of Widgets");
  memo->Select(7, 9);
  // Qt keeps the interface and owns it, so the test must not delete it.
  QAccessibleInterface* described = QAccessible::queryAccessibleInterface(memo.get());
  ASSERT_NE(described, nullptr);
  EXPECT_EQ(described->role(), QAccessible::EditableText);
  EXPECT_EQ(described->text(QAccessible::Name), "Title");
  EXPECT_TRUE(described->state().multiLine);
  QAccessibleTextInterface* text = described->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 17);
  // The end offset is exclusive, here and in replaceText below: 7 to 9 is the two letters of "of".
  EXPECT_EQ(text->text(7, 9), "of");
  EXPECT_EQ(text->cursorPosition(), 9);
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(7, 9));
  // Screen readers give points in screen coordinates, so the viewport point is mapped first.
  EXPECT_EQ(text->offsetAtPoint(memo->viewport()->mapToGlobal(PointOf(2))), 2);
  QAccessibleEditableTextInterface* editable = described->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  editable->replaceText(7, 9, "on");
  EXPECT_EQ(memo->toPlainText(), "Theory on Widgets");
}

}  // namespace
