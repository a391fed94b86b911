#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Batch.h"
#include "BookForm.h"
#include "FieldEditor.h"
#include "KeystrokeFilter.h"
#include "MessageBoxes.h"
#include "NamingSession.h"
#include "PageProgram.h"
#include "ProposalPlan.h"
#include "TakePlan.h"
#include "TextFields.h"

class QCheckBox;
class TProposalUndo;
class TUnsureMarks;

namespace Ui {
class TForm1;
}

// The main window: the facts of one book in, its file name out.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The desk's pages are drawn by `pageProgram`.
  explicit TForm1(TMessageBoxes boxes = DesktopMessageBoxes(), QString pageProgram = PageProgram(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  void Button1Click(QObject* Sender);
  void ComboBox1Change(QObject* Sender);
  void Memo2Change(QObject* Sender);
  void FormDragDrop(QObject* Sender, const QList<QUrl>& Urls);

  // Opens the scan at `path` and attaches it, to be renamed after the next
  // "Generate"; says why and attaches nothing when it is no file.
  void AttachScan(const QString& path);
  // Opens the scans at `paths`, each a file or a folder of scans, leaving
  // out those open already, and attaches the first of them; the desk shows
  // them.
  void OpenScans(const QStringList& paths);
  // Offers to show what a naming session that ended without closing did.
  void OfferUnendedSession();

  void Edit1KeyPress(QObject* Sender, char32_t& Key);
  void Edit2KeyPress(QObject* Sender, char32_t& Key);
  void Edit3KeyPress(QObject* Sender, char32_t& Key);
  void Edit4KeyPress(QObject* Sender, char32_t& Key);
  void Edit6KeyPress(QObject* Sender, char32_t& Key);
  void Edit7KeyPress(QObject* Sender, char32_t& Key);
  void Edit8KeyPress(QObject* Sender, char32_t& Key);
  void Edit9KeyPress(QObject* Sender, char32_t& Key);
  void Memo1KeyPress(QObject* Sender, char32_t& Key);
  void Edit5KeyPress(QObject* Sender, char32_t& Key);
  void Edit10KeyPress(QObject* Sender, char32_t& Key);

 private:
  // The steps of making the window.
  void SetUpWindow();
  void FillBoxes();
  void SetFonts();
  void BoundFields();
  void ConnectHandlers();
  void FilterKeys();
  // The steps of "Generate".
  void RepairSpinBoxes();
  TBookForm ReadForm() const;
  void ShowName(const std::string& name);
  bool NameIsAFileName(const std::string& name);
  QWidget* FieldWidget(TTextField field) const;
  std::string FieldText(TTextField field) const;
  // Whether `field` is numbered and the field before it is empty.
  bool PreviousIsEmpty(TTextField field) const;
  void CheckKey(TTextField field, char32_t& Key);
  // Shift+F3: the selection of the field, or its whole text when nothing is
  // selected, in its next letter case, as one undo step.
  void ChangeLetterCase(TTextField field);
  void SayTooLong(bool result, std::size_t length);
  // Whether a field holding `whole` stays within its bound with `inserted`
  // in place of `replaced`; says so when it does not.
  bool FieldAdmits(const QString& whole, const QString& replaced, const QString& inserted);
  // The field the focus was in last, which text marked on the desk's page
  // goes to.
  void FocusChange(QWidget* now);
  void TargetText(QWidget* target);
  std::optional<TTextField> FieldOf(const QWidget* widget) const;
  // Puts text taken from the desk's page, read by OCR when `recognised`,
  // into the form as a cataloguer would type it: the language first where
  // the form is empty, then the role, each field's text as one undo step
  // of its own, and the boxes; what is said of it goes under the page.
  void TakeTextFromPage(const QString& text, bool recognised);
  // Puts the changes of `plan` into the form: the language first, then
  // the role, each field's text as one undo step of its own, and the
  // boxes; then says its notes under the page.
  void ApplyTake(const TTakePlan& plan);
  // Puts the book proposed for the attached scan into the form, never over
  // what it holds, as one step that the undo key takes back; marks the
  // fields it is unsure of, and says what it did under the page.
  void TakeProposal();
  // The field of the proposal in the form that `widget` holds, if any.
  std::optional<TProposedField> ProposedFieldOf(const QWidget* widget) const;
  // The widgets that show `field` of a proposal.
  std::vector<QWidget*> WidgetsOf(TProposedField field) const;
  // The take of `text` into the field or box the text goes to.
  TTake TakeOf(const QString& text, bool recognised) const;
  // What a take replaces in a field: the selection of the field text goes
  // to, or the cursor's place in it; the whole text of any other.
  TTextSpan TakenSpan(const TFieldEditor& editor) const;
  // Whether each field the plan changes stays within its bound; says so
  // when one does not.
  bool PlanFits(const TTakePlan& plan);
  // Puts a field's text of the plan in, as one undo step, or two for a
  // name put in the convention's order.
  void TakeIntoField(const TFieldTake& take);
  // Chooses the language of an empty form, keeping its numbers, its role
  // and the batch's boxes.
  void SetLanguageOfEmptyForm(int index);
  // Warns once of every character the fields' rules left out.
  void SayLeftOut(const TTakePlan& plan);
  // Shows the attached scan in the caption.
  void ShowAttached();
  // A new book that keeps the properties of the scanning batch.
  void NewBookOfTheBatch();
  TBatch Batch() const;
  // Sets the batch's boxes; a language other than the form's starts a new
  // book in it.
  void ApplyBatch(const TBatch& batch);
  // Starts the first scans opened on the remembered batch, unless the form
  // is no longer as it was made.
  void RestoreBatch();
  // The check boxes of the batch, each with what it holds in the batch.
  std::array<std::pair<QCheckBox*, bool TBatch::*>, 5> BatchBoxes() const;
  // All that the form holds, the editable boxes' texts included.
  struct TFormState {
    TBookForm form;
    QString language;
    QString role;
    bool operator==(const TFormState&) const = default;
  };
  TFormState State() const;
  // Gives back the form as it was before a proposal, the batch's boxes as
  // they were, and what the name's field held, `result`.
  void GiveBack(const TFormState& before, const TBatch& batch, const QString& result);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm1> ui;
  TMessageBoxes boxes_;
  QString caption_;
  TNamingSession* session_;
  // The field, or the year, pages or edition box, that text taken from the
  // page goes to.
  QWidget* textTarget_ = nullptr;
  QMetaObject::Connection focusWatch_;
  // The form as it was made.
  TFormState untouched_;
  TProposalUndo* proposalUndo_ = nullptr;
  TUnsureMarks* unsure_;
  // Whether a proposal is in the form, for as long as the book is the same.
  bool proposalInForm_ = false;
};
