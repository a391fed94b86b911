#pragma once

class QPlainTextEdit;

// Makes `memo` keep the shaped text of each of its paragraphs from one change
// to the next. By default Qt drops it after laying a paragraph out, so every
// cursor blink, cursor move and repaint shapes the whole paragraph again,
// which takes seconds for a pasted line of megabytes. Keeping it costs memory
// in proportion to the text.
void KeepShapedText(QPlainTextEdit& memo);
