/*
 * Gives the desk widget one action for each page command and passes their triggers on through a
 * single signal. The constructor does all the work, and both the actions and this object are
 * children of the desk, so Qt deletes them with it.
 */
#include "PageKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace {

struct TKeysOf {
  TPageAction action;
  QList<QKeySequence> keys;
};

}  // namespace

TPageKeys::TPageKeys(QWidget* desk) : QObject(desk) {
  const TKeysOf keys[] = {
      {TPageAction::NextPage, {QKeySequence(Qt::Key_PageDown)}},
      {TPageAction::PreviousPage, {QKeySequence(Qt::Key_PageUp)}},
      {TPageAction::FirstPage, {QKeySequence(Qt::Key_Home)}},
      {TPageAction::LastPage, {QKeySequence(Qt::Key_End)}},
      {TPageAction::ZoomIn,
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {TPageAction::ZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
      {TPageAction::FitWidth, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
      {TPageAction::FitWholePage, {QKeySequence(Qt::CTRL | Qt::Key_9)}},
  };
  for (const TKeysOf& key : keys) {
    auto* action = new QAction(desk);
    action->setShortcuts(key.keys);
    // Works only together with addAction below: the shortcut is live while the focus is in a
    // widget holding the action or in one of its children.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, what = key.action] { emit Triggered(what); });
    desk->addAction(action);
  }
}
