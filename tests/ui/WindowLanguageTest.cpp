// The window speaks one language at a time, the first of the user's that it
// has, in its own texts and in Qt's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "Application.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "KeystrokeFilter.h"
#include "MessageBoxes.h"
#include "Translated.h"
#include "Unit.h"
#include "WindowMessages.h"

namespace {

class WindowLanguageTest : public ::testing::Test {
 protected:
  // The installed translations belong to the one application object that all tests of the process
  // share, so English is put back after each test here. Without this, a later test that expects
  // "Generate" could meet "Скласти".
  void TearDown() override { InstallTranslations(*qApp, {QStringLiteral("en-US")}); }
};

TEST_F(WindowLanguageTest, TakesTheFirstOfTheUsersLanguagesItHas) {
  // English is not in this list, yet it counts as a language the window has: with English listed
  // before Russian the answer is "en", not "ru". It is also what is left when nothing matches, as
  // for "C" or an empty list. The entries "ru_RU" and "UK-ua" hold the matching to either
  // separator and either letter case.
  const QStringList translated = {QStringLiteral("ru"), QStringLiteral("uk")};
  const struct {
    QStringList uiLanguages;
    const char* language;
  } cases[] = {
      {{"de", "de-Latn-DE", "de-DE"}, "en"},
      {{"fr-FR", "fr-Latn-FR", "fr"}, "en"},
      {{"en-US", "en-Latn-US", "en", "ru", "ru-Cyrl-RU", "ru-RU"}, "en"},
      {{"uk", "uk-Cyrl-UA", "uk-UA", "ru", "ru-Cyrl-RU", "ru-RU"}, "uk"},
      {{"de-DE", "ru_RU"}, "ru"},
      {{"UK-ua"}, "uk"},
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowLanguage(c.uiLanguages, translated), c.language)
        << c.uiLanguages.join(',').toStdString();
  }
}

// What a user sees of each kind of text: a caption of the form, one of its
// warnings, the standard buttons of a question, and a field's context menu.
struct TSeen {
  QString generate;
  std::string warning;
  QString yes;
  QString no;
  QString undo;
  QString selectAll;
};

// Builds a new form on each call, so its texts are those of the translations installed just
// before; call InstallTranslations first. The first two callbacks do nothing, and the third
// answers no.
TSeen SeenInTheWindow() {
  TSeen seen;
  TForm1 form({[](const std::string&) {}, [](const std::string&) {},
               [](const std::string&) { return false; }});
  seen.generate = form.findChild<QPushButton*>(QStringLiteral("Button1"))->text();
  seen.warning = KeyRefusalText(TTextField::Author1, TKeyRefusal::BadSymbol, Translated);
  const std::unique_ptr<QMessageBox> question =
      MakeMessageBox(QMessageBox::Question, QStringLiteral("Quillory"), QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No);
  // The ampersand marks the shortcut letter, whose place differs between languages, so it is taken
  // out before comparing.
  seen.yes = question->button(QMessageBox::Yes)->text().remove(u'&');
  seen.no = question->button(QMessageBox::No)->text().remove(u'&');
  // The caller owns the menu. It is declared after the form and so destroyed before it, while the
  // field it acts on still exists.
  const std::unique_ptr<QMenu> menu(
      form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->createStandardContextMenu());
  const QList<QAction*> actions = menu->actions();
  // Undo is taken as the first entry and Select All as the last. What follows a tab is the key
  // shortcut: "&Undo\tCtrl+Z" becomes "Undo".
  seen.undo = actions.front()->text().remove(u'&').section(u'\t', 0, 0);
  seen.selectAll = actions.back()->text().remove(u'&').section(u'\t', 0, 0);
  return seen;
}

// The user's languages as Qt reads them from each environment.
TEST_F(WindowLanguageTest, EveryTextIsInTheOneLanguageChosen) {
  const TSeen english{"Generate", "Do not use this symbol!", "Yes", "No", "Undo", "Select All"};
  const TSeen russian{"Составить", "Этот символ недопустим!", "Да",
                      "Нет",       "Отменить действие",       "Выделить всё"};
  const TSeen ukrainian{"Скласти",     "Цей символ неприпустимий!", "Так", "Ні", "Повернути",
                        "Виділити все"};
  const struct {
    // Serves only as the label of a failure; the test does not set it, and uiLanguages alone goes
    // to InstallTranslations.
    const char* environment;
    QStringList uiLanguages;
    const char* language;
    const TSeen& seen;
  } cases[] = {
      {"LANGUAGE=de", {"de", "de-Latn-DE", "de-DE"}, "en", english},
      {"LANG=fr_FR.UTF-8", {"fr-FR", "fr-Latn-FR", "fr"}, "en", english},
      {"LANGUAGE=en_US:ru",
       {"en-US", "en-Latn-US", "en", "ru", "ru-Cyrl-RU", "ru-RU"},
       "en",
       english},
      {"LANGUAGE=uk:ru",
       {"uk", "uk-Cyrl-UA", "uk-UA", "ru", "ru-Cyrl-RU", "ru-RU"},
       "uk",
       ukrainian},
      {"LANG=ru_RU.UTF-8", {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru", russian},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    EXPECT_EQ(InstallTranslations(*qApp, c.uiLanguages), c.language);
    const TSeen seen = SeenInTheWindow();
    EXPECT_EQ(seen.generate, c.seen.generate);
    EXPECT_EQ(seen.warning, c.seen.warning);
    EXPECT_EQ(seen.yes, c.seen.yes);
    EXPECT_EQ(seen.no, c.seen.no);
    EXPECT_EQ(seen.undo, c.seen.undo);
    EXPECT_EQ(seen.selectAll, c.seen.selectAll);
  }
}

TEST_F(WindowLanguageTest, CountsTakeTheirPluralForm) {
  // One, few and many: 1 and 21 take the first form, 2 and 22 the second, 5, 11 and 25 the third,
  // so 11 does not follow its last digit. The arrays below hold their words in this same order.
  const long long counts[] = {1, 2, 5, 11, 21, 22, 25};
  const struct {
    const char* language;
    std::array<const char*, 7> characters;
    std::array<const char*, 7> bytes;
  } cases[] = {
      {"ru",
       {"символ", "символа", "символов", "символов", "символ", "символа", "символов"},
       {"байт", "байта", "байт", "байт", "байт", "байта", "байт"}},
      {"uk",
       {"символ", "символи", "символів", "символів", "символ", "символи", "символів"},
       {"байт", "байти", "байтів", "байтів", "байт", "байти", "байтів"}},
  };
  for (const auto& c : cases) {
    InstallTranslations(*qApp, {QString::fromLatin1(c.language)});
    for (std::size_t i = 0; i < std::size(counts); ++i) {
      const std::string n = std::to_string(counts[i]);
      // The signs around the word make the match whole: ": 1 символ," is not found in ": 1
      // символа," or in ": 21 символ,".
      EXPECT_NE(SayCount(Translated, kFieldTooLong, counts[i], {"200"})
                    .find(": " + n + " " + c.characters[i] + ","),
                std::string::npos)
          << c.language << " " << n;
      TFileNameProblem tooLong;
      tooLong.kind = TFileNameProblemKind::TooManyBytes;
      tooLong.length = static_cast<std::size_t>(counts[i]);
      // A limit of 0 keeps each length above the limit, down to the count of 1.
      tooLong.limit = 0;
      EXPECT_NE(FileNameWarningText({tooLong}, Translated).find(" " + n + " " + c.bytes[i] + " "),
                std::string::npos)
          << c.language << " " << n;
    }
  }
}

}  // namespace
