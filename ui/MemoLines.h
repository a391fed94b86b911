#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <vector>

// The width of each character in a font, measured once. Drawing a text box
// lays out only the lines in view, so where its lines break is found from
// these widths alone: a huge text is wrapped in a pass over its characters,
// with no layout of the whole text.
class TAdvances {
 public:
  explicit TAdvances(const QFont& font);

  // The width of `character`, or of the tab that starts `x` pixels into its
  // line.
  qreal Of(char32_t character, qreal x) const;

 private:
  QFontMetricsF metrics_;
  // The alphabets of most texts, by character; NaN where not measured yet.
  mutable std::vector<float> common_;
  mutable QHash<char32_t, qreal> others_;
};

// Where a text box breaks its text into lines. A line break ("\n") or a
// line separator (U+2028) ends a line; a paragraph wider than `width` breaks
// after the blanks, tabs or hyphens before the word that would not fit, and
// a word that is wider than the whole line breaks before the character that
// would not fit. Blanks at the end of a line may go beyond `width`.
class TMemoLines {
 public:
  void Wrap(QStringView text, qreal width, const TAdvances& advances);

  qsizetype Count() const { return static_cast<qsizetype>(starts_.size()); }
  qsizetype Start(qsizetype line) const { return starts_[static_cast<std::size_t>(line)]; }
  // Where the line's drawn text ends: before the break that ends it, if any.
  qsizetype End(qsizetype line, QStringView text) const;
  // The line that shows a cursor at `position`: one at a wrapped line's end
  // shows at the start of the next.
  qsizetype LineOf(qsizetype position) const;

 private:
  std::vector<qsizetype> starts_{0};
};

// Whether `c` ends its line in a text box.
inline bool BreaksLine(QChar c) {
  return c == u'\n' || c == QChar::LineSeparator;
}
