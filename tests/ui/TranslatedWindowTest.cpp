// The window in Russian and Ukrainian, as a user whose locale is Russian or
// Ukrainian sees it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "Application.h"
#include "MessageBoxes.h"
#include "WindowFixture.h"

namespace {

// The window in the language its parameter names ("ru", "uk").
class TranslatedWindowTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The translations go in before the base class builds the form, so the captions are already in
  // the tested language when the window is laid out and shown.
  void SetUp() override {
    InstallTranslations(*qApp, {QString::fromLatin1(GetParam())});
    WindowTest::SetUp();
  }
  // The form is destroyed first, so no live window meets the language change. English is then put
  // back because qApp outlives the test, and tests that compare English texts may run after it in
  // the same process.
  void TearDown() override {
    form.reset();
    InstallTranslations(*qApp, {QStringLiteral("en-US")});
  }
};

// A suite of its own, because its tests compare literal Russian texts and so run with "ru" alone.
// It inherits the set-up, not the TEST_P cases of the base suite.
class RussianWindowTest : public TranslatedWindowTest {};

TEST_P(TranslatedWindowTest, EveryCaptionFitsItsPlace) {
  Combo("ComboBox1")->setCurrentIndex(1);
  for (QLabel* label : form->findChildren<QLabel*>()) {
    EXPECT_LE(label->sizeHint().width(), label->width())
        << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" needs "
        << label->sizeHint().width();
  }
  // A check box's or button's text fits the room its style leaves for it.
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
    QStyleOptionButton option;
    // initFrom copies the widget's state, rectangle and font metrics but knows nothing of a
    // button's text, so the text is filled in by hand.
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
    if (!check && qobject_cast<QPushButton*>(button) == nullptr) {
      continue;
    }
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    // The ampersand marks the shortcut letter and takes no room when drawn, so it is left out of
    // the measured width.
    const int needed =
        button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
    EXPECT_LE(needed, room.width())
        << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
  }
}

TEST_P(TranslatedWindowTest, EveryLanguageAndRoleFitsItsBox) {
  for (const char* name : {"ComboBox1", "ComboBox2"}) {
    QComboBox* box = Combo(name);
    const QLineEdit* text = box->lineEdit();
    for (int i = 0; i < box->count(); ++i) {
      // Four pixels of the contents are kept free: a contents rectangle 60 wide lets a text be at
      // most 56 wide.
      EXPECT_LE(text->fontMetrics().horizontalAdvance(box->itemText(i)),
                text->contentsRect().width() - 4)
          << name << " \"" << box->itemText(i).toStdString() << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RussianAndUkrainian, TranslatedWindowTest, ::testing::Values("ru", "uk"));

TEST_P(RussianWindowTest, WarningsQuestionsAndStandardButtonsAreRussian) {
  EXPECT_EQ(Get<QPushButton>("Button1")->text(), "Составить");
  EXPECT_EQ(Combo("ComboBox1")->currentText(), "Англ.");
  Combo("ComboBox1")->setCurrentIndex(1);
  EXPECT_EQ(Combo("ComboBox1")->itemText(1), "Рус.");
  Type(Edit("Edit1"), "q");
  // A Cyrillic letter passes the alphabet check, but the "q" before it was refused, so Edit1 is
  // still empty and Edit2 stays locked. That gives the second warning; the bar in the title gives
  // the third on the click.
  Type(Edit("Edit2"), "Ж");
  Memo("Memo1")->setPlainText("Сказка|быль");
  Click("Button1");
  EXPECT_EQ(shown,
            (std::vector<std::string>{
                "Warning: Используйте кириллицу!", "Warning: Сначала введите автора № 1!",
                "Warning: Такое имя файла недопустимо!\n\n\u2022 В имени есть \"|\" — этого не "
                "принимают Windows и диски и сетевые папки, которые она читает."}));

  const std::unique_ptr<QMessageBox> question =
      MakeMessageBox(QMessageBox::Question, "Quillory " QUILLORY_SHORT_VERSION, "?",
                     QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(question->button(QMessageBox::Yes)->text().remove(u'&'), "Да");
  EXPECT_EQ(question->button(QMessageBox::No)->text().remove(u'&'), "Нет");
}

TEST_P(RussianWindowTest, TheRenameQuestionAndTheSystemsReasonAreRussian) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"scan.djvu", "Optik.djvu"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  Open({folder.filePath("scan.djvu")});
  Memo("Memo1")->setPlainText("Optik");
  // Saying yes lets the rename go ahead, so it runs into the Optik.djvu made above and the
  // system's reason appears.
  answer = true;
  Click("Button1");
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Question: Переименовать скан?\n\nТекущее имя: scan.djvu\nНовое имя: "
                       "Optik.djvu",
                       "Warning: Скан не переименован в «Optik.djvu»: файл уже существует!"}));
}

INSTANTIATE_TEST_SUITE_P(Russian, RussianWindowTest, ::testing::Values("ru"));

}  // namespace
