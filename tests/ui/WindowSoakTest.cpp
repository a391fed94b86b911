// Drives the window with a long random stream of what a user can do and
// checks after every step what must always hold. The stream's seed is
// printed; set QUILLORY_SOAK_SEED to replay a failing run.

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "ComposeName.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "FilterOracle.h"
#include "MemoAccess.h"
#include "Title.h"
#include "WindowFixture.h"

namespace {

constexpr int kEvents = 3000;

// One sample of each kind of character the filters tell apart.
const char32_t kCharacters[] = {U'a',  U'Q', U'z', U'ж', U'Я', U'ё', U'Ё', U'і',      U'ї',  U'є',
                                U'ґ',  U'0', U'7', U' ', U'.', U',', U'-', U';',      U'\'', U'"',
                                U'\\', U'[', U']', U'{', U'}', U'<', U'>', U'!',      U'#',  U'$',
                                U'%',  U'&', U'(', U')', U'*', U'+', U'/', U':',      U'=',  U'?',
                                U'@',  U'^', U'_', U'`', U'|', U'~', U'é', U'\u00A0', U'😀'};

// The texts without the "Warning: " that stands before them in `shown`. The numbers stop at 3
// because a numbered field asks for the one before it: a key typed into a locked fourth author
// field asks for author 3.
const std::set<std::string> kWarnings = {
    "Use Cyrillics!",
    "Use Latin letters!",
    "Do not use this symbol!",
    "First write the author number 1!",
    "First write the author number 2!",
    "First write the author number 3!",
    "First write the transcription number 1!",
    "First write the transcription number 2!",
    "First write the transcription number 3!",
    "Write the title!",
};

// The first line alone, as the lines under it depend on the name. Unlike the texts above it
// carries its prefix.
const std::string kNameWarning = "Warning: This name will not do as a file name!\n";

class WindowSoakTest : public WindowTest {
 protected:
  struct TField {
    const char* name;
    const char* previous;              // the field that must hold text first, if any
    std::optional<TTextField> filter;  // none: the field takes every key
  };

  // Reads the variable as a decimal number; text that starts with no number gives seed 0, not a
  // random one.
  std::uint32_t Seed() const {
    const char* replay = std::getenv("QUILLORY_SOAK_SEED");
    return replay != nullptr ? static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10))
                             : std::random_device()();
  }

  // Gives 0 to maxLength characters, about one in eight a line break. The length counts
  // characters, so with 😀, which takes two UTF-16 units, the QString can be longer than maxLength.
  QString RandomText(std::mt19937& random, std::size_t maxLength) {
    QString text;
    const std::size_t length = random() % (maxLength + 1);
    for (std::size_t i = 0; i < length; ++i) {
      const char32_t c = random() % 8 == 0 ? U'\n' : kCharacters[random() % std::size(kCharacters)];
      text += QString::fromStdU32String(std::u32string(1, c));
    }
    return text;
  }

  // The description as the fields show it, read the way a user reads them.
  TBookDescription Shown() const {
    TBookDescription d;
    const int language = Combo("ComboBox1")->currentIndex();
    // A box that nobody has chosen from has index -1 while it displays "English"; that counts as
    // English here, as -1 counts as author below. Otherwise the row number must equal the enum
    // value.
    d.Language = language < 0 ? blEnglish : static_cast<TBookLanguage>(language);
    d.Role = Combo("ComboBox2")->currentIndex() == 1 ? crEditor : crAuthor;
    const char* authors[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* transcriptions[] = {"Edit6", "Edit7", "Edit8", "Edit9"};
    for (std::size_t i = 0; i < 4; ++i) {
      d.Authors[i] = Edit(authors[i])->text().toStdString();
      d.Transcriptions[i] = Edit(transcriptions[i])->text().toStdString();
    }
    d.TitleLines = SplitTitleLines(MemoText(*Memo("Memo1")));
    d.Year = Spin("CSpinEdit1")->text().toInt();
    d.Pages = Spin("CSpinEdit2")->text().toInt();
    d.Edition = Spin("CSpinEdit3")->text().toInt();
    d.Dpi = Combo("ComboBox3")->currentText().toStdString();
    d.Publisher = Edit("Edit5")->text().toStdString();
    d.TopicCode = Edit("Edit10")->text().toStdString();
    d.AndOthers = Get<QCheckBox>("CheckBox5")->isChecked();
    d.Landscape = Get<QCheckBox>("CheckBox1")->isChecked();
    d.Ocr = Get<QCheckBox>("CheckBox2")->isChecked();
    d.Color = Get<QCheckBox>("CheckBox3")->isChecked();
    d.Kromsated = Get<QCheckBox>("CheckBox4")->isChecked();
    return d;
  }

  // Reads the text and does not call Value(), because Value() can itself rewrite the text, as
  // "12+-" to "0", and would hide what the user sees.
  void ExpectSpinInRange(const char* name) {
    TCSpinEdit* spin = Spin(name);
    bool number = false;
    const int value = spin->text().toInt(&number);
    EXPECT_TRUE(number) << name << " holds '" << spin->text().toStdString() << "'";
    EXPECT_GE(value, spin->MinValue()) << name;
    EXPECT_LE(value, spin->MaxValue()) << name;
  }
};

TEST_F(WindowSoakTest, RandomUseKeepsEveryPromise) {
  // All later choices come from this one generator, so the seed fixes the whole run. A draw added,
  // removed or moved makes an old seed replay something else.
  const std::uint32_t seed = Seed();
  std::cout << "soak seed " << seed << " (replay with QUILLORY_SOAK_SEED=" << seed << ")\n";
  std::mt19937 random(seed);

  using F = TTextField;
  const TField fields[] = {
      {"Edit1", nullptr, F::Author1},        {"Edit2", "Edit1", F::Author2},
      {"Edit3", "Edit2", F::Author3},        {"Edit4", "Edit3", F::Author4},
      {"Edit6", nullptr, F::Transcription1}, {"Edit7", "Edit6", F::Transcription2},
      {"Edit8", "Edit7", F::Transcription3}, {"Edit9", "Edit8", F::Transcription4},
      {"Memo1", nullptr, F::Title},          {"Edit5", nullptr, F::Publisher},
      {"Edit10", nullptr, F::Topic},         {"Memo2", nullptr, {}}};
  const char* spins[] = {"CSpinEdit1", "CSpinEdit2", "CSpinEdit3"};
  const char* checks[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};
  const Qt::Key spinKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};

  // Takes a line edit or a plain text edit; the name of another kind of widget would end in a null
  // pointer.
  const auto textOf = [this](const char* name) {
    QWidget* widget = Get<QWidget>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      return edit->text();
    }
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
  };

  for (int event = 0; event < kEvents; ++event) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " event " << event);
    const TField& field = fields[random() % std::size(fields)];
    QWidget* target = Get<QWidget>(field.name);
    // Taken before the event, since the event may change both texts. One blank in the field before
    // is enough to unlock.
    const bool locked = field.previous != nullptr && textOf(field.previous).isEmpty();
    const QString before = textOf(field.name);
    bool keyIntoField = false;

    // Out of twelve, typing and generating have three chances each and the other six kinds one.
    switch (random() % 12) {
      case 0:
      case 1:
      case 2:
        if (target->isVisible()) {
          const char32_t c = kCharacters[random() % std::size(kCharacters)];
          const QString typed = QString::fromStdU32String(std::u32string(1, c));
          const bool russian = Combo("ComboBox1")->currentIndex() == blRussian;
          const bool accepted =
              !field.filter || (!locked && PassesCharacterTests(*field.filter, russian, c));
          Type(target, typed);
          keyIntoField = true;
          // Nothing typed is lost, and nothing refused gets in.
          if (accepted) {
            // Sizes count UTF-16 units on both sides, so 😀 adds 2. Comparing sizes alone makes it
            // unimportant where the cursor was.
            EXPECT_EQ(textOf(field.name).size(), before.size() + typed.size()) << field.name;
          } else {
            EXPECT_EQ(textOf(field.name), before) << field.name;
            EXPECT_FALSE(shown.empty()) << field.name << " refused a key without a warning";
          }
        }
        break;
      case 3:
        if (target->isVisible()) {
          const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Return};
          Key(target, keys[random() % 2]);
          keyIntoField = true;
        }
        break;
      case 4:
        if (target->isVisible()) {
          // Pasting goes past the filters, which is how slashes, digits and letters of the wrong
          // alphabet get into the fields and from there into the composed name.
          QApplication::clipboard()->setText(RandomText(random, 40));
          Key(target, Qt::Key_V, Qt::ControlModifier);
          keyIntoField = true;
        }
        break;
      case 5:
        // Changing the language empties the form, so it gets only a quarter of this case, about 1
        // event in 48; otherwise few names would have several parts.
        if (random() % 4 == 0) {
          ChooseLanguage(static_cast<int>(random() % 8));
        } else {
          Combo("ComboBox2")->setCurrentIndex(static_cast<int>(random() % 2));
          Combo("ComboBox3")->setCurrentIndex(static_cast<int>(random() % 9));
        }
        break;
      case 6: {
        const char* spin = spins[random() % std::size(spins)];
        Key(Spin(spin), spinKeys[random() % std::size(spinKeys)]);
        break;
      }
      case 7: {
        const char* spin = spins[random() % std::size(spins)];
        const QString typed[] = {"1987", "0", "-5", "99999999999", "12a", "", "+", "2051"};
        SetSpin(spin, typed[random() % std::size(typed)]);
        // A focused box may hold a number out of range or nothing at all; it is brought into range
        // when the focus leaves.
        Memo("Memo2")->setFocus();
        ExpectSpinInRange(spin);
        break;
      }
      case 8:
        Click(checks[random() % std::size(checks)]);
        break;
      default: {
        const std::size_t shownBefore = shown.size();
        Click("Button1");
        for (const char* spin : spins) {
          ExpectSpinInRange(spin);
        }
        // Read only after the click, which takes the focus and brings the three numbers into
        // range; the name is composed from the numbers as they are then.
        const TBookDescription d = Shown();
        ASSERT_EQ(Result().toStdString(), ComposeName(d));
        // Keeps what this click added. The title warning comes first and the name warning last;
        // with one message front and back are the same, and its text tells which it is.
        const std::vector<std::string> after(shown.begin() + static_cast<long>(shownBefore),
                                             shown.end());
        const bool titleWarned = !after.empty() && after.front() == "Warning: Write the title!";
        EXPECT_EQ(titleWarned, TitleIsMissing(d.TitleLines));
        const std::string name = Result().toStdString();
        // An empty name is not checked as a file name. With no scan attached, ".djvu" is the
        // extension that counts.
        const std::vector<TFileNameProblem> problems =
            name.empty() ? std::vector<TFileNameProblem>{} : CheckFileName(name, ".djvu");
        const bool nameWarned = !after.empty() && after.back().starts_with(kNameWarning);
        EXPECT_EQ(nameWarned, !problems.empty());
        if (nameWarned) {
          EXPECT_EQ(after.back(), "Warning: " + FileNameWarningText(problems, InEnglish));
        }
        // Adds the two flags as 0 or 1, so a repeated or an unexpected message fails.
        EXPECT_EQ(after.size(), std::size_t{titleWarned} + std::size_t{nameWarned});
        break;
      }
    }

    ASSERT_TRUE(form->isVisible());
    // Only keys are held to this: a change of language may empty a locked field.
    if (keyIntoField && locked) {
      ASSERT_EQ(textOf(field.name), before) << field.name << " is locked";
    }
    const QString result = QString::fromStdString(MemoText(*Memo("Memo2")));
    // The caption counts characters, with a line break as two: "a", a break and "😀" make 3 + 1 =
    // 4.
    const auto length =
        result.toStdU32String().size() + static_cast<std::size_t>(result.count('\n'));
    ASSERT_EQ(Caption("Label11"), QString::number(length));
    for (const std::string& message : shown) {
      ASSERT_TRUE(message.starts_with(kNameWarning) ||
                  (message.starts_with("Warning: ") && kWarnings.count(message.substr(9)) == 1))
          << message;
    }
    // The typing case takes a non-empty list as proof of a warning for its own key, so nothing may
    // be left over.
    shown.clear();
  }
}

}  // namespace
