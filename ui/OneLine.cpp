#include "OneLine.h"

namespace {

// Unicode's Control Pictures: U+2400 to U+241F for U+0000 to U+001F, and
// U+2421 for DEL. A line feed is shown as "␤", the symbol for a new line.
constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kNewLinePicture = 0x2424;

}  // namespace

QString OnOneLine(QString text) {
  for (QChar& c : text) {
    const char16_t unit = c.unicode();
    if (unit == u'\n') {
      c = QChar(kNewLinePicture);
    } else if (unit < 0x20) {
      c = QChar(static_cast<char16_t>(kControlPictures + unit));
    } else if (unit == 0x7F) {
      c = QChar(kDeletePicture);
    }
  }
  return text;
}
