#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "BookForm.h"
#include "FileRename.h"
#include "KeystrokeFilter.h"
#include "MessageBoxes.h"
#include "TextFields.h"

namespace Ui {
class TForm1;
}

// The main window: the facts of one book in, its file name out.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(TMessageBoxes boxes = DesktopMessageBoxes(), QWidget* parent = nullptr);
  ~TForm1() override;

  void Button1Click(QObject* Sender);
  void ComboBox1Change(QObject* Sender);
  void Memo2Change(QObject* Sender);
  void FormDragDrop(QObject* Sender, const QList<QUrl>& Urls);

  // Attaches the scan at `path`, to be renamed after the next "Generate";
  // says why and attaches nothing when it is no file.
  void AttachScan(const QString& path);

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
  // The scan the window renames: its path, what tells it from a file put in
  // its place later, and the extension it had when it was attached, which
  // every name it is given keeps.
  struct TScan {
    QString path;
    TFileId id;
    std::string extension;
  };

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
  QString KeyWarning(TTextField field, TKeyRefusal refusal) const;
  void ShowScanInCaption();

  std::unique_ptr<Ui::TForm1> ui;
  TMessageBoxes boxes_;
  QString caption_;
  std::optional<TScan> scan_;
};
