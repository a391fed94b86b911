#include "Translated.h"

#include <QCoreApplication>
#include <limits>

std::string Translated(const TMessageText& text, long long count) {
  const bool countable = count >= 0 && count <= std::numeric_limits<int>::max();
  if (!text.counted || !countable) {
    QString said = QCoreApplication::translate(text.context, text.source);
    // The toolkit counts in an int: a count beyond it takes the first form.
    if (text.counted) {
      said.replace(QStringLiteral("%n"), QString::number(count));
    }
    return said.toStdString();
  }
  return QCoreApplication::translate(text.context, text.source, nullptr, static_cast<int>(count))
      .toStdString();
}
