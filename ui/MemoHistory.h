#pragma once

#include <QString>
#include <vector>

// One change of a text box's text: at `at`, `removed` gave way to
// `inserted`. The selection before it is kept so that undo brings it back.
struct TMemoEdit {
  qsizetype at = 0;
  QString removed;
  QString inserted;
  qsizetype anchorBefore = 0;
  qsizetype cursorBefore = 0;
};

// How a change was made, which decides whether it joins the step before it:
// characters typed one after another are one step, and so is a run of
// Backspace or of Delete, as in Qt's text boxes.
enum class TEditKind { kTyping, kBackspace, kDelete, kOther };

// The undo and redo steps of a text box.
class TMemoHistory {
 public:
  void Record(TMemoEdit edit, TEditKind kind);
  // The step undo or redo would apply next; none when there is none.
  const TMemoEdit* ToUndo() const;
  const TMemoEdit* ToRedo() const;
  // Follows the step `ToUndo` or `ToRedo` gave once it is applied.
  void Undone();
  void Redone();
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // Forgets every step.
  void Clear();
  // The longest text the box can come back to, given that it holds
  // `length` characters now.
  qsizetype Longest(qsizetype length) const;

 private:
  bool Joins(const TMemoEdit& edit, TEditKind kind) const;

  std::vector<TMemoEdit> steps_;
  std::size_t done_ = 0;
  TEditKind lastKind_ = TEditKind::kOther;
};
