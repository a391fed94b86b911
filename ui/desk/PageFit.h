#pragma once

#include <QSize>
#include <optional>

// How the desk fits a page in its view: to the view's width, or whole,
// from its top to its bottom.
enum class TPageFit { Width, WholePage };

// The fit while none is chosen: the whole page while the view is taller
// than wide, else the width.
TPageFit DefaultFit(QSize room);

// The width a page is drawn at in a view of `room`, fitted by `fit`, then
// zoomed by `zoom`, at most `widest`: the whole page needs its shape, known
// once it has been drawn at any size (`drawn`); until then it is fitted to
// the width. 0 where the room is narrower than `narrowest`.
int FittedPageWidth(QSize room, std::optional<QSize> drawn, TPageFit fit, double zoom,
                    int narrowest, int widest);
