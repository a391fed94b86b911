#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>

#include "FieldEditor.h"

class QContextMenuEvent;
class QKeyEvent;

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

  // `field` is a QLineEdit or a QPlainTextEdit.
  TTextBound(QWidget* field, std::size_t bound, TRefusal refuse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether putting `inserted` in place of `removed` characters keeps the
  // field within the bound; tells `refuse_` when it does not.
  bool Admits(std::size_t removed, const QString& inserted) const;
  bool AdmitsKey(const QKeyEvent& key) const;
  void Paste(QClipboard::Mode mode);
  void ShowMenu(const QContextMenuEvent& request);

  TFieldEditor field_;
  std::size_t bound_;
  TRefusal refuse_;
};

// The number of characters (code points) of `text`; a lone surrogate counts
// as one.
std::size_t CharacterCount(QStringView text);
