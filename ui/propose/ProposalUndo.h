#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Makes a proposal put into the form one undo step: the undo key, in any
// field or box of the form, gives back the form as it was before, while the
// form is still as the proposal left it. Once the form has changed, the key
// is each field's own again.
class TProposalUndo : public QObject {
 public:
  // Hears the undo key in every widget of `form` that takes the focus.
  explicit TProposalUndo(QWidget* form);

  // `asLeft` tells whether the form is as the proposal left it;
  // `giveBack` gives back the form before it.
  void Arm(std::function<bool()> asLeft, std::function<void()> giveBack);
  void Disarm();
  bool Armed() const { return static_cast<bool>(giveBack_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> asLeft_;
  std::function<void()> giveBack_;
};
