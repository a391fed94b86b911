#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// Holds a text field to at most `bound` characters (code points; a line
// break counts one). A paste (by key, from the context menu or by a middle
// click), a drop, an input method's commit or a typed key that would take
// the field past it is refused as a whole: `refuse` hears how many
// characters the field would have held, and the field, the clipboard and
// the source of a drag stay as they were. Nothing is ever cut short.
class TTextBound : public QObject {
  Q_OBJECT

 public:
  using TRefusal = std::function<void(std::size_t length)>;

  TTextBound(QLineEdit* field, std::size_t bound, TRefusal refuse);
  TTextBound(QPlainTextEdit* field, std::size_t bound, TRefusal refuse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TTextBound(QWidget* field, std::size_t bound, TRefusal refuse);

  QString Text() const;
  QString SelectedText() const;
  // Whether putting `inserted` in place of `removed` characters keeps the
  // field within the bound; tells `refuse_` when it does not.
  bool Admits(std::size_t removed, const QString& inserted) const;
  bool AdmitsKey(const QKeyEvent& key) const;
  void Paste(QClipboard::Mode mode);
  void ShowMenu(const QContextMenuEvent& request);

  QWidget* field_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* box_ = nullptr;
  std::size_t bound_;
  TRefusal refuse_;
};

// The number of characters (code points) of `text`; a lone surrogate counts
// as one.
std::size_t CharacterCount(QStringView text);
