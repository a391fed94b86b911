#pragma once

#include <QObject>
#include <functional>
#include <string>

class QInputMethodEvent;

// Shows each character typed into a widget to a handler before the widget
// gets it. The handler swallows a character by setting it to NUL; a swallowed
// key reaches neither the widget nor any shortcut. Characters committed by an
// input method are shown one by one, and only those that pass are committed.
class TKeyPressFilter : public QObject {
  Q_OBJECT

 public:
  using THandler = std::function<void(QObject* sender, char32_t& key)>;

  TKeyPressFilter(QObject* watched, THandler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The characters of `typed` that the handler lets through, in order.
  std::u32string Filter(QObject* watched, const std::u32string& typed);
  // Hands `commit` to the widget without showing it to the handler again.
  void Commit(QObject* watched, QInputMethodEvent& commit);

  THandler handler_;
  bool forwarding_ = false;
};
