#include "ui/Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "core/ComposeName.h"
#include "core/FileNameCheck.h"
#include "core/Title.h"
#include "ui/FileDropFilter.h"
#include "ui/FreeMemory.h"
#include "ui/KeyPressFilter.h"
#include "ui/MemoAccess.h"
#include "ui/MemoText.h"
#include "ui/PrefixCompletion.h"
#include "ui_Unit.h"

namespace {

constexpr int kNarrowAuthorWidth = 144;
constexpr int kWideAuthorWidth = 289;
constexpr qreal kCaptionLetterSpacing = -0.3;

std::string TextOf(const QLineEdit* edit) {
  return edit->text().toStdString();
}

// The extension a name is checked with while no scan is attached: room for
// the longest of the usual ones.
constexpr std::string_view kRoomForExtension = ".djvu";

std::string LocalName(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::string FileNameOf(const QString& path) {
  return QFileInfo(path).fileName().toStdString();
}

std::string ProblemsWarning(const std::vector<std::string>& problems) {
  std::string warning = "This name will not do as a file name!\n";
  for (const std::string& problem : problems) {
    warning += "\n\u2022 " + problem;
  }
  return warning;
}

// A caption whose width follows its text; its height stays as laid out.
void SetCaption(QLabel* label, const QString& caption) {
  label->setText(caption);
  label->resize(label->sizeHint().width(), label->height());
}

}  // namespace

TForm1::TForm1(TMessageBoxes boxes, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), boxes_(std::move(boxes)) {
  ui->setupUi(this);
  caption_ = windowTitle();
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());

  // The layout state that the form file cannot hold: both editable boxes show
  // their first item's text with no item selected. The title box starts
  // empty, so a click anywhere in it puts the caret on its first line.
  ui->ComboBox1->setCurrentIndex(-1);
  ui->ComboBox1->setEditText(QStringLiteral("English"));
  ui->ComboBox2->setCurrentIndex(-1);
  ui->ComboBox2->setEditText(QStringLiteral("Author"));
  // Tighter letters and whole-pixel hinting keep every caption inside its
  // label, as the fonts of the layout's own desktop do. Text the user types
  // or copies keeps the font's own spacing, so that every blank shows.
  QFont controlsFont = font();
  controlsFont.setHintingPreference(QFont::PreferFullHinting);
  QFont fieldFont = controlsFont;
  fieldFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  controlsFont.setLetterSpacing(QFont::AbsoluteSpacing, kCaptionLetterSpacing);
  setFont(controlsFont);
  // No field limits the length of its text.
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    field->setFont(fieldFont);
    field->setMaxLength(std::numeric_limits<int>::max());
  }
  for (QWidget* field : findChildren<TMemo*>()) {
    field->setFont(fieldFont);
  }
  QFont windowFont = controlsFont;
  windowFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans")});
  windowFont.setPixelSize(11);
  ui->Label14->setFont(windowFont);
  InstallPrefixCompletion(ui->ComboBox1);
  InstallPrefixCompletion(ui->ComboBox2);

  const auto guarded = [this](void (TForm1::*handler)(QObject*)) {
    return [this, handler] {
      RunReportingErrors(boxes_, [this, handler] { (this->*handler)(sender()); });
    };
  };
  connect(ui->Button1, &QPushButton::clicked, this, guarded(&TForm1::Button1Click));
  connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, guarded(&TForm1::ComboBox1Change));
  connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
          guarded(&TForm1::ComboBox1Change));
  connect(ui->Memo2, &TMemo::textChanged, this, guarded(&TForm1::Memo2Change));
  new TFileDropFilter(this, [this](QObject* sender, const QList<QUrl>& urls) {
    RunReportingErrors(boxes_, [&] { FormDragDrop(sender, urls); });
  });

  using TKeyHandler = void (TForm1::*)(QObject*, char32_t&);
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
  ui->ComboBox1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(QObject*) {
  // Leaving a spin box repairs and clamps it; "Generate" may be pressed
  // without the focus ever leaving one.
  for (TCSpinEdit* spin : {ui->CSpinEdit1, ui->CSpinEdit2, ui->CSpinEdit3}) {
    spin->Leave();
  }
  // The warning box is modal, so the title box cannot change while it is open.
  std::vector<std::string> titleLines = SplitMemoLines(MemoText(*ui->Memo1));
  if (TitleIsMissing(titleLines)) {
    boxes_.Warning("Write the title!");
  }

  TBookDescription description;
  const int language = ui->ComboBox1->currentIndex();
  description.Language = language < 0 ? blEnglish : static_cast<TBookLanguage>(language);
  description.Role = ui->ComboBox2->currentIndex() == 1 ? crEditor : crAuthor;
  const QLineEdit* authors[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4};
  const QLineEdit* transcriptions[] = {ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9};
  for (std::size_t i = 0; i < 4; ++i) {
    description.Authors[i] = TextOf(authors[i]);
    description.Transcriptions[i] = TextOf(transcriptions[i]);
  }
  description.AndOthers = ui->CheckBox5->isChecked();
  description.TitleLines = std::move(titleLines);
  description.Year = ui->CSpinEdit1->Value();
  description.Pages = ui->CSpinEdit2->Value();
  description.Dpi = ui->ComboBox3->currentIndex() > 0 ? ui->ComboBox3->currentText().toStdString()
                                                      : std::string();
  description.Publisher = TextOf(ui->Edit5);
  description.Edition = ui->CSpinEdit3->Value();
  description.TopicCode = TextOf(ui->Edit10);
  description.Landscape = ui->CheckBox1->isChecked();
  description.Ocr = ui->CheckBox2->isChecked();
  description.Color = ui->CheckBox3->isChecked();
  description.Kromsated = ui->CheckBox4->isChecked();

  const std::string name = ComposeName(description);
  ui->Memo2->clear();
  try {
    ui->Memo2->SetText(QString::fromStdString(name));
  } catch (...) {
    // A name the box could not take in whole is not shown in part: the box
    // is emptied, and the length with it.
    ui->Memo2->clear();
    throw;
  }

  // An empty name has been warned of as a missing title.
  if (name.empty()) {
    return;
  }
  const std::string scanName = scan_ ? FileNameOf(scan_->path) : std::string();
  const std::string extension(scan_ ? FileExtension(scanName) : kRoomForExtension);
  const std::vector<std::string> problems = CheckFileName(name, extension);
  if (!problems.empty()) {
    boxes_.Warning(ProblemsWarning(problems));
    return;
  }
  if (scan_) {
    OfferRename(scanName, name + extension);
  }
}

void TForm1::OfferRename(const std::string& oldName, const std::string& newName) {
  if (newName == oldName) {
    return;
  }
  if (!boxes_.Question("Rename the scan?\n\nNow: " + oldName + "\nNew: " + newName)) {
    return;
  }
  const QString folder = QFileInfo(scan_->path).path();
  const QString newPath = QDir(folder).filePath(QString::fromStdString(newName));
  const std::optional<TFileId> current = FileIdOf(LocalName(scan_->path));
  if (!current) {
    boxes_.Warning("The scan was not renamed: \"" + oldName + "\" is no longer there!");
    return;
  }
  if (*current != scan_->id) {
    boxes_.Warning("The scan was not renamed: \"" + oldName +
                   "\" is no longer the file that was attached!");
    return;
  }
  const std::string reason = RenameNoReplace(LocalName(scan_->path), LocalName(newPath));
  if (!reason.empty()) {
    boxes_.Warning("The scan was not renamed: " + reason + "!");
    return;
  }
  scan_->path = newPath;
  ShowScanInCaption();
}

void TForm1::FormDragDrop(QObject*, const QList<QUrl>& Urls) {
  if (Urls.size() != 1) {
    boxes_.Warning("Drop one scan at a time!");
    return;
  }
  if (!Urls.front().isLocalFile()) {
    boxes_.Warning("Only a file on this computer can be attached!");
    return;
  }
  AttachScan(Urls.front().toLocalFile());
}

void TForm1::AttachScan(const QString& path) {
  const QFileInfo file(path);
  const std::optional<TFileId> id = FileIdOf(LocalName(path));
  if (!id || !file.exists()) {
    boxes_.Warning("There is no file \"" + path.toStdString() + "\"!");
    return;
  }
  if (!file.isFile()) {
    boxes_.Warning("\"" + path.toStdString() + "\" is not a file; attach the scan itself!");
    return;
  }
  scan_ = TScan{file.absoluteFilePath(), *id};
  ShowScanInCaption();
}

void TForm1::ShowScanInCaption() {
  setWindowTitle(caption_ + QStringLiteral(" \u2014 ") + QFileInfo(scan_->path).fileName());
}

void TForm1::ComboBox1Change(QObject*) {
  QLineEdit* authors[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4};
  QWidget* column[] = {ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9, ui->Label12};
  if (ui->ComboBox1->currentIndex() == kRussianLanguageIndex) {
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
  }
  // A new book starts on a clean form: each field forgets its undo steps
  // with its text (a line edit's clear() keeps them, one per character).
  for (TLineEdit* edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6,
                          ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10}) {
    edit->Empty();
  }
  ui->Memo1->clear();
  ui->Memo2->clear();
  SetCaption(ui->Label11, QStringLiteral("0"));
  ui->CSpinEdit1->setValue(0);
  ui->CSpinEdit2->setValue(0);
  ui->CSpinEdit3->setValue(1);
  ui->ComboBox2->setCurrentIndex(0);
  ui->ComboBox3->setCurrentIndex(0);
  for (QCheckBox* box :
       {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5}) {
    box->setChecked(false);
  }
  // What the last book's texts held goes back to the system now, not once
  // later work happens to make the allocator look.
  GiveBackFreeMemory();
}

void TForm1::Memo2Change(QObject*) {
  SetCaption(ui->Label11, QString::number(MemoLength(*ui->Memo2)));
}

void TForm1::CheckKey(TFilteredField field, const QLineEdit* previous, char32_t& Key) {
  // Only whether the field before is empty counts; its text, which may be
  // megabytes long, is not copied for that.
  const bool previousFilled = previous != nullptr && !previous->text().isEmpty();
  const TKeyDecision decision = FilterKey(field, Key, ui->ComboBox1->currentIndex(),
                                          previousFilled ? std::string_view("filled") : "");
  Key = decision.key;
  for (const std::string& warning : decision.warnings) {
    boxes_.Warning(warning);
  }
}

void TForm1::Edit1KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit1, nullptr, Key);
}
void TForm1::Edit2KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit2, ui->Edit1, Key);
}
void TForm1::Edit3KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit3, ui->Edit2, Key);
}
void TForm1::Edit4KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit4, ui->Edit3, Key);
}
void TForm1::Edit6KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit6, nullptr, Key);
}
void TForm1::Edit7KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit7, ui->Edit6, Key);
}
void TForm1::Edit8KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit8, ui->Edit7, Key);
}
void TForm1::Edit9KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit9, ui->Edit8, Key);
}
void TForm1::Memo1KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Memo1, nullptr, Key);
}
void TForm1::Edit5KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit5, nullptr, Key);
}
void TForm1::Edit10KeyPress(QObject*, char32_t& Key) {
  CheckKey(TFilteredField::Edit10, nullptr, Key);
}
