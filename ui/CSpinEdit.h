#pragma once

#include <QAbstractSpinBox>

// A box for a whole number with up and down buttons.
//
// Reading `Value` repairs a text that is no number to `MinValue`, but does not
// clamp: while the box has the focus a number out of range reads as typed.
// Leaving the box, setting `Value` and stepping clamp into `MinValue` to
// `MaxValue` (unless the two are equal). Typed characters other than digits,
// signs, the decimal separator and control characters are refused with a beep.
class TCSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE setMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE setMaxValue)
  Q_PROPERTY(int Increment READ Increment WRITE setIncrement)

 public:
  explicit TCSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  int Increment() const { return increment_; }
  void setMinValue(int value) { minValue_ = value; }
  void setMaxValue(int value) { maxValue_ = value; }
  void setIncrement(int value) { increment_ = value; }

  int Value();
  void setValue(int value);

  // What leaving the box does: the value is repaired and clamped.
  void Leave();

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetClamped(long long value);

  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
};
