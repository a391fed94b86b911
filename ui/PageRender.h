#pragma once

#include <QImage>
#include <QString>
#include <chrono>
#include <functional>

#include "ScanFiles.h"

// One page of a scan drawn at a width, or why it could not be.
struct TRenderedPage {
  QImage image;   // null when the page could not be drawn
  int pages = 0;  // how many pages the scan has, when that is known
  QString error;  // why the page is not drawn, in the user's language
};

// The pixels a page may have at the most, drawn: more is a page too huge to
// show, whatever its file claims.
inline constexpr qint64 kMostPagePixels = 64LL * 1024 * 1024;

// The longest the desk lets a page take to draw before it gives it up.
inline constexpr std::chrono::seconds kMostDrawingTime{20};

// Asked now and then while a page of a DjVu or a PDF is drawn: false gives
// the drawing up.
using TKeepDrawing = std::function<bool()>;

// Draws page `page` (from 0) of the scan at `path`, of kind `kind`, `width`
// pixels wide, never at its full size first. Reads the file and writes
// nothing; a damaged, encrypted, empty or huge file, or one that is not what
// its name says, gives an error instead of a page, and so does a drawing
// that `keepDrawing` gives up. Safe to run on any thread.
TRenderedPage RenderPage(
    const QString& path, TScanKind kind, int page, int width,
    const TKeepDrawing& keepDrawing = [] { return true; });
