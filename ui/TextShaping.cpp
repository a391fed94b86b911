/*
 * Switches the no-shaping bit of a widget's font, and sets the font only when that bit must
 * change, so calls within one size range leave the widget alone.
 */
#include "ui/TextShaping.h"

#include <QFont>
#include <QWidget>

void FitShapingToLength(QWidget& widget, qsizetype length) {
  QFont font = widget.font();
  const int strategy = font.styleStrategy();
  const bool unshaped = (strategy & QFont::PreferNoShaping) != 0;
  const bool huge = length > kHugeText;
  if (unshaped == huge) {
    return;
  }
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
      huge ? strategy | QFont::PreferNoShaping : strategy & ~QFont::PreferNoShaping));
  widget.setFont(font);
}
