/*
 * Keeps a plain text in one string, wraps it into lines of equal height, draws the lines in view
 * and edits the text by keyboard, mouse, input method and drag and drop. Positions count UTF-16
 * units in `text_`, and the selection lies between `anchor_` and `cursor_`, in either order. Edits
 * go through Replace, which records a step in `history_`, and Apply moves back and forth through
 * those steps; both end in TextChanged, which wraps the text anew and then calls CursorMoved. That
 * order matters, because `lines_` has to match `text_` before a position can be turned into a line
 * or a point.
 */
#include "ui/Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/MemoAccessible.h"
#include "ui/RoomForText.h"

namespace {

// The margin Qt's text boxes keep around their text.
constexpr qreal kMargin = 4;

// How often the box scrolls on while the mouse selects beyond it, in
// milliseconds.
constexpr int kAutoScrollInterval = 50;

// How far around the cursor graphemes and words are looked for, and how much
// text an input method is shown around the cursor.
constexpr qsizetype kLookAround = 256;
// Counted on either side of the cursor, so an input method is shown at most 2048 characters.
constexpr qsizetype kSurrounding = 1024;

// "\n" is left out because it is the form the box keeps, and so is the line separator, which stays
// inside its paragraph.
bool IsParagraphBreak(QChar c) {
  const char16_t code = c.unicode();
  return code == u'\r' || code == QChar::ParagraphSeparator || code == 0xFDD0 || code == 0xFDD1;
}

// The text as the box keeps it: every kind of paragraph break is "\n". A
// text with none is not copied.
QString Normalized(QString text) {
  if (std::none_of(text.cbegin(), text.cend(), IsParagraphBreak)) {
    return text;
  }
  // The pair has to go first: "a\r\nb" becomes "a\nb" here, while replacing single characters
  // first would turn it into two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::replace_if(text.begin(), text.end(), IsParagraphBreak, QChar(u'\n'));
  return text;
}

// The words Qt's text boxes skip as a whole: runs of these, and runs of
// anything else but blanks.
bool IsWordSeparator(QChar c) {
  return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(c);
}

// Qt's text boxes' own words for their context menu.
QString MenuText(const char* text) {
  return QCoreApplication::translate("QWidgetTextControl", text);
}

// The tab makes the menu set the shortcut in its own column. A key with no binding on this
// platform leaves the text as it is.
QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
  const QKeySequence sequence(key);
  return sequence.isEmpty() ? text : text + u'\t' + sequence.toString(QKeySequence::NativeText);
}

// The keys that move the cursor, each with its twin that selects as it moves.
struct TMove {
  QKeySequence::StandardKey move;
  QKeySequence::StandardKey select;
};
// MoveByKey takes the first row in which either key matches and then switches on `move`, so a new
// row also needs a case there.
constexpr TMove kMoves[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
    {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock},
    {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage},
};

// The keys that edit the text.
constexpr QKeySequence::StandardKey kEdits[] = {
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
};

}  // namespace

TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent), advances_(std::make_unique<TAdvances>(font())) {
  setAttribute(Qt::WA_InputMethodEnabled);
  // Lets Qt merge key presses that arrive faster than they are handled, so the text of one key
  // event can hold several characters.
  setAttribute(Qt::WA_KeyCompression);
  setFocusPolicy(Qt::StrongFocus);
  // The viewport, not the box itself, lies under the mouse and receives drops, so the pointer
  // shape, the drops and the background are set on it.
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAcceptDrops(true);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setInputMethodHints(Qt::ImhMultiLine);
  // Qt keeps the ways it describes widgets to screen readers for the whole
  // run; the box adds its own once.
  static const bool described = (TMemoAccessible::Install(), true);
  static_cast<void>(described);
}

// Deleting `advances_` needs the whole TAdvances type, which is known here.
TMemo::~TMemo() = default;

// The text and the selection

void TMemo::setPlainText(const QString& text) {
  // Shares the old text rather than copying it, and keeps it for the report to screen readers
  // after `text_` has changed.
  const QString before = text_;
  text_ = Normalized(text);
  cursor_ = anchor_ = 0;
  preedit_.clear();
  // The steps hold positions in the old text and would put their pieces in wrong places of the new
  // one.
  history_.Clear();
  TextChanged(0, before, text_);
}

// Asks for the memory before anything changes; setPlainText itself makes no such check.
void TMemo::SetText(const QString& text) {
  EnsureRoomForText(static_cast<std::size_t>(text.size()), kTextBytesPerCharacter);
  setPlainText(text);
}

// Takes the two ends in either order and cuts them to the text: Select(5, 2) selects the
// characters from 2 up to 5 with the cursor in front of them. It also forgets the column of
// vertical moves, which MoveByKey therefore puts back itself.
void TMemo::Select(qsizetype anchor, qsizetype cursor) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
  cursor_ = std::clamp<qsizetype>(cursor, 0, text_.size());
  goalX_ = -1;
  CursorMoved();
}

QString TMemo::SelectedText() const {
  return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

// The room asked for depends on the selection alone, so a short piece of a huge text needs little.
QString TMemo::SelectionToHandOver() const {
  EnsureRoomForText(static_cast<std::size_t>(SelectionEnd() - SelectionStart()),
                    kCopyBytesPerCharacter);
  return SelectedText();
}

// Puts `inserted` in place of the text from `from` up to `to`, which must be ordered and within
// the text. With "abcd", Replace(1, 3, "X") gives "aXd", records "bc" as removed and leaves the
// cursor at 2, behind the "X".
void TMemo::Replace(qsizetype from, qsizetype to, const QString& inserted, TEditKind kind) {
  const qsizetype removed = to - from;
  EnsureRoomForText(static_cast<std::size_t>(text_.size() - removed + inserted.size()),
                    kTextBytesPerCharacter);
  // Whatever runs out of memory on the way leaves the text and its steps as
  // they were: the new text is made first and put in place last.
  QString changed = text_;
  changed.replace(from, removed, inserted);
  const QString gone = text_.mid(from, removed);
  // `anchor_` and `cursor_` still hold the selection from before the edit here, which is what
  // Apply restores on undo.
  history_.Record({from, gone, inserted, anchor_, cursor_}, kind);
  text_.swap(changed);
  cursor_ = anchor_ = from + inserted.size();
  TextChanged(from, gone, inserted);
}

// Typing over a selection is recorded as `kOther`, since such a step removes text as well as
// adding it.
void TMemo::Insert(const QString& inserted, TEditKind kind) {
  Replace(SelectionStart(), SelectionEnd(), inserted,
          anchor_ == cursor_ ? kind : TEditKind::kOther);
}

void TMemo::RemoveSelection() {
  if (anchor_ != cursor_) {
    Insert(QString(), TEditKind::kOther);
  }
}

// Undo and redo are the same replacement with the two pieces swapped. For the step that made "aXd"
// of "abcd", undo takes out "X" at 1 and puts "bc" back, and redo does the reverse. Undo restores
// the earlier selection, while redo leaves the cursor behind the text it put in.
void TMemo::Apply(const TMemoEdit& edit, bool undo) {
  const QString gone = undo ? edit.inserted : edit.removed;
  const QString back = undo ? edit.removed : edit.inserted;
  QString changed = text_;
  // Made before the history moves, so that running out of memory here leaves both the text and the
  // place among the steps unchanged.
  changed.replace(edit.at, gone.size(), back);
  // Moving through the steps keeps `edit` where it is.
  if (undo) {
    history_.Undone();
    anchor_ = edit.anchorBefore;
    cursor_ = edit.cursorBefore;
  } else {
    history_.Redone();
    cursor_ = anchor_ = edit.at + back.size();
  }
  text_.swap(changed);
  TextChanged(edit.at, gone, back);
}

// Asks for room before it looks for a step, so nothing has moved if that raises. With no step left
// it does nothing.
void TMemo::undo() {
  EnsureRoomForText(static_cast<std::size_t>(history_.Longest(text_.size())),
                    kTextBytesPerCharacter);
  if (const TMemoEdit* step = history_.ToUndo()) {
    Apply(*step, true);
  }
}

void TMemo::redo() {
  EnsureRoomForText(static_cast<std::size_t>(history_.Longest(text_.size())),
                    kTextBytesPerCharacter);
  if (const TMemoEdit* step = history_.ToRedo()) {
    Apply(*step, false);
  }
}

void TMemo::copy() const {
  // Without a selection the clipboard keeps what it has.
  if (anchor_ == cursor_) {
    return;
  }
  QGuiApplication::clipboard()->setText(SelectionToHandOver());
}

void TMemo::cut() {
  if (anchor_ != cursor_) {
    // Copying comes first: if it runs out of memory, the selection is still in the text.
    copy();
    RemoveSelection();
  }
}

void TMemo::paste() {
  PasteFrom(QClipboard::Clipboard);
}

void TMemo::PasteFrom(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  // An empty clipboard must not count as a paste, which would delete the selection.
  if (!pasted.isEmpty()) {
    Insert(Normalized(pasted), TEditKind::kOther);
  }
}

// Goes through Normalized like a paste, because paragraphs are found by looking for "\n" alone.
void TMemo::InsertText(const QString& text) {
  Insert(Normalized(text), TEditKind::kOther);
}

// The common end of a change to `text_`, called once the text, the cursor and the history are
// already new. `removed` and `inserted` describe the change at `at` for screen readers.
void TMemo::TextChanged(qsizetype at, const QString& removed, const QString& inserted) {
  goalX_ = -1;
  // The window hears of the change first, so that what it shows of the text
  // follows it even if finding the lines anew runs out of memory; until they
  // are found, the old lines are kept within the text.
  emit textChanged();
  // Has to come before CursorMoved, which looks up the cursor's line to scroll to it.
  Rewrap();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent update(this, static_cast<int>(at), removed, inserted);
    QAccessible::updateAccessibility(&update);
  }
  CursorMoved();
}

// Shows the cursor steadily again, scrolls to it, repaints, and then tells the input method and
// screen readers. It needs lines that match the text.
void TMemo::CursorMoved() {
  RestartBlinking();
  EnsureVisible(cursor_);
  viewport()->update();
  // The application's input method serves the widget with the focus, so a box without it has
  // nothing to report.
  if (hasFocus()) {
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
  }
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(this, static_cast<int>(SelectionStart()),
                                           static_cast<int>(SelectionEnd()));
    QAccessible::updateAccessibility(&selected);
  }
}

// Lines and drawing

qreal TMemo::LineHeight() const {
  return QFontMetricsF(font()).height();
}

qreal TMemo::LineTop(qsizetype line) const {
  return kMargin + static_cast<qreal>(line) * LineHeight() - verticalScrollBar()->value();
}

// Finds the lines of the whole text anew, so it has to run after a change of the text, the font or
// the width. The width is kept at 1 or more for a box narrower than its margins.
void TMemo::Rewrap() {
  const qreal width = std::max<qreal>(1, viewport()->width() - 2 * kMargin);
  lines_.Wrap(text_, width, *advances_);
  UpdateScrollBar();
}

void TMemo::UpdateScrollBar() {
  const qreal height = 2 * kMargin + static_cast<qreal>(lines_.Count()) * LineHeight();
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(static_cast<int>(std::ceil(LineHeight())));
  bar->setRange(0, std::max(0, static_cast<int>(std::ceil(height)) - viewport()->height()));
}

// Scrolls without moving the cursor, and takes a position beyond the text as its nearest end.
void TMemo::ScrollTo(qsizetype position) {
  EnsureVisible(std::clamp<qsizetype>(position, 0, text_.size()));
}

void TMemo::EnsureVisible(qsizetype position) {
  const qsizetype line = lines_.LineOf(position);
  const qreal top = kMargin + static_cast<qreal>(line) * LineHeight();
  QScrollBar* bar = verticalScrollBar();
  if (top < bar->value()) {
    bar->setValue(static_cast<int>(std::floor(top - kMargin)));
  } else if (top + LineHeight() > bar->value() + viewport()->height()) {
    bar->setValue(static_cast<int>(std::ceil(top + LineHeight() + kMargin)) - viewport()->height());
  }
}

qsizetype TMemo::LineEnd(qsizetype line) const {
  return lines_.End(line, text_);
}

// Lays out a single line, so the cost depends on that line and not on the whole text. `preeditAt`
// is an offset in the line, and offsets in the result count the preedit text too.
std::unique_ptr<QTextLayout> TMemo::LayOut(qsizetype line, const QString& preedit,
                                           qsizetype preeditAt) const {
  const qsizetype start = lines_.Start(line);
  QString shown = text_.mid(start, LineEnd(line) - start);
  if (!preedit.isEmpty()) {
    shown.insert(preeditAt, preedit);
  }
  auto layout = std::make_unique<QTextLayout>(shown, font());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  // Gives blanks at the end of the line a width, so that the cursor can stand behind them and a
  // selection shows them.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout->setTextOption(option);
  if (!preedit.isEmpty()) {
    // Underlines the input that is not committed yet, to set it apart from the text.
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    layout->setFormats(
        {{static_cast<int>(preeditAt), static_cast<int>(preedit.size()), underlined}});
  }
  layout->beginLayout();
  QTextLine textLine = layout->createLine();
  textLine.setPosition(QPointF(0, 0));
  layout->endLayout();
  return layout;
}

// Gives the place in the line without preedit text, margin included, in the form PositionInLine
// takes it back.
qreal TMemo::XOf(qsizetype position) const {
  const qsizetype line = lines_.LineOf(position);
  const auto layout = LayOut(line);
  return kMargin + layout->lineAt(0).cursorToX(static_cast<int>(position - lines_.Start(line)));
}

qsizetype TMemo::CursorLineEnd(qsizetype line) const {
  const qsizetype end = LineEnd(line);
  const bool wrapped = line + 1 < lines_.Count() && end == lines_.Start(line + 1);
  return wrapped && end > lines_.Start(line) && text_[end - 1].isSpace() ? end - 1 : end;
}

// A point right of the text lands on the line's end, which CursorLineEnd draws back at a wrap so
// that a click does not put the cursor on the line below.
qsizetype TMemo::PositionInLine(qsizetype line, qreal x) const {
  const auto layout = LayOut(line);
  const qsizetype offset = layout->lineAt(0).xToCursor(x - kMargin);
  const qsizetype end = LineEnd(line);
  const qsizetype position = lines_.Start(line) + offset;
  return std::min(position >= end ? CursorLineEnd(line) : position, text_.size());
}

// Points above the first line or below the last count as on that line, which selecting beyond the
// box relies on. `lines_` must hold at least one line, even for an empty text.
qsizetype TMemo::PositionAt(QPoint point) const {
  const qreal y = point.y() + verticalScrollBar()->value() - kMargin;
  const auto line = static_cast<qsizetype>(std::floor(y / LineHeight()));
  return PositionInLine(std::clamp<qsizetype>(line, 0, lines_.Count() - 1), point.x());
}

// Laid out with the preedit text, because the cursor stands inside that text while input is being
// composed.
QRect TMemo::CursorRect() const {
  const qsizetype line = lines_.LineOf(cursor_);
  const auto layout = LayOut(line, preedit_, cursor_ - lines_.Start(line));
  const int offset = static_cast<int>(cursor_ - lines_.Start(line)) + preeditCursor_;
  const qreal x = kMargin + layout->lineAt(0).cursorToX(offset);
  return QRectF(x, LineTop(line), 1, LineHeight()).toAlignedRect();
}

// At the end of a line there is no character to measure, so the rectangle has no width there.
QRect TMemo::CharacterRect(qsizetype position) const {
  const qsizetype at = std::clamp<qsizetype>(position, 0, text_.size());
  const qsizetype line = lines_.LineOf(at);
  const auto layout = LayOut(line);
  const QTextLine textLine = layout->lineAt(0);
  const auto offset = static_cast<int>(at - lines_.Start(line));
  const qreal left = textLine.cursorToX(offset);
  const qreal right = at < LineEnd(line) ? textLine.cursorToX(offset + 1) : left;
  return QRectF(kMargin + left, LineTop(line), right - left, LineHeight()).toAlignedRect();
}

void TMemo::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const qreal height = LineHeight();
  const QRect area = event->rect();
  const qreal top = area.top() + verticalScrollBar()->value() - kMargin;
  const qsizetype first = std::max<qsizetype>(0, static_cast<qsizetype>(std::floor(top / height)));
  const qsizetype last = std::min<qsizetype>(
      lines_.Count() - 1, static_cast<qsizetype>(std::floor((top + area.height()) / height)));
  const qsizetype selectedFrom = SelectionStart();
  const qsizetype selectedTo = SelectionEnd();
  const qsizetype cursorLine = lines_.LineOf(cursor_);
  QTextCharFormat selected;
  selected.setBackground(palette().highlight());
  selected.setForeground(palette().highlightedText());
  painter.setPen(palette().text().color());
  for (qsizetype line = first; line <= last; ++line) {
    const qsizetype start = lines_.Start(line);
    const qsizetype end = LineEnd(line);
    // The preedit text is not part of `text_`; it is put into the cursor's line for drawing alone.
    const bool withPreedit = line == cursorLine && !preedit_.isEmpty();
    const auto layout = LayOut(line, withPreedit ? preedit_ : QString(), cursor_ - start);
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectedFrom, start);
    const qsizetype to = std::min(selectedTo, end);
    if (from < to) {
      const qsizetype shift = withPreedit ? preedit_.size() : 0;
      // Places behind the cursor move on by the length of the preedit text. In a line that starts
      // at 10, with the cursor at 14 and 3 characters of preedit, position 14 stays at offset 4
      // and 16 goes from 6 to 9.
      const auto place = [&](qsizetype at) { return at - start + (at > cursor_ ? shift : 0); };
      selections.append(
          {static_cast<int>(place(from)), static_cast<int>(place(to) - place(from)), selected});
    }
    const QPointF origin(kMargin, LineTop(line));
    layout->draw(&painter, origin, selections);
    if (line == cursorLine && cursorShown_ && hasFocus()) {
      layout->drawCursor(&painter, origin, static_cast<int>(cursor_ - start) + preeditCursor_);
    }
    // At a wrap one position is both the end of a line and the start of the next; asking LineOf
    // draws the drop mark on one of them. The -1 that stands for no drop matches no line.
    if (dropAt_ >= start && dropAt_ <= end && lines_.LineOf(dropAt_) == line) {
      layout->drawCursor(&painter, origin, static_cast<int>(dropAt_ - start));
    }
  }
}

// Also runs when the scroll bar comes or goes, since Qt passes the viewport's resizing on to this
// handler.
void TMemo::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Rewrap();
}

void TMemo::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The widths kept in `advances_` belong to the old font and must be renewed before the lines
    // are found again.
    advances_ = std::make_unique<TAdvances>(font());
    Rewrap();
    viewport()->update();
  }
}

// The whole viewport is painted again from the bar's new value; no pixels are shifted.
void TMemo::scrollContentsBy(int, int) {
  viewport()->update();
}

// The cursor's blinking

void TMemo::RestartBlinking() {
  cursorShown_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flash > 0) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
}

void TMemo::timerEvent(QTimerEvent* event) {
  if (event->timerId() == tripleClick_.timerId()) {
    // The time for a third click is over, so the next press counts as a plain one.
    tripleClick_.stop();
    return;
  }
  if (event->timerId() == autoScroll_.timerId()) {
    QScrollBar* bar = verticalScrollBar();
    // The mouse sends no moves while it is held still outside the box, so the timer scrolls one
    // line and extends the selection to the text now beside it.
    bar->setValue(bar->value() + (selectingAt_.y() < 0 ? -bar->singleStep() : bar->singleStep()));
    Select(anchor_, PositionAt(selectingAt_));
    return;
  }
  if (event->timerId() != blink_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  cursorShown_ = !cursorShown_;
  // Repaints the cursor's place alone, with a pixel to spare on both sides, rather than the whole
  // box at each blink.
  viewport()->update(CursorRect().adjusted(-1, 0, 1, 0));
}

void TMemo::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlinking();
  viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  cursorShown_ = false;
  viewport()->update();
}

// Moving the cursor

qsizetype TMemo::ParagraphStart(qsizetype from) const {
  const qsizetype breakAt = from > 0 ? text_.lastIndexOf(u'\n', from - 1) : -1;
  return breakAt + 1;
}

// Gives the place of the "\n" itself, not the one behind it: in "ab\ncd", 0 gives 2 and 3 gives 5,
// the end of the text.
qsizetype TMemo::ParagraphEnd(qsizetype from) const {
  const qsizetype breakAt = text_.indexOf(u'\n', from);
  return breakAt < 0 ? text_.size() : breakAt;
}

// Steps over a whole grapheme, so a letter with a combining accent behind it counts as one step of
// 2. The search covers at most `kLookAround` characters, which keeps a step quick in a huge text.
qsizetype TMemo::NextCharacter(qsizetype from) const {
  if (from >= text_.size()) {
    return text_.size();
  }
  const qsizetype end = std::min(text_.size(), from + kLookAround);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text_.constData() + from,
                                static_cast<int>(end - from));
  const qsizetype next = graphemes.toNextBoundary();
  return next > 0 ? from + next : end;
}

// The stretch looked at ends at `from`, so the finder starts at its end and goes back one
// boundary.
qsizetype TMemo::PreviousCharacter(qsizetype from) const {
  if (from <= 0) {
    return 0;
  }
  const qsizetype start = std::max<qsizetype>(0, from - kLookAround);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text_.constData() + start,
                                static_cast<int>(from - start));
  graphemes.toEnd();
  const qsizetype previous = graphemes.toPreviousBoundary();
  return previous >= 0 ? start + previous : start;
}

// Passes a run of separators or a run of other characters, then the blanks behind it. In "foo,
// bar", 0 gives 3, 3 gives 5 and 5 gives 8. At the end of a paragraph it steps over the break
// alone.
qsizetype TMemo::NextWord(qsizetype from) const {
  const qsizetype end = ParagraphEnd(from);
  if (from == end) {
    return std::min(from + 1, text_.size());
  }
  qsizetype at = from;
  if (IsWordSeparator(text_[at])) {
    while (at < end && IsWordSeparator(text_[at])) {
      ++at;
    }
  } else {
    while (at < end && !text_[at].isSpace() && !IsWordSeparator(text_[at])) {
      ++at;
    }
  }
  while (at < end && text_[at].isSpace()) {
    ++at;
  }
  return at;
}

// Passes blanks first and then one run, the mirror of NextWord: in "foo, bar", 8 gives 5, 5 gives
// 3 and 3 gives 0. At the start of a paragraph it goes to the end of the one before.
qsizetype TMemo::PreviousWord(qsizetype from) const {
  const qsizetype start = ParagraphStart(from);
  if (from == start) {
    return std::max<qsizetype>(from - 1, 0);
  }
  qsizetype at = from;
  while (at > start && text_[at - 1].isSpace()) {
    --at;
  }
  if (at > start && IsWordSeparator(text_[at - 1])) {
    while (at > start && IsWordSeparator(text_[at - 1])) {
      --at;
    }
  } else {
    while (at > start && !text_[at - 1].isSpace() && !IsWordSeparator(text_[at - 1])) {
      --at;
    }
  }
  return at;
}

// The start and end of the word a double click selects, looked for within the paragraph and
// `kLookAround` characters to either side. In "foo bar", both 5 and 7 give 4 to 7.
std::pair<qsizetype, qsizetype> TMemo::WordAt(qsizetype position) const {
  const qsizetype start = std::max(ParagraphStart(position), position - kLookAround);
  const qsizetype end = std::min(ParagraphEnd(position), position + kLookAround);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_.constData() + start,
                            static_cast<int>(end - start));
  // The piece that holds the character at `position`, or the one before it at
  // the end of a paragraph.
  const qsizetype at = position == end && position > start ? position - 1 : position;
  words.setPosition(static_cast<int>(at - start));
  const qsizetype next = words.toNextBoundary();
  const qsizetype to = next < 0 ? end : start + next;
  // Finding the end has moved the finder, so it is set back before the start is looked for. A
  // character that begins its word is already at a boundary, and going back from there would take
  // in the piece before.
  words.setPosition(static_cast<int>(at - start));
  const qsizetype previous = words.isAtBoundary() ? at - start : words.toPreviousBoundary();
  return {previous < 0 ? start : start + previous, to};
}

// `goalX_` keeps the x where a run of vertical moves began, so the cursor returns to its column
// after crossing a shorter line. A negative value means that no such run is under way. Moves
// beyond the text stop at the first or last line.
qsizetype TMemo::LinesAway(qsizetype lines) {
  if (goalX_ < 0) {
    goalX_ = XOf(cursor_);
  }
  const qsizetype line =
      std::clamp<qsizetype>(lines_.LineOf(cursor_) + lines, 0, lines_.Count() - 1);
  return PositionInLine(line, goalX_);
}

// Returns false when the key is no cursor key, and the caller then tries it as an edit. Otherwise
// it works out the new position, selects up to it or just goes there, and shares what is selected.
bool TMemo::MoveByKey(const QKeyEvent& key) {
  using K = QKeySequence;
  const auto found = std::find_if(std::begin(kMoves), std::end(kMoves), [&](const TMove& move) {
    return key.matches(move.move) || key.matches(move.select);
  });
  if (found == std::end(kMoves)) {
    return false;
  }
  const bool select = key.matches(found->select);
  const qsizetype line = lines_.LineOf(cursor_);
  const auto pageLines =
      static_cast<qsizetype>(std::max<qreal>(1, std::floor(viewport()->height() / LineHeight())));
  const bool selected = anchor_ != cursor_;
  qsizetype to = cursor_;
  switch (found->move) {
    case K::MoveToNextChar:
      // Without Shift, an existing selection is only closed: the cursor goes to its edge and does
      // not step on from there.
      to = selected && !select ? SelectionEnd() : NextCharacter(cursor_);
      break;
    case K::MoveToPreviousChar:
      to = selected && !select ? SelectionStart() : PreviousCharacter(cursor_);
      break;
    case K::MoveToNextWord:
      to = NextWord(cursor_);
      break;
    case K::MoveToPreviousWord:
      to = PreviousWord(cursor_);
      break;
    case K::MoveToStartOfLine:
      to = lines_.Start(line);
      break;
    case K::MoveToEndOfLine:
      to = CursorLineEnd(line);
      break;
    case K::MoveToStartOfBlock:
      to = ParagraphStart(cursor_);
      break;
    case K::MoveToEndOfBlock:
      to = ParagraphEnd(cursor_);
      break;
    case K::MoveToStartOfDocument:
      to = 0;
      break;
    case K::MoveToEndOfDocument:
      to = text_.size();
      break;
    case K::MoveToNextLine:
      // On the last line there is nowhere lower to go: a plain move keeps the position, and a
      // selecting one takes in the rest of the text.
      to = line + 1 < lines_.Count() ? LinesAway(1) : (select ? text_.size() : cursor_);
      break;
    case K::MoveToPreviousLine:
      to = line > 0 ? LinesAway(-1) : (select ? 0 : cursor_);
      break;
    case K::MoveToNextPage:
      to = LinesAway(pageLines);
      // Scrolls by a page along with the cursor; Select afterwards corrects the scrolling if the
      // cursor's line is still out of view.
      verticalScrollBar()->setValue(verticalScrollBar()->value() + viewport()->height());
      break;
    case K::MoveToPreviousPage:
      to = LinesAway(-pageLines);
      verticalScrollBar()->setValue(verticalScrollBar()->value() - viewport()->height());
      break;
    default:
      break;
  }
  const bool vertical = found->move == K::MoveToNextLine || found->move == K::MoveToPreviousLine ||
                        found->move == K::MoveToNextPage || found->move == K::MoveToPreviousPage;
  // Select forgets the column, so it is kept here and put back after a vertical move. Other moves
  // let it go, and the next vertical one measures anew.
  const qreal goal = goalX_;
  Select(select ? anchor_ : to, to);
  if (vertical) {
    goalX_ = goal;
  }
  ShareSelection();
  return true;
}

// Editing from the keyboard

bool TMemo::EditByKey(QKeyEvent& key) {
  using K = QKeySequence;
  // Backspace held with Shift also removes, which is easily pressed by accident while typing
  // capitals.
  const bool backspace =
      key.key() == Qt::Key_Backspace &&
      (key.modifiers() & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier)) == Qt::NoModifier;
  if (backspace || key.matches(K::Backspace)) {
    if (anchor_ != cursor_) {
      RemoveSelection();
    } else if (cursor_ > 0) {
      // One character, a surrogate pair whole, as Qt's text boxes remove.
      qsizetype from = cursor_ - 1;
      if (from > 0 && text_[from].isLowSurrogate() && text_[from - 1].isHighSurrogate()) {
        --from;
      }
      Replace(from, cursor_, QString(), TEditKind::kBackspace);
    }
  } else if (key.matches(K::InsertParagraphSeparator)) {
    Insert(QStringLiteral("\n"), TEditKind::kOther);
  } else if (key.matches(K::InsertLineSeparator)) {
    // A line separator begins a new line inside the same paragraph, so it is not turned into "\n".
    Insert(QString(QChar::LineSeparator), TEditKind::kTyping);
  } else if (key.matches(K::Undo)) {
    undo();
  } else if (key.matches(K::Redo)) {
    redo();
  } else if (key.matches(K::Cut)) {
    cut();
  } else if (key.matches(K::Paste)) {
    // Ctrl+Shift+Insert pastes the mouse selection on platforms that have one, and the clipboard
    // elsewhere.
    const bool fromSelection = QGuiApplication::clipboard()->supportsSelection() &&
                               key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               key.key() == Qt::Key_Insert;
    PasteFrom(fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
  } else if (key.matches(K::Delete)) {
    if (anchor_ != cursor_) {
      RemoveSelection();
    } else if (cursor_ < text_.size()) {
      // Delete removes a whole grapheme, unlike Backspace: for a letter with a combining accent,
      // Delete in front removes both, while Backspace behind takes the accent alone.
      Replace(cursor_, NextCharacter(cursor_), QString(), TEditKind::kDelete);
    }
  } else if (key.matches(K::DeleteEndOfWord) || key.matches(K::DeleteStartOfWord)) {
    // With a selection these keys remove just that. Otherwise the word is made the selection
    // first, and as Replace records it, undo brings the word back selected.
    if (anchor_ == cursor_) {
      anchor_ = cursor_;
      cursor_ = key.matches(K::DeleteEndOfWord) ? NextWord(cursor_) : PreviousWord(cursor_);
    }
    RemoveSelection();
  } else if (key.matches(K::DeleteEndOfLine)) {
    // Removes up to the end of the paragraph, not of the wrapped line, and starts from the cursor
    // whatever was selected before. At the end of a paragraph the range is empty and nothing is
    // removed.
    const qsizetype end = ParagraphEnd(cursor_);
    anchor_ = cursor_;
    cursor_ = cursor_ == end - 1 ? NextCharacter(cursor_) : end;
    RemoveSelection();
  } else {
    const QString typed = key.text();
    if (typed.isEmpty()) {
      return false;
    }
    const QChar first = typed.front();
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Ctrl with Alt is not counted here, because AltGr arrives as that pair on Windows and types
    // characters.
    const bool control =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier);
    // Judges the text by its first character. Format characters pass even with Ctrl, as some
    // keyboards type joiners that way. A surrogate is not printable by itself, so a pair is
    // checked for apart.
    const bool acceptable =
        first.category() == QChar::Other_Format ||
        (!control && (first.isPrint() || first.category() == QChar::Other_PrivateUse ||
                      (first.isHighSurrogate() && typed.size() > 1 && typed[1].isLowSurrogate())));
    if (!acceptable) {
      return false;
    }
    Insert(typed, TEditKind::kTyping);
  }
  return true;
}

// Answers without changing anything whether a key press would be the box's own. It has to agree
// with MoveByKey, EditByKey and keyPressEvent, or a shortcut of the window takes a key meant for
// the box.
bool TMemo::TakesKey(const QKeyEvent& key) const {
  const auto matches = [&](QKeySequence::StandardKey standard) { return key.matches(standard); };
  if (std::any_of(std::begin(kEdits), std::end(kEdits), matches) ||
      std::any_of(std::begin(kMoves), std::end(kMoves),
                  [&](const TMove& move) { return matches(move.move) || matches(move.select); })) {
    return true;
  }
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  return !key.text().isEmpty() && key.text().front().isPrint() &&
         (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

bool TMemo::event(QEvent* event) {
  // Accepting this event makes Qt deliver the key as a plain press, so that Ctrl+Z, for one,
  // undoes in the box even if the window has a shortcut on it.
  if (event->type() == QEvent::ShortcutOverride && TakesKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    ShareSelection();
  } else if (event->matches(QKeySequence::Copy)) {
    // Select All and Copy are handled here because EditByKey has no case for them, though TakesKey
    // claims them.
    copy();
  } else if (!MoveByKey(*event) && !EditByKey(*event)) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

// Hands the selection to the middle mouse button's clipboard, where the platform has one. An empty
// selection leaves the earlier content there.
void TMemo::ShareSelection() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (anchor_ != cursor_ && clipboard->supportsSelection()) {
    clipboard->setText(SelectionToHandOver(), QClipboard::Selection);
  }
}

// Input methods

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = Normalized(event->commitString());
  const bool replaces = !commit.isEmpty() || event->replacementLength() > 0;
  // A plain commit is recorded as typing, and Insert takes care of the selection.
  if (replaces && event->replacementStart() == 0 && event->replacementLength() == 0) {
    Insert(commit, TEditKind::kTyping);
  } else if (replaces || event->preeditString() != preedit_) {
    // Input that begins takes the place of the selection.
    RemoveSelection();
    if (replaces) {
      // The replacement is given relative to the cursor after the selection is gone: with the
      // cursor at 10, a start of -3 and a length of 3 replace 7 to 10. Both ends are cut to the
      // text.
      const qsizetype from =
          std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
      const qsizetype to =
          std::clamp<qsizetype>(from + event->replacementLength(), from, text_.size());
      Replace(from, to, commit, TEditKind::kOther);
    }
  }
  preedit_ = event->preeditString();
  // The cursor stands behind the composed text unless the input method places it elsewhere in it.
  preeditCursor_ = static_cast<int>(preedit_.size());
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
    } else if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
      Select(attribute.start, attribute.start + attribute.length);
    }
  }
  if (preedit_.isEmpty()) {
    preeditCursor_ = 0;
  }
  viewport()->update();
  event->accept();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
  // An input method is shown the text around the cursor, never the whole of
  // a huge text.
  const qsizetype from = std::max<qsizetype>(0, cursor_ - kSurrounding);
  const qsizetype to = std::min(text_.size(), cursor_ + kSurrounding);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      // CursorRect counts from the viewport, while an input method expects the widget's own
      // coordinates.
      return QRect(CursorRect().translated(viewport()->pos()));
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      // Counted from the start of the surrounding text, to match what ImSurroundingText returns:
      // with the cursor at 5000, `from` is 3976 and this gives 1024.
      return static_cast<int>(cursor_ - from);
    case Qt::ImAnchorPosition:
      // An anchor outside the surrounding text is moved to its nearer end.
      return static_cast<int>(std::clamp(anchor_, from, to) - from);
    case Qt::ImSurroundingText:
      return text_.mid(from, to - from);
    case Qt::ImCurrentSelection: {
      const qsizetype first = std::clamp(SelectionStart(), from, to);
      return text_.mid(first, std::clamp(SelectionEnd(), from, to) - first);
    }
    case Qt::ImAbsolutePosition:
      return static_cast<int>(cursor_);
    case Qt::ImTextBeforeCursor:
      return text_.mid(from, cursor_ - from);
    case Qt::ImTextAfterCursor:
      return text_.mid(cursor_, to - cursor_);
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
      return false;
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// The mouse

void TMemo::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  const qsizetype position = PositionAt(event->position().toPoint());
  if (tripleClick_.isActive() &&
      (event->position().toPoint() - doubleClickedAt_).manhattanLength() <
          QApplication::startDragDistance()) {
    tripleClick_.stop();
    // Takes in the break behind the paragraph as well; the last paragraph has none, so the end is
    // cut to the text.
    Select(ParagraphStart(position), std::min(ParagraphEnd(position) + 1, text_.size()));
    ShareSelection();
    event->accept();
    return;
  }
  // A press on the selection may begin a drag, so the selection stays for now. If no drag follows,
  // mouseReleaseEvent puts the cursor there. With Shift the press extends the selection instead.
  if (position >= SelectionStart() && position < SelectionEnd() &&
      !event->modifiers().testFlag(Qt::ShiftModifier)) {
    mayDrag_ = true;
    pressedAt_ = event->position().toPoint();
  } else {
    selecting_ = true;
    Select(event->modifiers().testFlag(Qt::ShiftModifier) ? anchor_ : position, position);
  }
  event->accept();
}

void TMemo::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (mayDrag_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
    // Cleared before the drag runs, because `exec` handles further events until the drop.
    mayDrag_ = false;
    const qsizetype from = SelectionStart();
    const qsizetype to = SelectionEnd();
    const QString moved = SelectionToHandOver();
    auto* dragged = new QMimeData;
    dragged->setText(moved);
    // The drag owns the data from setMimeData on, and Qt deletes the drag itself once it is over.
    auto* drag = new QDrag(this);
    drag->setMimeData(dragged);
    // After a move to another widget the text is removed here. A drop on this box is left to
    // dropEvent, which has moved the text already. The comparison guards against a text that
    // changed while the drag ran.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) == Qt::MoveAction &&
        drag->target() != viewport() && text_.mid(from, to - from) == moved) {
      Select(from, to);
      RemoveSelection();
    }
    return;
  }
  if (selecting_) {
    selectingAt_ = at;
    Select(anchor_, PositionAt(at));
    // Held above or below the box, the mouse scrolls it on.
    if (at.y() < 0 || at.y() > viewport()->height()) {
      if (!autoScroll_.isActive()) {
        autoScroll_.start(kAutoScrollInterval, this);
      }
    } else {
      autoScroll_.stop();
    }
  }
  event->accept();
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // Checked before the cursor moves, so a middle click with nothing to paste leaves the
    // selection alone.
    if (!QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty()) {
      const qsizetype position = PositionAt(event->position().toPoint());
      Select(position, position);
      PasteFrom(QClipboard::Selection);
    }
    event->accept();
    return;
  }
  if (mayDrag_) {
    // The press was on the selection but no drag came of it, so it counts as a plain click.
    const qsizetype position = PositionAt(event->position().toPoint());
    Select(position, position);
  }
  if (selecting_) {
    // Shared once at the end of selecting, not at each move, as it copies the whole selection.
    ShareSelection();
  }
  mayDrag_ = selecting_ = false;
  autoScroll_.stop();
  event->accept();
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  const auto [from, to] = WordAt(PositionAt(event->position().toPoint()));
  Select(from, to);
  ShareSelection();
  // A third click soon after selects the paragraph.
  doubleClickedAt_ = event->position().toPoint();
  tripleClick_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
  event->accept();
}

// The menu opens without waiting for a choice and deletes itself when closed. Which entries are
// enabled is settled as it opens.
void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool selected = anchor_ != cursor_;
  const auto add = [&](const char* name, const char* text, QKeySequence::StandardKey key,
                       bool enabled, auto run) {
    QAction* action = menu->addAction(QIcon::fromTheme(QString::fromLatin1(name)),
                                      WithShortcut(MenuText(text), key), this, run);
    // The icon's name serves as the object's name too, so an entry can be found whatever the
    // language of its text.
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
  };
  add("edit-undo", "&Undo", QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
  add("edit-redo", "&Redo", QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  add("edit-cut", "Cu&t", QKeySequence::Cut, selected, [this] { cut(); });
  add("edit-copy", "&Copy", QKeySequence::Copy, selected, [this] { copy(); });
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  add("edit-paste", "&Paste", QKeySequence::Paste, clip != nullptr && clip->hasText(),
      [this] { paste(); });
  // An unknown key has no binding, so WithShortcut shows no shortcut.
  add("edit-delete", "Delete", QKeySequence::UnknownKey, selected, [this] { RemoveSelection(); });
  menu->addSeparator();
  add("select-all", "Select All", QKeySequence::SelectAll, !text_.isEmpty(), [this] {
    selectAll();
    ShareSelection();
  });
  // From the keyboard the menu opens at the cursor.
  menu->popup(event->reason() == QContextMenuEvent::Keyboard
                  ? viewport()->mapToGlobal(CursorRect().bottomLeft())
                  : event->globalPos());
}

// Drag and drop

void TMemo::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void TMemo::dragMoveEvent(QDragMoveEvent* event) {
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  // paintEvent draws a cursor here to show where the text would land; leaving or dropping sets it
  // back to -1.
  dropAt_ = PositionAt(event->position().toPoint());
  viewport()->update();
  event->acceptProposedAction();
}

void TMemo::dragLeaveEvent(QDragLeaveEvent* event) {
  dropAt_ = -1;
  viewport()->update();
  event->accept();
}

void TMemo::dropEvent(QDropEvent* event) {
  dropAt_ = -1;
  viewport()->update();
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  const QString dropped = Normalized(event->mimeData()->text());
  const qsizetype at = PositionAt(event->position().toPoint());
  // The text comes from this box, so the selection is moved within it as a single step.
  // mouseMoveEvent then sees the viewport as the target and removes nothing.
  if (event->source() == this && event->dropAction() == Qt::MoveAction) {
    event->acceptProposedAction();
    MoveSelection(at);
    return;
  }
  event->acceptProposedAction();
  Select(at, at);
  Insert(dropped, TEditKind::kOther);
  // Leaves the dropped text selected, measured after Normalized, which can shorten it.
  Select(at, at + dropped.size());
}

// Moves the selection to `at`, and does nothing if `at` is within it or at its edge. In "abcdef"
// with "de" selected, a move to 1 rewrites "bcde" as "debc", which gives "adebcf" with 1 to 3
// selected.
void TMemo::MoveSelection(qsizetype at) {
  const qsizetype from = SelectionStart();
  const qsizetype to = SelectionEnd();
  if (at >= from && at <= to) {
    return;
  }
  // One change: of the stretch from the selection to `at`, which comes back
  // in the other order.
  const QString moved = text_.mid(from, to - from);
  if (at < from) {
    anchor_ = at;
    cursor_ = to;
    Insert(moved + text_.mid(at, from - at), TEditKind::kOther);
    Select(at, at + moved.size());
  } else {
    // The same towards the end: with "bc" selected in "abcdef", a move to 5 also gives "adebcf",
    // and the moved text is selected from 3 to 5, as it now ends at `at`.
    anchor_ = from;
    cursor_ = at;
    Insert(text_.mid(to, at - to) + moved, TEditKind::kOther);
    Select(at - moved.size(), at);
  }
}
