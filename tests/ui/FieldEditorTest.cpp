// The field editor: a line edit and a text box read and changed alike, each
// change one step of its field's own undo.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstring>
#include <memory>

#include "FieldEditor.h"

namespace {

// A field of either kind, shown, with `typed` typed into it.
struct TShownField {
  TShownField(bool lines, const QString& typed) {
    if (lines) {
      widget = std::make_unique<QPlainTextEdit>();
    } else {
      widget = std::make_unique<QLineEdit>();
    }
    widget->show();
    widget->setFocus();
    QTest::keyClicks(widget.get(), typed);
  }
  void Undo() const { QTest::keyClick(widget.get(), Qt::Key_Z, Qt::ControlModifier); }
  std::string Text() const { return TFieldEditor(widget.get()).Text().toStdString(); }

  std::unique_ptr<QWidget> widget;
};

TEST(FieldEditorTest, EachReplacementIsAStepOfItsOwnAndEachFieldKeepsItsOwnUndo) {
  for (const bool lines : {false, true}) {
    SCOPED_TRACE(lines ? "a text box" : "a line edit");
    const struct {
      const char* what;
      TTextSpan span;
      const char* text;
      const char* after;
    } cases[] = {
        {"at the end", {9, 0}, " Numbers", "Theory of Numbers"},
        {"in the middle", {6, 0}, " Number", "Theory Number of"},
        {"at the start", {0, 0}, "A ", "A Theory of"},
        {"in place of a word", {7, 2}, "and", "Theory and"},
        {"in place of it all", {0, 9}, "Optics", "Optics"},
    };
    for (const auto& each : cases) {
      SCOPED_TRACE(each.what);
      TShownField field(lines, "Theory of");
      TShownField other(lines, "Smith");
      TFieldEditor editor(field.widget.get());
      editor.Replace(each.span, each.text);
      TFieldEditor(other.widget.get()).Replace({5, 0}, " J.");
      EXPECT_EQ(field.Text(), each.after);
      EXPECT_EQ(editor.Selection().start, each.span.start + static_cast<int>(strlen(each.text)));
      // Typed after the change, a step of its own too.
      QTest::keyClicks(field.widget.get(), "!");
      field.Undo();
      EXPECT_EQ(field.Text(), each.after);
      field.Undo();
      EXPECT_EQ(field.Text(), "Theory of");
      EXPECT_EQ(other.Text(), "Smith J.");
      other.Undo();
      EXPECT_EQ(other.Text(), "Smith");
    }
  }
}

TEST(FieldEditorTest, ATextBoxGivesItsLinesWithLineBreaksAndKeepsNoBreakSpaces) {
  TShownField box(true, "");
  TFieldEditor editor(box.widget.get());
  editor.Replace({0, 0}, QStringLiteral("Theory\u00a0of\nNumbers"));
  EXPECT_EQ(editor.Text(), QStringLiteral("Theory\u00a0of\nNumbers"));
  // A line break is one position, as in the text.
  editor.Select({10, 7});
  EXPECT_EQ(editor.SelectedText(), "Numbers");
  editor.Select({5, 3});
  EXPECT_EQ(editor.SelectedText(), QStringLiteral("y\u00a0o"));
  editor.Replace(editor.Selection(), "y\n\no");
  EXPECT_EQ(editor.Text(), "Theory\n\nof\nNumbers");
  box.Undo();
  EXPECT_EQ(editor.Text(), QStringLiteral("Theory\u00a0of\nNumbers"));
}

}  // namespace
