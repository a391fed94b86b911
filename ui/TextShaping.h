#pragma once

#include <QtGlobal>

class QWidget;

// The length beyond which a text is huge: surely pasted by accident, read by
// no one letter by letter, and costly to lay out.
inline constexpr qsizetype kHugeText = 65536;

// Draws the text of `widget` unshaped while it holds more than `kHugeText`
// characters (`length`), and shaped again once it holds no more: unshaped,
// each character is its font's own glyph, with no kerning, ligatures or
// marks placed on their letters, which lays a huge text out in a fraction of
// the time. Called before a text goes in, so that it is laid out once.
void FitShapingToLength(QWidget& widget, qsizetype length);
