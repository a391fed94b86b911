/*
 * Keeps the number only as the line edit's text, with no copy beside it: reading parses that text,
 * while setting, stepping and leaving the box write it back through one clamping routine.
 */
#include "CSpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "KeyCharacters.h"
#include "SpinRules.h"

TCSpinEdit::TCSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  lineEdit()->setText(QStringLiteral("0"));
}

int TCSpinEdit::Value() {
  if (const auto value = ParseWholeNumber(text().toStdString())) {
    return *value;
  }
  lineEdit()->setText(QString::number(minValue_));
  return minValue_;
}

void TCSpinEdit::setValue(int value) {
  SetClamped(value);
}

void TCSpinEdit::SetClamped(long long value) {
  lineEdit()->setText(QString::number(ClampSpinValue(value, minValue_, maxValue_)));
}

void TCSpinEdit::Leave() {
  const int value = Value();
  if (value < minValue_ || value > maxValue_) {
    SetClamped(value);
  }
}

void TCSpinEdit::stepBy(int steps) {
  // Worked out in 64 bits so that the sum can't overflow an int: 2147483647 plus one step of 1
  // reaches the clamping as 2147483648.
  SetClamped(static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_);
  selectAll();
}

QValidator::State TCSpinEdit::validate(QString&, int&) const {
  // Any text may stand while it is being typed; Value deals with what is no number.
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void TCSpinEdit::keyPressEvent(QKeyEvent* event) {
  const std::u32string typed = KeyCharacters(*event);
  const QString separator = QLocale().decimalPoint();
  const char32_t decimalSeparator = separator.isEmpty() ? U'.' : separator.toStdU32String().front();
  // One refused character drops the whole key press, before the base class can insert part of it.
  for (const char32_t c : typed) {
    if (!SpinAcceptsCharacter(c, decimalSeparator)) {
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  Leave();
}
