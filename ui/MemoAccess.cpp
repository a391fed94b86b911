#include "ui/MemoAccess.h"

#include "ui/Memo.h"

std::string MemoText(const TMemo& memo) {
  // A line separator ends a line as a line break does; a no-break space stays.
  QString text = memo.toPlainText();
  text.replace(QChar::LineSeparator, u'\n');
  return text.toStdString();
}

std::size_t MemoLength(const TMemo& memo) {
  const QString text = memo.toPlainText();
  std::size_t length = 0;
  bool afterHighSurrogate = false;
  for (const QChar c : text) {
    // A surrogate pair is one character; a lone surrogate counts as one too.
    if (!(c.isLowSurrogate() && afterHighSurrogate)) {
      length += c == u'\n' || c == QChar::LineSeparator ? 2 : 1;
    }
    afterHighSurrogate = c.isHighSurrogate();
  }
  return length;
}
