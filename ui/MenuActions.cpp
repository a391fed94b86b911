/*
 * Swaps a menu's action for a copy that runs other code; the old action must still be in the menu
 * to mark the place.
 */
#include "MenuActions.h"

#include <QAction>
#include <QMenu>

QAction* ReplaceMenuAction(QMenu& menu, QAction* action, std::function<void()> run) {
  auto* replacement = new QAction(action->icon(), action->text(), &menu);
  replacement->setEnabled(action->isEnabled());
  replacement->setObjectName(action->objectName());
  QObject::connect(replacement, &QAction::triggered, &menu, std::move(run));
  menu.insertAction(action, replacement);
  menu.removeAction(action);
  return replacement;
}
