#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

// The fields of the form that a proposal is unsure of, marked with a tinted
// background (and the property "unsure") until each is changed, or all are
// cleared.
class TUnsureMarks : public QObject {
 public:
  explicit TUnsureMarks(QObject* parent = nullptr) : QObject(parent) {}

  // Marks `field`: a line edit, a plain text edit or a spin box.
  void Mark(QWidget* field);
  void Clear();
  bool Marked(const QWidget* field) const;

 private:
  struct TMark {
    QPointer<QWidget> field;
    QMetaObject::Connection changed;
  };
  void Unmark(TMark& mark);

  std::vector<TMark> marks_;
};
