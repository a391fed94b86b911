#include "OneLine.h"

namespace {

// A line break is shown as "⏎" and a tab as "⇥", which the usual desktop
// fonts hold; any other control character as its Unicode Control Picture
// (U+2400 to U+241F, U+2421 for DEL), a box where the font has none.
constexpr char16_t kLineBreakSymbol = 0x23CE;
constexpr char16_t kTabSymbol = 0x21E5;
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;

}  // namespace

QString OnOneLine(QString text) {
  for (QChar& c : text) {
    const char16_t unit = c.unicode();
    if (unit == u'\n' || unit == u'\r') {
      c = QChar(kLineBreakSymbol);
    } else if (unit == u'\t') {
      c = QChar(kTabSymbol);
    } else if (unit < 0x20) {
      c = QChar(static_cast<char16_t>(kControlPictures + unit));
    } else if (unit == 0x7F) {
      c = QChar(kDeletePicture);
    }
  }
  return text;
}
