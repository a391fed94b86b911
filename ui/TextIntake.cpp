/*
 * Works out how long the widget's text may get before a change and fits memory and shaping to that
 * length. AfterKey and AfterUndo give upper limits, and TakeIn expects such a limit.
 */
#include "ui/TextIntake.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

#include "ui/RoomForText.h"
#include "ui/TextShaping.h"

TTextIntake::TTextIntake(QWidget& widget, std::function<qsizetype()> length)
    : widget_(widget), length_(std::move(length)) {}

void TTextIntake::Changed(bool undoable) {
  const qsizetype length = length_();
  FitShapingToLength(widget_, length);
  // If 500 characters are cut to 20 while undo steps remain, longest_ stays 500; once the steps
  // are gone it drops to 20.
  longest_ = undoable ? std::max(longest_, length) : length;
}

qsizetype TTextIntake::AfterKey(const QKeyEvent& key) const {
  if (key.matches(QKeySequence::Paste)) {
    return length_() + QGuiApplication::clipboard()->text().size();
  }
  if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
    return AfterUndo();
  }
  return length_() + key.text().size();
}

qsizetype TTextIntake::AfterUndo() const {
  return std::max(length_(), longest_);
}

void TTextIntake::TakeIn(qsizetype length, const std::function<void()>& change) {
  EnsureRoomForText(static_cast<std::size_t>(length), kLayoutBytesPerCharacter);
  FitShapingToLength(widget_, length);
  change();
  FitShapingToLength(widget_, length_());
}
