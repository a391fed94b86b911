#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QWidget;

// Takes files dropped anywhere on `window`, its fields included, and hands
// their addresses to `handler`. Dragged text is left to the fields.
class TFileDropFilter : public QObject {
 public:
  using THandler = std::function<void(QObject* sender, const QList<QUrl>& urls)>;

  TFileDropFilter(QWidget* window, THandler handler);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  THandler handler_;
};
