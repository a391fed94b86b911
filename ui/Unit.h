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

#include "BookForm.h"
#include "FileRename.h"
#include "KeystrokeFilter.h"
#include "MessageBoxes.h"
#include "PageProgram.h"
#include "ScanList.h"
#include "TextFields.h"

class QCheckBox;
class TDesk;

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
  // The steps of "Generate".
  void RepairSpinBoxes();
  TBookForm ReadForm() const;
  void ShowName(const std::string& name);
  bool NameIsAFileName(const std::string& name);
  // Asks whether to rename the attached scan to `newName`, and does it on
  // Yes.
  void OfferRename(const std::string& newName);
  // Whether the attached scan is still where it was attached; says why not.
  bool ScanIsStillThere();

  QWidget* FieldWidget(TTextField field) const;
  std::string FieldText(TTextField field) const;
  void CheckKey(TTextField field, char32_t& Key);
  // Shows the scans in the caption and on the desk.
  void ShowScans();
  void DeskScanChosen(int index);
  void DeskSkip(int index);
  void DeskRenameBack(int index);
  void OpenDialog();
  void NextScan();
  void PreviousScan();
  void GoToNeighbour(int step);
  // The keys that open scans and move between them, in `window`.
  void AddScanKeys(QWidget* window);
  // A new book that keeps the properties of the scanning batch.
  void NewBookOfTheBatch();
  void SaveBatch();
  void RestoreBatch();
  std::array<QCheckBox*, 5> BatchBoxes() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm1> ui;
  TMessageBoxes boxes_;
  QString pageProgram_;
  QString caption_;
  TScanList scans_;
  TDesk* desk_ = nullptr;
};
