#pragma once

class QWidget;

// Centres the top-level `window`, frame and title bar included, on its
// screen. Before the window is first shown its frame is unknown, so it is
// centred as if it had none, and centred again once the window manager has
// framed it.
void CentreOnScreen(QWidget& window);
