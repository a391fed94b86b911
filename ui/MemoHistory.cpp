/*
 * Keeps a text box's changes in `steps_`, split by `done_`: the steps before it are applied and
 * can be undone, those from it on can be redone. The caller applies the step it got from `ToUndo`
 * or `ToRedo`, then calls `Undone` or `Redone` to move `done_` past it.
 */
#include "ui/MemoHistory.h"

#include <algorithm>

bool TMemoHistory::Joins(const TMemoEdit& edit, TEditKind kind) const {
  // Joins only with nothing left to redo. An undo or redo sets `lastKind_` to kOther, so the
  // change after it starts a new step.
  if (done_ == 0 || done_ != steps_.size() || kind != lastKind_) {
    return false;
  }
  const TMemoEdit& last = steps_.back();
  switch (kind) {
    case TEditKind::kTyping:
      return last.removed.isEmpty() && edit.removed.isEmpty() &&
             last.at + last.inserted.size() == edit.at;
    case TEditKind::kBackspace:
      return last.inserted.isEmpty() && edit.inserted.isEmpty() &&
             edit.at + edit.removed.size() == last.at;
    case TEditKind::kDelete:
      return last.inserted.isEmpty() && edit.inserted.isEmpty() && edit.at == last.at;
    case TEditKind::kOther:
      return false;
  }
  return false;
}

void TMemoHistory::Record(TMemoEdit edit, TEditKind kind) {
  if (Joins(edit, kind)) {
    TMemoEdit& last = steps_.back();
    if (kind == TEditKind::kTyping) {
      last.inserted += edit.inserted;
    } else if (kind == TEditKind::kBackspace) {
      // Erasing c at 2 and then b at 1 from "abc" gives one step at 1 that removed "bc".
      last.at = edit.at;
      last.removed.prepend(edit.removed);
    } else {
      last.removed += edit.removed;
    }
    return;
  }
  // Drops the undone steps, which no longer fit the changed text.
  steps_.resize(done_);
  steps_.push_back(std::move(edit));
  done_ = steps_.size();
  lastKind_ = kind;
}

const TMemoEdit* TMemoHistory::ToUndo() const {
  return CanUndo() ? &steps_[done_ - 1] : nullptr;
}

const TMemoEdit* TMemoHistory::ToRedo() const {
  return CanRedo() ? &steps_[done_] : nullptr;
}

void TMemoHistory::Undone() {
  --done_;
  lastKind_ = TEditKind::kOther;
}

void TMemoHistory::Redone() {
  ++done_;
  lastKind_ = TEditKind::kOther;
}

void TMemoHistory::Clear() {
  steps_.clear();
  steps_.shrink_to_fit();
  done_ = 0;
  lastKind_ = TEditKind::kOther;
}

qsizetype TMemoHistory::Longest(qsizetype length) const {
  qsizetype longest = length;
  // Undoing steps one by one from the present, then redoing them.
  qsizetype now = length;
  for (std::size_t i = done_; i > 0; --i) {
    const TMemoEdit& step = steps_[i - 1];
    // Undoing swaps the inserted text for the removed: at 10 characters, a step that replaced 8
    // with 3 leads back to 15.
    now += step.removed.size() - step.inserted.size();
    longest = std::max(longest, now);
  }
  now = length;
  for (std::size_t i = done_; i < steps_.size(); ++i) {
    const TMemoEdit& step = steps_[i];
    now += step.inserted.size() - step.removed.size();
    longest = std::max(longest, now);
  }
  return longest;
}
