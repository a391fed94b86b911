/*
 * Turns what a user enters about a scanned book into a file name and offers to rename the attached
 * scan to it. Keys, text taken from a page, proposals and dropped files arrive through event
 * filters and signals; Generate reads the widgets into a TBookForm, composes and shows the name,
 * and passes it to the session. A change of the language box runs ComboBox1Change, which empties
 * the form, so a language has to be set before anything else is filled in. What must outlive that
 * is read first, as a TBatch, TBookForm or TFormState, and put back afterwards.
 */
#include "Unit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSettings>
#include <QShortcut>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "Batch.h"
#include "Choices.h"
#include "ComposeName.h"
#include "FieldBound.h"
#include "FieldEditor.h"
#include "FileDropFilter.h"
#include "FileNameCheck.h"
#include "FileNameProblemText.h"
#include "KeyPressFilter.h"
#include "KeystrokeFilter.h"
#include "Languages.h"
#include "LetterCase.h"
#include "LocalPath.h"
#include "MemoAccess.h"
#include "OneLine.h"
#include "PrefixCompletion.h"
#include "ProgramTitle.h"
#include "ProposalNoteText.h"
#include "ProposalPlan.h"
#include "ProposalProblem.h"
#include "ProposalUndo.h"
#include "ScanFiles.h"
#include "SpinRules.h"
#include "StateFolder.h"
#include "SystemError.h"
#include "TakeNoteText.h"
#include "TakePlan.h"
#include "TextBound.h"
#include "Title.h"
#include "Translated.h"
#include "UnsureMarks.h"
#include "Utf8.h"
#include "WindowMessages.h"
#include "WindowPlacement.h"
#include "ui_Unit.h"

namespace {

// The author fields are narrow while the column of transcriptions is shown and wide while it is
// hidden.
constexpr int kNarrowAuthorWidth = 144;
constexpr int kWideAuthorWidth = 289;
constexpr qreal kCaptionLetterSpacing = -0.3;

// A caption whose width follows its text; its height stays as laid out.
void SetCaption(QLabel* label, const QString& caption) {
  // The size hint follows the text the label holds, so the text has to be set before the width is
  // taken.
  label->setText(caption);
  label->resize(label->sizeHint().width(), label->height());
}

// Fills a box with `items`, each in the user's language as `context`
// translates it.
template <std::size_t N>
void FillBox(QComboBox* box, const char* context, const std::array<std::string_view, N>& items) {
  for (const std::string_view item : items) {
    // An empty item becomes an empty entry with no lookup. The others are copied to a std::string,
    // because a string_view does not promise the closing zero that translate() needs.
    box->addItem(item.empty() ? QString()
                              : QCoreApplication::translate(context, std::string(item).c_str()));
  }
  // Adding the first item to an empty combo box selects it; this takes the selection back.
  box->setCurrentIndex(-1);
}

}  // namespace

// The order of these calls matters. The boxes are filled before the handlers are connected, so
// that filling the language box does not run ComboBox1Change. The session gets boxes_ and not the
// parameter, which has been moved from. Of several event filters on one object, Qt runs the one
// installed last first.
TForm1::TForm1(TMessageBoxes boxes, QString pageProgram, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      boxes_(std::move(boxes)),
      session_(new TNamingSession(boxes_, std::move(pageProgram),
                                  StateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")),
                                  this)),
      unsure_(new TUnsureMarks(this)) {
  ui->setupUi(this);
  SetUpWindow();
  FillBoxes();
  SetFonts();
  BoundFields();
  ConnectHandlers();
  // Installed after the bounds, so that a character is checked before its
  // length is.
  FilterKeys();
  // Installed last, so that the undo key after a proposal is heard first.
  proposalUndo_ = new TProposalUndo(this);
  ui->ComboBox1->setFocus();
  // Taken when all the starting values are in: RestoreBatch compares the form with this to see
  // whether the user has begun a book.
  untouched_ = State();
}

void TForm1::SetUpWindow() {
  // Kept apart from the window's title, because ShowAttached adds the scan's name to it and goes
  // back to it when no scan is attached.
  caption_ = QString::fromLatin1(kProgramTitle) + QStringLiteral(" | by Varnokel");
  setWindowTitle(caption_);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Fixes the window at the size setupUi gave it, so setupUi has to run first.
  setFixedSize(size());
}

// The boxes' choices and ranges come from the tables the composer and
// quillory-name read. Both editable boxes start showing their first item's
// text with no item selected, and the dpi box with none.
void TForm1::FillBoxes() {
  std::array<std::string_view, kLanguages.size()> languages;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // The items keep the order of the table, so the index of the box serves as the index of the
    // language.
    languages[i] = kLanguages[i].name;
  }
  FillBox(ui->ComboBox1, "Languages", languages);
  FillBox(ui->ComboBox2, "Roles", kRoleNames);
  FillBox(ui->ComboBox3, "", kDpiTexts);
  // Setting the text leaves the index at -1. Text or a proposal taken from a page can thus tell a
  // language merely shown from one chosen.
  ui->ComboBox1->setEditText(ui->ComboBox1->itemText(blEnglish));
  ui->ComboBox2->setEditText(ui->ComboBox2->itemText(crAuthor));
  const std::pair<TCSpinEdit*, TSpinRange> ranges[] = {
      {ui->CSpinEdit1, kYearRange}, {ui->CSpinEdit2, kPagesRange}, {ui->CSpinEdit3, kEditionRange}};
  for (const auto& [spin, range] : ranges) {
    spin->setMinValue(range.minValue);
    spin->setMaxValue(range.maxValue);
  }
  InstallPrefixCompletion(ui->ComboBox1);
  InstallPrefixCompletion(ui->ComboBox2);
}

// Tighter letters and whole-pixel hinting keep every caption inside its
// label, as the fonts of the layout's own desktop do. Text the user types
// or copies keeps the font's own spacing, so that every blank shows.
void TForm1::SetFonts() {
  QFont controlsFont = font();
  controlsFont.setHintingPreference(QFont::PreferFullHinting);
  QFont fieldFont = controlsFont;
  // Zero is set outright, since a widget takes from its parent each font property it does not set
  // itself: without this the fields would inherit the tighter spacing of the form.
  fieldFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  controlsFont.setLetterSpacing(QFont::AbsoluteSpacing, kCaptionLetterSpacing);
  setFont(controlsFont);
  // The search goes down through all levels, so it also reaches the line edits inside the editable
  // combo boxes.
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    field->setFont(fieldFont);
    // The text bound refuses what is too long as a whole; the line edit's
    // own limit would cut a paste short instead.
    field->setMaxLength(std::numeric_limits<int>::max());
  }
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    box->setFont(fieldFont);
  }
  QFont windowFont = controlsFont;
  // The families are tried in this order until one is found. A size in pixels does not change with
  // the resolution of the screen.
  windowFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans")});
  windowFont.setPixelSize(11);
  ui->Label14->setFont(windowFont);
}

void TForm1::SayTooLong(bool result, std::size_t length) {
  // `result` chooses both the wording and the bound named in it, so the two cannot disagree.
  const std::string warning =
      SayCount(Translated, result ? kResultTooLong : kFieldTooLong, static_cast<long long>(length),
               {std::to_string(result ? kResultCharacters : kFieldCharacters)});
  RunReportingErrors(boxes_, [&] { boxes_.Warning(warning); });
}

bool TForm1::FieldAdmits(const QString& whole, const QString& replaced, const QString& inserted) {
  // `replaced` must be a part of `whole`, or the unsigned subtraction would wrap around. With 10
  // characters in the field, 4 replaced and 7 inserted, the length is 13. A length equal to the
  // bound is admitted.
  const std::size_t length =
      CharacterCount(whole) - CharacterCount(replaced) + CharacterCount(inserted);
  if (length > kFieldCharacters) {
    SayTooLong(false, length);
    return false;
  }
  return true;
}

// Every text field holds a bounded text, and the result box what the
// composer can make of bounded fields.
void TForm1::BoundFields() {
  // Makes the refusal handler for one kind of field. `result` is copied into it, since the handler
  // is called long after this method has returned.
  const auto refuse = [this](bool result) {
    return [this, result](std::size_t length) { SayTooLong(result, length); };
  };
  for (const TTextFieldRules& field : kTextFields) {
    new TTextBound(FieldWidget(field.field), kFieldCharacters, refuse(false));
  }
  new TTextBound(ui->Memo2, kResultCharacters, refuse(true));
}

void TForm1::ConnectHandlers() {
  // Wraps a handler as a slot without parameters, so that it fits signals that carry a flag, an
  // index or a text alike, and runs it inside RunReportingErrors.
  const auto guarded = [this](void (TForm1::*handler)(QObject*)) {
    return [this, handler] {
      RunReportingErrors(boxes_, [this, handler] { (this->*handler)(sender()); });
    };
  };
  connect(ui->Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
  connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, guarded(&TForm1::ComboBox1Change));
  // Typing in the language box starts a new book as choosing an item does. textEdited is sent for
  // the user's edits but not for setEditText, so GiveBack can restore the shown text without
  // emptying the form again.
  connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
          guarded(&TForm1::ComboBox1Change));
  connect(ui->Memo2, &QPlainTextEdit::textChanged, this, guarded(&TForm1::Memo2Change));
  // Ctrl+Enter presses Generate from anywhere in the form.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    // Key_Return is the main key and Key_Enter the one on the number pad; Qt tells them apart, so
    // each needs its own shortcut.
    connect(new QShortcut(keys, this), &QShortcut::activated, ui->Button1, &QPushButton::click);
  }
  for (const TTextFieldRules& field : kTextFields) {
    // A widget shortcut answers while its own field has the focus, so each one knows which field
    // to change without asking for the focus.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), FieldWidget(field.field), nullptr,
                          nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, [this, field = field.field] {
              RunReportingErrors(boxes_, [&] { ChangeLetterCase(field); });
            });
  }
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { FocusChange(now); });
  connect(session_, &TNamingSession::TextTaken, this, [this](const QString& text, bool recognised) {
    RunReportingErrors(boxes_, [&] { TakeTextFromPage(text, recognised); });
  });
  connect(session_, &TNamingSession::ProposalAsked, this,
          [this] { RunReportingErrors(boxes_, [&] { TakeProposal(); }); });
  // The title is the target until another field takes the focus, so textTarget_ is not null when
  // the first text arrives.
  TargetText(ui->Memo1);
  session_->AddKeys(this);
  connect(session_, &TNamingSession::AttachedChanged, this, &TForm1::ShowAttached);
  connect(session_, &TNamingSession::FirstOpened, this, &TForm1::RestoreBatch);
  new TFileDropFilter(this, [this](QObject* sender, const QList<QUrl>& urls) {
    RunReportingErrors(boxes_, [&] { FormDragDrop(sender, urls); });
  });
}

void TForm1::FilterKeys() {
  using TKeyHandler = void (TForm1::*)(QObject*, char32_t&);
  // Each handler gets the character by reference and may change it; a zero left there types
  // nothing.
  const std::pair<QWidget*, TKeyHandler> keyHandlers[] = {
      {ui->Edit1, &TForm1::Edit1KeyPress},   {ui->Edit2, &TForm1::Edit2KeyPress},
      {ui->Edit3, &TForm1::Edit3KeyPress},   {ui->Edit4, &TForm1::Edit4KeyPress},
      {ui->Edit6, &TForm1::Edit6KeyPress},   {ui->Edit7, &TForm1::Edit7KeyPress},
      {ui->Edit8, &TForm1::Edit8KeyPress},   {ui->Edit9, &TForm1::Edit9KeyPress},
      {ui->Memo1, &TForm1::Memo1KeyPress},   {ui->Edit5, &TForm1::Edit5KeyPress},
      {ui->Edit10, &TForm1::Edit10KeyPress},
  };
  for (const auto& [field, handler] : keyHandlers) {
    new TKeyPressFilter(field, [this, handler = handler](QObject* sender, char32_t& key) {
      // A handler that fails types nothing.
      if (!RunReportingErrors(boxes_, [&] { (this->*handler)(sender, key); })) {
        key = 0;
      }
    });
  }
}

// The fields lose the focus as the window goes: the form no longer hears it.
TForm1::~TForm1() {
  disconnect(focusWatch_);
}

// Finds the widget by the object name in the rules table. The callers use the result without
// testing for null, so a widget renamed in the form has to be renamed in the table too.
QWidget* TForm1::FieldWidget(TTextField field) const {
  const std::string_view control = RulesOf(field).control;
  return findChild<QWidget*>(
      QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size())));
}

std::string TForm1::FieldText(TTextField field) const {
  return TFieldEditor(FieldWidget(field)).Text().toStdString();
}

// Works on the selection, or on the whole field when nothing is selected. The next case is worked
// out from the present text, so no count of key presses is kept, and editing between two presses
// needs no reset.
void TForm1::ChangeLetterCase(TTextField field) {
  TFieldEditor editor(FieldWidget(field));
  const std::string_view locale = LanguageAt(ui->ComboBox1->currentIndex()).locale;
  // A person's name has a capital in each of its words.
  const bool name = RulesOf(field).number != 0;
  const QString whole = editor.Text();
  const TTextSpan selection = editor.Selection();
  const bool selected = selection.length > 0;
  const TTextSpan changed = selected ? selection : TTextSpan{0, static_cast<int>(whole.size())};
  const QString before = whole.mid(changed.start, changed.length);
  const QString after =
      QString::fromStdU16String(NextLetterCase(before.toStdU16String(), locale, name));
  // A step that changes nothing is no step; one that would take the field
  // past its bound is said.
  if (after == before || !FieldAdmits(whole, before, after)) {
    return;
  }
  editor.Replace(changed, after);
  // The length is measured anew in case the change of case altered it: 5 characters selected at
  // position 3 that become 6 leave 6 selected at 3, and the next press works on the same stretch.
  // With no selection the cursor returns to its place, or to the end if the text is now shorter
  // than that.
  const auto length = static_cast<int>(after.size());
  editor.Select(selected ? TTextSpan{changed.start, length}
                         : TTextSpan{std::min(selection.start, length), 0});
}

// The inverse of FieldWidget. A spin box gives no value, so callers that accept spin boxes compare
// them separately.
std::optional<TTextField> TForm1::FieldOf(const QWidget* widget) const {
  for (const TTextFieldRules& field : kTextFields) {
    if (widget == FieldWidget(field.field)) {
      return field.field;
    }
  }
  return std::nullopt;
}

void TForm1::TargetText(QWidget* target) {
  textTarget_ = target;
  session_->SetTextTarget(target->accessibleName());
}

void TForm1::FocusChange(QWidget* now) {
  // The target stays when the focus goes to a button or to another window, so text picked on the
  // page still goes to the field last worked in.
  if (now != nullptr && now != textTarget_ &&
      (now == ui->CSpinEdit1 || now == ui->CSpinEdit2 || now == ui->CSpinEdit3 || FieldOf(now))) {
    TargetText(now);
  }
  // A focus gone to the desk leaves its page as it is.
  if (now == nullptr || isAncestorOf(now)) {
    // A null widget, or one that no proposal fills, gives no field, which clears the source shown.
    session_->ShowProposalSource(ProposedFieldOf(now));
  }
}

// The list is not empty for any field, and its first widget is the one TakeProposal marks as
// unsure: doubt about the authors shows on Edit1. Pages leaves the switch for the return at the
// end.
std::vector<QWidget*> TForm1::WidgetsOf(TProposedField field) const {
  switch (field) {
    case TProposedField::Authors:
      return {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4,
              ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9};
    case TProposedField::Title:
      return {ui->Memo1};
    case TProposedField::Publisher:
      return {FieldWidget(TTextField::Publisher)};
    case TProposedField::Year:
      return {ui->CSpinEdit1};
    case TProposedField::Pages:
      break;
  }
  return {ui->CSpinEdit2};
}

std::optional<TProposedField> TForm1::ProposedFieldOf(const QWidget* widget) const {
  if (!proposalInForm_) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kProposedFields; ++i) {
    // The cast needs the enumerators to run from 0 to kProposedFields - 1 without a gap.
    const auto field = static_cast<TProposedField>(i);
    const std::vector<QWidget*> widgets = WidgetsOf(field);
    if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end()) {
      return field;
    }
  }
  return std::nullopt;
}

TTake TForm1::TakeOf(const QString& text, bool recognised) const {
  TTake take{TTakeBox::Text, TTextField::Title, text.toStdString(), recognised};
  if (textTarget_ == ui->CSpinEdit1) {
    take.box = TTakeBox::Year;
  } else if (textTarget_ == ui->CSpinEdit2) {
    take.box = TTakeBox::Pages;
  } else if (textTarget_ == ui->CSpinEdit3) {
    take.box = TTakeBox::Edition;
  } else {
    // TargetText is called with text fields and these three spin boxes alone, so FieldOf has a
    // value here. A new kind of target needs a branch of its own above.
    take.field = *FieldOf(textTarget_);
  }
  return take;
}

void TForm1::TakeTextFromPage(const QString& text, bool recognised) {
  const TTake take = TakeOf(text, recognised);
  // The plan is made from a copy of the form's values, so a refusal or a text that does not fit
  // leaves the widgets untouched. The last argument says that no language has been chosen.
  const TTakePlan plan = PlanTake(take, ReadForm(), ui->ComboBox1->currentIndex() < 0);
  if (plan.refusal) {
    session_->SayOfTake(
        QString::fromStdString(TakeRefusalText(*plan.refusal, take.text, Translated)));
    return;
  }
  // Nothing changes unless all of it fits.
  if (!PlanFits(plan)) {
    return;
  }
  ApplyTake(plan);
}

void TForm1::ApplyTake(const TTakePlan& plan) {
  // The language comes first because changing it empties the fields and resets the role and the
  // check boxes; anything set before it would be lost.
  if (plan.languageIndex) {
    SetLanguageOfEmptyForm(*plan.languageIndex);
  }
  if (plan.roleIndex) {
    ui->ComboBox2->setCurrentIndex(*plan.roleIndex);
  }
  for (const TFieldTake& each : plan.texts) {
    TakeIntoField(each);
  }
  if (plan.andOthers) {
    ui->CheckBox5->setChecked(true);
  }
  const std::pair<TCSpinEdit*, std::optional<int>> numbers[] = {
      {ui->CSpinEdit1, plan.year}, {ui->CSpinEdit2, plan.pages}, {ui->CSpinEdit3, plan.edition}};
  for (const auto& [spin, number] : numbers) {
    if (number) {
      spin->setValue(*number);
    }
  }
  QStringList notes;
  for (const TTakeNote& note : plan.notes) {
    notes << QString::fromStdString(TakeNoteText(note, Translated));
  }
  if (!notes.isEmpty()) {
    session_->SayOfTake(notes.join(u' '));
  }
  // Comes last because the warning is modal: the form is complete by the time it opens.
  SayLeftOut(plan);
}

void TForm1::TakeProposal() {
  // A null pointer means there is no proposal to use yet, while a proposal with a problem was read
  // but cannot be used; each is answered with its own message.
  const TScanProposal* scan = session_->Proposal();
  if (scan == nullptr) {
    session_->SayOfTake(QString::fromStdString(Say(Translated, kProposalNotRead)));
    return;
  }
  if (scan->problem) {
    session_->SayOfTake(QString::fromStdString(ProposalProblemText(*scan->problem, Translated)));
    return;
  }
  const TProposalPlan plan =
      PlanProposal(scan->proposal, ReadForm(), ui->ComboBox1->currentIndex() < 0);
  if (plan.take.refusal) {
    session_->SayOfTake(
        QString::fromStdString(TakeRefusalText(*plan.take.refusal, {}, Translated)));
    return;
  }
  if (!PlanFits(plan.take)) {
    return;
  }
  // All three are read before ApplyTake, which may empty the form. The batch keeps the dpi item
  // and the check boxes, and the result is kept by itself because TFormState does not hold it.
  const TFormState before = State();
  const TBatch batch = Batch();
  const QString result = ui->Memo2->toPlainText();
  // Said once the proposal is in: the take's own notes are the proposal's.
  TTakePlan take = plan.take;
  take.notes.clear();
  ApplyTake(take);
  if (plan.dpi) {
    // Both -1, for a text not in the list, and 0, which ReadForm reads as no dpi, leave the box as
    // it is.
    if (const int dpi = ui->ComboBox3->findText(QString::fromStdString(*plan.dpi)); dpi > 0) {
      ui->ComboBox3->setCurrentIndex(dpi);
    }
  }
  if (plan.color) {
    ui->CheckBox3->setChecked(true);
  }
  const TFormState after = State();
  // A proposal that changes nothing is no step: the undo key stays what it
  // was.
  if (after == before) {
    session_->SayOfTake(QString::fromStdString(Say(Translated, kProposalNothingNew)));
    return;
  }
  unsure_->Clear();
  for (const TProposedField field : plan.unsure) {
    unsure_->Mark(WidgetsOf(field).front());
  }
  // Set after ApplyTake, since a change of language there puts it back to false, and before
  // ShowProposalSource below, since ProposedFieldOf gives no field while it is false.
  proposalInForm_ = true;
  // The first function tells whether the form is still as the proposal left it, the second takes
  // the proposal back. Both hold copies because they outlive this call. State() leaves out the
  // result box, so a change there alone does not fail the test.
  proposalUndo_->Arm([this, after] { return State() == after; },
                     [this, before, batch, result] { GiveBack(before, batch, result); });
  const std::string said = ProposalTakenText(plan, Translated);
  session_->SayOfTake(
      QString::fromStdString(Say(Translated, kProposalTaken) + (said.empty() ? "" : " " + said)));
  session_->ShowProposalSource(ProposedFieldOf(QApplication::focusWidget()));
}

void TForm1::GiveBack(const TFormState& before, const TBatch& batch, const QString& result) {
  unsure_->Clear();
  proposalInForm_ = false;
  session_->ShowProposalSource(std::nullopt);
  const TBookForm& form = before.form;
  // The proposal set the language of a form with no text alone: going
  // back to the one before loses nothing of the user's.
  if (ui->ComboBox1->currentIndex() != form.languageIndex) {
    ui->ComboBox1->setCurrentIndex(form.languageIndex);
  }
  // An index of -1 clears the text of an editable box, so the text is restored separately. In the
  // opening form, for instance, the index is -1 while the name of a language is shown.
  if (ui->ComboBox1->currentText() != before.language) {
    ui->ComboBox1->setEditText(before.language);
  }
  ui->ComboBox2->setCurrentIndex(form.roleIndex);
  if (ui->ComboBox2->currentText() != before.role) {
    ui->ComboBox2->setEditText(before.role);
  }
  for (const TTextFieldRules& field : kTextFields) {
    TFieldEditor editor(FieldWidget(field.field));
    const QString text = QString::fromStdString(form.Text(field.field));
    // A field the proposal did not change is left alone, and its cursor with it.
    if (editor.Text() != text) {
      editor.Replace({0, static_cast<int>(editor.Text().size())}, text);
    }
  }
  ui->CSpinEdit1->setValue(form.year);
  ui->CSpinEdit2->setValue(form.pages);
  ui->CSpinEdit3->setValue(form.edition);
  // The language in the batch is the index restored above or -1, so ApplyBatch does not change it
  // and the fields just filled are not emptied again.
  ApplyBatch(batch);
  // setPlainText drops the undo steps of the box even when the text is the same, hence the
  // comparison.
  if (ui->Memo2->toPlainText() != result) {
    ui->Memo2->setPlainText(result);
  }
  session_->SayOfTake(QString::fromStdString(Say(Translated, kProposalTakenBack)));
}

// The target field gives up its selection, the other fields their whole text. A bare cursor is a
// selection of length 0: with the cursor at 4 the span is {4, 0}, and the text is inserted there.
// PlanFits and TakeIntoField both ask here, so what is measured is what is replaced.
TTextSpan TForm1::TakenSpan(const TFieldEditor& editor) const {
  return editor.Field() == textTarget_ ? editor.Selection()
                                       : TTextSpan{0, static_cast<int>(editor.Text().size())};
}

bool TForm1::PlanFits(const TTakePlan& plan) {
  for (const TFieldTake& each : plan.texts) {
    const TFieldEditor editor(FieldWidget(each.field));
    const TTextSpan span = TakenSpan(editor);
    const QString whole = editor.Text();
    // The printed form stands in the field before the final text replaces it, so it has to fit as
    // well. An empty one adds nothing to the length. FieldAdmits has already warned when it
    // returns false.
    for (const std::string* text : {&each.text, &each.printed}) {
      if (!FieldAdmits(whole, whole.mid(span.start, span.length), QString::fromStdString(*text))) {
        return false;
      }
    }
  }
  return true;
}

void TForm1::TakeIntoField(const TFieldTake& take) {
  TFieldEditor editor(FieldWidget(take.field));
  const TTextSpan span = TakenSpan(editor);
  const QString text = QString::fromStdString(take.text);
  // A name goes in as the page printed it first, and then in the
  // convention's order and case as a step of its own: one undo gives the
  // page's back.
  if (!take.printed.empty() && take.printed != take.text) {
    const QString printed = QString::fromStdString(take.printed);
    editor.Replace(span, printed);
    // The second step replaces exactly what the first put in: a printed name of 7 units placed at
    // 4 is replaced as {4, 7}. Spans count the UTF-16 units of the string, while the bounds count
    // code points.
    editor.Replace({span.start, static_cast<int>(printed.size())}, text);
    return;
  }
  editor.Replace(span, text);
}

// Changing the language runs ComboBox1Change, so a year of 1998 would become 0; the numbers and
// the role are read first and put back after. ApplyBatch restores the dpi and the check boxes
// itself. Text fields are not put back, so this is for a form that has no text.
void TForm1::SetLanguageOfEmptyForm(int index) {
  const TBookForm before = ReadForm();
  TBatch batch = Batch();
  batch.language = index;
  ApplyBatch(batch);
  if (before.roleIndex >= 0) {
    ui->ComboBox2->setCurrentIndex(before.roleIndex);
  }
  ui->CSpinEdit1->setValue(before.year);
  ui->CSpinEdit2->setValue(before.pages);
  ui->CSpinEdit3->setValue(before.edition);
}

void TForm1::SayLeftOut(const TTakePlan& plan) {
  // Each refusal once, with every character it left out of any field, each
  // once.
  std::vector<std::pair<std::string, std::vector<char32_t>>> refusals;
  for (const TFieldTake& each : plan.texts) {
    for (const auto& [refusal, characters] : each.leftOut) {
      // Refusals are grouped by their wording, so two fields refused in the same words share one
      // entry. The vectors keep the order in which refusals and characters were first met.
      const std::string said = KeyRefusalText(each.field, refusal, Translated);
      auto found = std::find_if(refusals.begin(), refusals.end(),
                                [&](const auto& known) { return known.first == said; });
      if (found == refusals.end()) {
        // Inserting may move the elements of the vector, so the iterator it returns replaces the
        // old one.
        found = refusals.insert(refusals.end(), {said, {}});
      }
      for (const char32_t c : characters) {
        if (std::find(found->second.begin(), found->second.end(), c) == found->second.end()) {
          found->second.push_back(c);
        }
      }
    }
  }
  if (refusals.empty()) {
    return;
  }
  std::string lines;
  for (const auto& [said, characters] : refusals) {
    std::string named;
    for (const char32_t c : characters) {
      named += (named.empty() ? "" : " ") + DescribeCharacter(c);
    }
    // Each refusal makes one line: the characters separated by blanks, a colon, then the reason.
    // All the lines go into a single warning.
    lines += (lines.empty() ? "" : "\n") + named + ": " + said;
  }
  boxes_.Warning(Say(Translated, kTakenTextLeftOut, {lines}));
}

void TForm1::Button1Click(QObject*) {
  // Has to come before ReadForm, which would otherwise read a number still being typed.
  RepairSpinBoxes();
  const TBookForm form = ReadForm();
  // The warning box is modal, so the form cannot change while it is open.
  if (TitleIsMissing(SplitTitleLines(form.Text(TTextField::Title)))) {
    // The warning does not end the method: the name is still composed from what there is.
    boxes_.Warning(Say(Translated, kWriteTheTitle));
  }
  const std::string name = ComposeName(DescribeBook(form));
  // Shown before it is checked, so the user can see the name that a warning speaks of.
  ShowName(name);
  // An empty name has been warned of as a missing title.
  if (name.empty() || !NameIsAFileName(name)) {
    return;
  }
  if (const TScanEntry* scan = session_->Attached()) {
    const TRenameOutcome outcome = session_->OfferRename(name + scan->extension);
    if (outcome != TRenameOutcome::NotRenamed) {
      // The batch is remembered after any outcome but NotRenamed, and before the form is emptied
      // for the next book.
      RememberBatch(Batch());
    }
    // On to the next scan, on a new book of the same batch.
    if (outcome == TRenameOutcome::RenamedAndMovedOn) {
      NewBookOfTheBatch();
    }
  }
}

void TForm1::RepairSpinBoxes() {
  // Leaving a spin box repairs and clamps it; "Generate" may be pressed
  // without the focus ever leaving one.
  for (TCSpinEdit* spin : {ui->CSpinEdit1, ui->CSpinEdit2, ui->CSpinEdit3}) {
    spin->Leave();
  }
}

TBookForm TForm1::ReadForm() const {
  TBookForm form;
  // This index and the next are -1 while the box shows a text without a selected item.
  form.languageIndex = ui->ComboBox1->currentIndex();
  form.roleIndex = ui->ComboBox2->currentIndex();
  for (const TTextFieldRules& field : kTextFields) {
    form.Text(field.field) = FieldText(field.field);
  }
  form.andOthers = ui->CheckBox5->isChecked();
  form.year = ui->CSpinEdit1->Value();
  form.pages = ui->CSpinEdit2->Value();
  // The first item and no selection at all both give an empty dpi.
  form.dpi = ui->ComboBox3->currentIndex() > 0 ? ui->ComboBox3->currentText().toStdString()
                                               : std::string();
  form.edition = ui->CSpinEdit3->Value();
  form.landscape = ui->CheckBox1->isChecked();
  form.ocr = ui->CheckBox2->isChecked();
  form.color = ui->CheckBox3->isChecked();
  form.kromsated = ui->CheckBox4->isChecked();
  return form;
}

void TForm1::ShowName(const std::string& name) {
  ui->Memo2->setPlainText(QString::fromStdString(name));
}

bool TForm1::NameIsAFileName(const std::string& name) {
  const TScanEntry* scan = session_->Attached();
  // With no scan attached, kRoomForExtension takes the place of the extension in the check, so a
  // name can be checked before a scan is there.
  const std::string extension(scan != nullptr ? scan->extension : kRoomForExtension);
  const std::vector<TFileNameProblem> problems = CheckFileName(name, extension);
  if (problems.empty()) {
    return true;
  }
  boxes_.Warning(FileNameWarningText(problems, Translated));
  return false;
}

void TForm1::FormDragDrop(QObject*, const QList<QUrl>& Urls) {
  if (const std::optional<QStringList> paths = LocalPaths(Urls)) {
    OpenScans(*paths);
  } else {
    boxes_.Warning(Say(Translated, kOnlyLocalFiles));
  }
}

void TForm1::AttachScan(const QString& path) {
  OpenScans({path});
}

void TForm1::OpenScans(const QStringList& paths) {
  session_->Open(paths);
}

void TForm1::OfferUnendedSession() {
  session_->OfferUnended();
}

void TForm1::ShowAttached() {
  const TScanEntry* scan = session_->Attached();
  // Built from caption_ each time, so the name of an earlier scan does not remain in the title.
  setWindowTitle(scan == nullptr ? caption_
                                 : caption_ + QStringLiteral(" \u2014 ") +
                                       OnOneLine(ShownFileName(scan->path)));
}

TBatch TForm1::Batch() const {
  TBatch batch{ui->ComboBox1->currentIndex(), ui->ComboBox3->currentIndex()};
  for (const auto& [box, checked] : BatchBoxes()) {
    batch.*checked = box->isChecked();
  }
  return batch;
}

void TForm1::ApplyBatch(const TBatch& batch) {
  // Setting another language empties the form, so it is done before the dpi and the check boxes
  // are set. An index out of range is ignored, and the present language is not set again.
  if (batch.language >= 0 && batch.language < ui->ComboBox1->count() &&
      batch.language != ui->ComboBox1->currentIndex()) {
    ui->ComboBox1->setCurrentIndex(batch.language);
  }
  // An index out of range selects the first item. So does the -1 that Batch() reads from a box
  // with no selection.
  ui->ComboBox3->setCurrentIndex(batch.dpi >= 0 && batch.dpi < ui->ComboBox3->count() ? batch.dpi
                                                                                      : 0);
  for (const auto& [box, checked] : BatchBoxes()) {
    box->setChecked(batch.*checked);
  }
}

TForm1::TFormState TForm1::State() const {
  // The texts of the two editable boxes are kept beside their indices because typed text can
  // change while the index stays at -1.
  return {ReadForm(), ui->ComboBox1->currentText(), ui->ComboBox2->currentText()};
}

void TForm1::RestoreBatch() {
  // A language chosen, a box ticked or a letter typed is the user's book:
  // the remembered batch would reset it.
  if (State() != untouched_) {
    return;
  }
  if (const std::optional<TBatch> batch = RememberedBatch()) {
    ApplyBatch(*batch);
  }
}

// Pairs each check box with its member of TBatch. Batch() reads through this list and ApplyBatch()
// writes through it, so a box added here is both saved and restored.
std::array<std::pair<QCheckBox*, bool TBatch::*>, 5> TForm1::BatchBoxes() const {
  return {{{ui->CheckBox1, &TBatch::landscape},
           {ui->CheckBox2, &TBatch::ocr},
           {ui->CheckBox3, &TBatch::color},
           {ui->CheckBox4, &TBatch::kromsated},
           {ui->CheckBox5, &TBatch::andOthers}}};
}

void TForm1::NewBookOfTheBatch() {
  const TBatch batch = Batch();
  // Called directly because the language stays the same and the combo box would send no signal.
  // The batch is read before this empties the form, and its language is the present one, so
  // ApplyBatch does not empty it again.
  ComboBox1Change(nullptr);
  ApplyBatch(batch);
}

void TForm1::closeEvent(QCloseEvent* event) {
  session_->Close();
  QWidget::closeEvent(event);
}

// Starts a new book: runs when the language index changes, at each edit the user types in the
// language box, and from NewBookOfTheBatch. The index may be -1 here.
void TForm1::ComboBox1Change(QObject*) {
  session_->SetBookLanguage(ui->ComboBox1->currentIndex());
  // A new book: no proposal is in the form.
  unsure_->Clear();
  proposalInForm_ = false;
  session_->ShowProposalSource(std::nullopt);
  QLineEdit* authors[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4};
  QWidget* column[] = {ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9, ui->Label12};
  // The names of a book in Cyrillic letters get Latin transcriptions.
  if (LanguageAt(ui->ComboBox1->currentIndex()).letters == TLetters::Cyrillic) {
    // The authors become narrow before the column appears, and in the other branch the column is
    // hidden before they widen, so the two do not compete for the same room in between.
    for (QLineEdit* author : authors) {
      author->resize(kNarrowAuthorWidth, author->height());
    }
    for (QWidget* widget : column) {
      widget->show();
    }
  } else {
    for (QWidget* widget : column) {
      widget->hide();
    }
    for (QLineEdit* author : authors) {
      author->resize(kWideAuthorWidth, author->height());
    }
    // Text taken from the page goes to no hidden field.
    if (std::find(std::begin(column), std::end(column), textTarget_) != std::end(column)) {
      TargetText(ui->Memo1);
    }
  }
  // A new book starts on a clean form: each field forgets its undo steps
  // with its text, as setting a line edit's text does (clearing it keeps
  // them).
  for (QLineEdit* edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6,
                          ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10}) {
    edit->setText(QString());
  }
  ui->Memo1->clear();
  ui->Memo2->clear();
  SetCaption(ui->Label11, QStringLiteral("0"));
  ui->CSpinEdit1->setValue(0);
  ui->CSpinEdit2->setValue(0);
  ui->CSpinEdit3->setValue(1);
  // From here on both boxes have their first item selected, unlike the opening form, where their
  // index is -1.
  ui->ComboBox2->setCurrentIndex(0);
  ui->ComboBox3->setCurrentIndex(0);
  for (QCheckBox* box :
       {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5}) {
    box->setChecked(false);
  }
}

void TForm1::Memo2Change(QObject*) {
  SetCaption(ui->Label11, QString::number(MemoLength(*ui->Memo2)));
}

bool TForm1::PreviousIsEmpty(TTextField field) const {
  const std::optional<TTextField> previous = RulesOf(field).previous;
  // A field with no field before it gives false, so it is not held back by an empty neighbour.
  return previous && TFieldEditor(FieldWidget(*previous)).Text().isEmpty();
}

void TForm1::CheckKey(TTextField field, char32_t& Key) {
  // Only whether the field before is empty counts.
  const TKeyDecision decision =
      FilterKey(field, Key, ui->ComboBox1->currentIndex(), PreviousIsEmpty(field));
  // The key is settled before any warning opens. One key may be refused for several reasons, and
  // each gets its own warning.
  Key = decision.key;
  for (const TKeyRefusal refusal : decision.refusals) {
    boxes_.Warning(KeyRefusalText(field, refusal, Translated));
  }
}

// The handlers from here on differ in the field whose rules they pass to CheckKey. They share one
// signature so that FilterKeys can keep them in one table.
void TForm1::Edit1KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Author1, Key);
}
void TForm1::Edit2KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Author2, Key);
}
void TForm1::Edit3KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Author3, Key);
}
void TForm1::Edit4KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Author4, Key);
}
// The four transcription fields are hidden unless the language is written in Cyrillic letters, so
// their handlers get keys for such books alone.
void TForm1::Edit6KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Transcription1, Key);
}
void TForm1::Edit7KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Transcription2, Key);
}
void TForm1::Edit8KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Transcription3, Key);
}
void TForm1::Edit9KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Transcription4, Key);
}
void TForm1::Memo1KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Title, Key);
}
void TForm1::Edit5KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Publisher, Key);
}
void TForm1::Edit10KeyPress(QObject*, char32_t& Key) {
  CheckKey(TTextField::Topic, Key);
}
