#include "MemoAccess.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString MemoString(const QPlainTextEdit& memo) {
  // The raw text keeps U+00A0, which the plain-text export turns into a blank;
  // it separates paragraphs with U+2029 and soft breaks with U+2028.
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

std::string MemoText(const QPlainTextEdit& memo) {
  return MemoString(memo).toStdString();
}

std::size_t MemoLength(const QPlainTextEdit& memo) {
  const QString text = memo.document()->toRawText();
  std::size_t length = 0;
  bool afterHighSurrogate = false;
  for (const QChar c : text) {
    // A surrogate pair is one character; a lone surrogate counts as one too.
    if (!(c.isLowSurrogate() && afterHighSurrogate)) {
      length += c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? 2 : 1;
    }
    afterHighSurrogate = c.isHighSurrogate();
  }
  return length;
}
