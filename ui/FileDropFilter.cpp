/*
 * Catches files dragged over a window or its child widgets before those widgets handle the events,
 * and turns dropped addresses into local paths.
 */
#include "FileDropFilter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

TFileDropFilter::TFileDropFilter(QWidget* window, THandler handler)
    : QObject(window), handler_(std::move(handler)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  // The search goes to every depth but finds only children that exist now, so the fields must be
  // built before the filter.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
}

bool TFileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!drag->mimeData()->hasUrls()) {
        return false;
      }
      // Without this acceptance Qt would deliver no drop here.
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasUrls()) {
        return false;
      }
      drop->acceptProposedAction();
      handler_(watched, drop->mimeData()->urls());
      return true;
    }
    default:
      return false;
  }
}

// An empty `urls` gives an empty list, not `nullopt`.
std::optional<QStringList> LocalPaths(const QList<QUrl>& urls) {
  QStringList paths;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) {
      return std::nullopt;
    }
    paths << url.toLocalFile();
  }
  return paths;
}
