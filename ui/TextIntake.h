#pragma once

#include <QtGlobal>
#include <functional>

class QKeyEvent;
class QWidget;

// Guards what a text widget takes in. Before a change it makes sure there is
// memory to lay out all the text the change may leave (`EnsureRoomForText`,
// which raises `std::bad_alloc` with nothing changed) and fits the shaping to
// that length (`FitShapingToLength`); after it, it fits the shaping to what
// the widget then holds, since a change may take in less than it might, or
// nothing. It also follows the longest text that undo or redo can bring back.
class TTextIntake {
 public:
  // `length` tells how many characters `widget` holds.
  TTextIntake(QWidget& widget, std::function<qsizetype()> length);

  // To be called after each change of the widget's text; `undoable` says
  // whether the widget then keeps undo or redo steps.
  void Changed(bool undoable);

  // The most characters the widget can hold after `key`: a paste adds the
  // clipboard's text, undo and redo may bring back the longest text, and any
  // other key adds what it types.
  qsizetype AfterKey(const QKeyEvent& key) const;
  // The most characters the widget can hold after undo or redo.
  qsizetype AfterUndo() const;

  // Runs `change`, which leaves the widget holding at most `length`
  // characters, as described above.
  void TakeIn(qsizetype length, const std::function<void()>& change);

 private:
  QWidget& widget_;
  std::function<qsizetype()> length_;
  // The longest text held since the undo steps were last forgotten.
  qsizetype longest_ = 0;
};
