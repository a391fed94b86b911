#pragma once

#include <functional>

class QAction;
class QMenu;

// Puts a new action in the place of `action` in `menu`, with the same text,
// icon and state, that runs `run` when chosen. The standard context menus of
// Qt's text widgets wire their actions straight to slots that a widget cannot
// override; this lets the widget do its own checks first. Returns the new
// action.
QAction* ReplaceMenuAction(QMenu& menu, QAction* action, std::function<void()> run);
