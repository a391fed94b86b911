#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CSpinEdit.h"
#include "Desk.h"
#include "MemoAccess.h"
#include "Unit.h"
#include "WaitUntil.h"

// The form's caption, with the version the build gives the program.
inline const QString kCaption = QStringLiteral("Quillory " QUILLORY_SHORT_VERSION " | by Varnokel");

// The main window, shown and active, with warning and error boxes recorded
// instead of shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts with nothing remembered.
    QSettings().clear();
    MakeForm();
  }

  // A new window, as at the program's start, in place of the one there was;
  // with `waitActive`, once the window system has made it active.
  void MakeForm(bool waitActive = true) {
    form.reset();
    form = std::make_unique<TForm1>(
        TMessageBoxes{[this](const std::string& message) {
                        if (throwOnWarning) {
                          throw std::runtime_error("box failed: " + message);
                        }
                        shown.push_back("Warning: " + message);
                      },
                      [this](const std::string& message) { shown.push_back("Error: " + message); },
                      [this](const std::string& question) {
                        shown.push_back("Question: " + question);
                        return answer;
                      }},
        PageProgram(PageProgramName()));
    form->show();
    if (!waitActive) {
      return;
    }
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // The page program the desk starts.
  virtual QString PageProgramName() const { return QStringLiteral("quillory-page"); }

  template <typename T>
  T* Get(const char* name) const {
    T* widget = form->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Edit(const char* name) const { return Get<QLineEdit>(name); }
  QPlainTextEdit* Memo(const char* name) const { return Get<QPlainTextEdit>(name); }
  TCSpinEdit* Spin(const char* name) const { return Get<TCSpinEdit>(name); }
  QComboBox* Combo(const char* name) const { return Get<QComboBox>(name); }
  QString Caption(const char* name) const { return Get<QLabel>(name)->text(); }

  // Types each character as a key press; characters beyond ASCII come as
  // the text of a key without a key code, as from a national layout.
  void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const char32_t c : text.toStdU32String()) {
      if (c < 0x80) {
        QTest::keyClick(widget, static_cast<char>(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromStdU32String({c}),
                            Qt::NoModifier);
      }
    }
  }
  void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    widget->setFocus();
    QTest::keyClick(widget, key, modifiers);
  }
  // Opens scans as the window does, and waits until every one is found;
  // the form is the active window again, as for a user who goes on typing.
  void Open(const QStringList& paths) {
    form->OpenScans(paths);
    auto* session = form->findChild<TNamingSession*>();
    ASSERT_WAIT_UNTIL(!session->Opening(), 30000);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Presses a key as a keyboard does, on `widget` with the focus in its
  // window and that window active: the window's shortcuts see it first.
  void KeyInItsWindow(QWidget* widget, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ActivateItsWindow(widget);
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, key, modifiers);
  }
  // Makes `widget`'s window active as the user does, once the desk, if it is
  // the desk's, would no longer give the activation back to the form.
  void ActivateItsWindow(QWidget* widget) {
    if (const auto* desk = qobject_cast<const TDesk*>(widget->window())) {
      ASSERT_WAIT_UNTIL(!desk->HandingFocusBack(), 10000);
    }
    QApplication::setActiveWindow(widget->window());
  }
  void SetSpin(const char* name, const QString& text) {
    TCSpinEdit* spin = Spin(name);
    Key(spin, Qt::Key_A, Qt::ControlModifier);
    Key(spin, Qt::Key_Backspace);
    Type(spin, text);
  }
  void Click(const char* name) { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }
  // Opens the context menu of `field` and chooses its action whose text
  // starts with `name`, which must be there and enabled.
  void ChooseFromMenu(QWidget* field, const QString& name) {
    field->setFocus();
    // A text box takes the click on its viewport.
    auto* box = qobject_cast<QPlainTextEdit*>(field);
    QWidget* clicked = box != nullptr ? box->viewport() : field;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              clicked->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(clicked, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(name)) {
        chosen = action;
      }
    }
    ASSERT_NE(chosen, nullptr) << name.toStdString();
    EXPECT_TRUE(chosen->isEnabled()) << name.toStdString();
    chosen->trigger();
    menu->close();
  }
  void ChooseLanguage(int index) {
    QComboBox* box = Combo("ComboBox1");
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, box->itemText(index).left(2));
    ASSERT_EQ(box->currentIndex(), index);
  }
  QString Result() const { return QString::fromStdString(MemoText(*Memo("Memo2"))); }

  std::vector<std::string> shown;
  bool throwOnWarning = false;
  bool answer = false;
  std::unique_ptr<TForm1> form;
};
