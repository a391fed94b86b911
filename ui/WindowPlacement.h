#pragma once

class QWidget;

// Centres the top-level `window`, frame and title bar included, on its
// screen. Before the window is first shown its frame is unknown, so it is
// centred as if it had none, and centred again once the window manager has
// framed it.
void CentreOnScreen(QWidget& window);

// Puts the top-level `window` to the right of `beside`, as `beside` stands
// centred on its screen, made narrower as far as it must to stay on the
// screen; where there is too little room, at the screen's right edge.
void PlaceBeside(QWidget& window, const QWidget& beside);
