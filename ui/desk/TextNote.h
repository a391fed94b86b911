#pragma once

#include <QLabel>

// What the desk says of the text taken from the page: the field
// that text marked on the page goes to ("Text marked on the page goes to:
// Title"), that there was none, or why it could not be read; and of the
// languages OCR lacked for it.
class TTextNote : public QLabel {
  Q_OBJECT

 public:
  explicit TTextNote(QWidget* parent = nullptr);

  // Names the field that text taken goes to, and says so.
  void SetTarget(const QString& field);
  // Says where text taken goes, now that some has been taken.
  void Taken(const QString& lacked = {});
  // Says the area marked held no text.
  void NoText(const QString& lacked);
  // Says what the form says of the text just taken, in place of where text
  // goes, before what was said of the languages OCR lacked for it.
  void Said(const QString& said);

 private:
  QString target_;
  QString lacked_;
};
