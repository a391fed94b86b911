#include "TextNote.h"

#include <QCoreApplication>

TTextNote::TTextNote(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("TextNote"));
  setWordWrap(true);
  // A long note never widens its side of the desk: the page beside it would
  // be drawn anew.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TTextNote::SetTarget(const QString& field) {
  target_ = field;
  Taken();
}

void TTextNote::Taken(const QString& lacked) {
  lacked_ = lacked;
  setText(QCoreApplication::translate("TDesk", "Text marked on the page goes to: %1").arg(target_) +
          lacked);
}

void TTextNote::Said(const QString& said) {
  setText(said + lacked_);
}

void TTextNote::NoText(const QString& lacked) {
  setText(QCoreApplication::translate("TDesk", "There is no text in the area marked.") + lacked);
}
