#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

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

// The paths of dropped files; nothing when any of them is not a local file,
// which the window cannot open.
std::optional<QStringList> LocalPaths(const QList<QUrl>& urls);
