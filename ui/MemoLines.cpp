#include "ui/MemoLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Qt's text boxes put a tab stop every 80 pixels.
constexpr qreal kTabStop = 80;

bool BreaksAfter(char32_t c) {
  return c == u' ' || c == u'\t' || c == u'-' || c == 0x3000;
}

// Latin, Greek, Cyrillic and the scripts up to Syriac.
constexpr char32_t kCommon = 0x800;

}  // namespace

TAdvances::TAdvances(const QFont& font)
    : metrics_(font), common_(kCommon, std::numeric_limits<float>::quiet_NaN()) {}

qreal TAdvances::Of(char32_t character, qreal x) const {
  if (character == u'\t') {
    return kTabStop - std::fmod(x, kTabStop);
  }
  const auto measure = [&] {
    const char32_t utf32[] = {character};
    return metrics_.horizontalAdvance(QString::fromUcs4(utf32, 1));
  };
  if (character < kCommon) {
    float& width = common_[character];
    if (std::isnan(width)) {
      width = static_cast<float>(measure());
    }
    return width;
  }
  const auto known = others_.constFind(character);
  return known != others_.cend() ? *known : *others_.insert(character, measure());
}

void TMemoLines::Wrap(QStringView text, qreal width, const TAdvances& advances) {
  // Built afresh, so that a short text keeps no room of a long one.
  std::vector<qsizetype> starts{0};
  const qsizetype size = text.size();
  qreal x = 0;
  // The last place the line may break, and the width drawn after it.
  qsizetype breakAt = 0;
  qreal afterBreak = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < size;) {
    const QChar c = text[i];
    if (BreaksLine(c)) {
      ++i;
      starts.push_back(i);
      start = breakAt = i;
      x = afterBreak = 0;
      continue;
    }
    char32_t code = c.unicode();
    qsizetype units = 1;
    if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(c, text[i + 1]);
      units = 2;
    }
    const qreal advance = advances.Of(code, x);
    const bool blank = code == u' ' || code == u'\t' || code == 0x3000;
    if (!blank && x + advance > width && i > start) {
      if (breakAt > start) {
        start = breakAt;
        x = afterBreak;
      } else {
        start = breakAt = i;
        x = afterBreak = 0;
      }
      starts.push_back(start);
    }
    x += advance;
    afterBreak += advance;
    i += units;
    if (BreaksAfter(code)) {
      breakAt = i;
      afterBreak = 0;
    }
  }
  starts_.swap(starts);
}

qsizetype TMemoLines::End(qsizetype line, QStringView text) const {
  if (line + 1 >= Count()) {
    return text.size();
  }
  // Lines not yet found anew for a changed text stay within it.
  const qsizetype next = std::min(Start(line + 1), text.size());
  return next > 0 && BreaksLine(text[next - 1]) ? next - 1 : next;
}

qsizetype TMemoLines::LineOf(qsizetype position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<qsizetype>(after - starts_.begin()) - 1;
}
