/*
 * Turns one page of an image, PDF or DjVu file into a QImage of a given width, or into an error
 * message, with the page count once it is known. RenderPage turns away unusable files and
 * arguments, then hands over to the drawer for the kind. Each drawer opens the file afresh, finds
 * the page's size and checks the pixel count before it draws. Only the PDF and DjVu drawers ask
 * `keepDrawing` whether to go on; images are read without it.
 */
#include "PageRender.h"

#include <libdjvu/ddjvuapi.h>
#include <poppler/qt6/poppler-qt6.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <memory>
#include <thread>

namespace {

// Gives the free functions here a `tr` with a translation context of its own.
struct TPageRender {
  Q_DECLARE_TR_FUNCTIONS(TPageRender)
};

QString NotReadable() {
  return TPageRender::tr(
      "This file cannot be read as a scan: it is damaged, or not what its "
      "name says.");
}

QString GivenUp() {
  return TPageRender::tr("This page took too long to draw, and was given up.");
}

// A count of 0 pages means that the failure came before the count was known.
TRenderedPage Failure(const QString& error, int pages = 0) {
  return {QImage(), pages, error};
}

// The height of a page `width` wide that is `pageWidth` × `pageHeight`.
int ScaledHeight(double pageWidth, double pageHeight, int width) {
  // Adding 0.5 rounds to the nearest pixel: a page of 595 × 842 at width 800 comes to 1132.1, so
  // 1132. `pageWidth` must not be 0.
  return static_cast<int>(pageHeight * width / pageWidth + 0.5);
}

bool TooHuge(int width, int height) {
  // Multiplied in 64 bits, since 70000 × 70000 would overflow an int.
  return static_cast<qint64>(width) * height > kMostPagePixels;
}

TRenderedPage RenderImage(const QString& path, int page, int width) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // Qt reports 0 images for formats that cannot count them, which still hold one.
  const int pages = std::max(reader.imageCount(), 1);
  // Page 0 needs no jump, which formats of a single image do not support.
  if (page > 0 && !reader.jumpToImage(page)) {
    return Failure(NotReadable(), pages);
  }
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) {
    return Failure(NotReadable(), pages);
  }
  // A reader that cannot decode at a smaller size decodes the whole image
  // first: one whose full size is beyond reason is not decoded at all.
  if (TooHuge(size.width(), size.height())) {
    return Failure(TPageRender::tr("This page is too large to show (%1 × %2 pixels).")
                       .arg(size.width())
                       .arg(size.height()),
                   pages);
  }
  reader.setScaledSize(QSize(width, ScaledHeight(size.width(), size.height(), width)));
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(NotReadable(), pages);
  }
  return {std::move(image), pages, {}};
}

// Poppler's question, while it draws, whether to stop: `closure` holds the
// address of the caller's TKeepDrawing.
bool StopDrawing(const QVariant& closure) {
  return !(*reinterpret_cast<const TKeepDrawing*>(closure.value<quintptr>()))();
}

TRenderedPage RenderPdf(const QString& path, int page, int width, const TKeepDrawing& keepDrawing) {
  const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
  if (!document) {
    return Failure(NotReadable());
  }
  if (document->isLocked()) {
    return Failure(
        TPageRender::tr("This PDF is encrypted, and cannot be shown without its "
                        "password."));
  }
  const int pages = document->numPages();
  // A page past the end takes the same way out as one Poppler cannot load, and the error still
  // carries the count.
  const std::unique_ptr<Poppler::Page> pdfPage(page < pages ? document->page(page) : nullptr);
  if (!pdfPage) {
    return Failure(NotReadable(), pages);
  }
  const QSizeF size = pdfPage->pageSizeF();  // in points, 72 to the inch
  // The sizes are checked first because ScaledHeight and the resolution below divide by the width.
  if (size.width() <= 0 || size.height() <= 0 ||
      TooHuge(width, ScaledHeight(size.width(), size.height(), width))) {
    return Failure(NotReadable(), pages);
  }
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  // A page 595 points wide drawn at 1190 pixels needs 144 dots per inch.
  const double dpi = 72.0 * width / size.width();
  // The -1 values ask for the whole page. The closure carries only the address of `keepDrawing`,
  // which is enough because the call returns before the reference ends.
  QImage image = pdfPage->renderToImage(
      dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, nullptr, nullptr, StopDrawing,
      QVariant::fromValue(reinterpret_cast<quintptr>(&keepDrawing)));
  // Asked again because a drawing that was stopped may leave a partial image, which must not pass
  // for the page.
  if (!keepDrawing()) {
    return Failure(GivenUp(), pages);
  }
  if (image.isNull()) {
    return Failure(NotReadable(), pages);
  }
  return {std::move(image), pages, {}};
}

// Lets go of what the DjVu decoder made.
struct TDjvuRelease {
  void operator()(ddjvu_context_t* context) const { ddjvu_context_release(context); }
  void operator()(ddjvu_document_t* document) const { ddjvu_document_release(document); }
  void operator()(ddjvu_page_t* page) const { ddjvu_page_release(page); }
  void operator()(ddjvu_format_t* format) const { ddjvu_format_release(format); }
};

// Waits for the DjVu decoder, which works on threads of its own, until
// `done` says it is over: true then, false when `keepDrawing` gave it up
// first, and the decoder's `job` is asked to stop. Looks, not blocks, so that
// a decoder that never finishes is given up all the same.
template <typename Done>
bool WaitFor(ddjvu_context_t* context, ddjvu_job_t* job, Done done,
             const TKeepDrawing& keepDrawing) {
  // Messages are dropped unread, to keep the queue from growing; the outcome is read from the
  // job's own state through `done`. `keepDrawing` is asked before each look, so a refusal wins
  // even over a job that has just finished.
  while (keepDrawing()) {
    while (ddjvu_message_peek(context) != nullptr) {
      ddjvu_message_pop(context);
    }
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ddjvu_job_stop(job);
  return false;
}

TRenderedPage RenderDjvu(const QString& path, int page, int width,
                         const TKeepDrawing& keepDrawing) {
  // Declared first so that it is released last, after the document, page and format.
  const std::unique_ptr<ddjvu_context_t, TDjvuRelease> context(ddjvu_context_create("quillory"));
  if (!context) {
    return Failure(NotReadable());
  }
  const std::unique_ptr<ddjvu_document_t, TDjvuRelease> document(
      ddjvu_document_create_by_filename_utf8(context.get(), path.toUtf8().constData(), 0));
  if (!document) {
    return Failure(NotReadable());
  }
  // The page count and the pages are asked for only once the document is decoded.
  if (!WaitFor(
          context.get(), ddjvu_document_job(document.get()),
          [&] { return ddjvu_document_decoding_done(document.get()) != 0; }, keepDrawing)) {
    return Failure(GivenUp());
  }
  if (ddjvu_document_decoding_error(document.get())) {
    return Failure(NotReadable());
  }
  const int pages = ddjvu_document_get_pagenum(document.get());
  if (page >= pages) {
    return Failure(NotReadable(), pages);
  }
  const std::unique_ptr<ddjvu_page_t, TDjvuRelease> djvuPage(
      ddjvu_page_create_by_pageno(document.get(), page));
  if (!djvuPage) {
    return Failure(NotReadable(), pages);
  }
  // The page is a decoding job of its own, and its size is read after it ends.
  if (!WaitFor(
          context.get(), ddjvu_page_job(djvuPage.get()),
          [&] { return ddjvu_page_decoding_done(djvuPage.get()) != 0; }, keepDrawing)) {
    return Failure(GivenUp(), pages);
  }
  const int fullWidth = ddjvu_page_get_width(djvuPage.get());
  const int fullHeight = ddjvu_page_get_height(djvuPage.get());
  if (ddjvu_page_decoding_error(djvuPage.get()) || fullWidth <= 0 || fullHeight <= 0) {
    return Failure(NotReadable(), pages);
  }
  const int height = ScaledHeight(fullWidth, fullHeight, width);
  if (height <= 0 || TooHuge(width, height)) {
    return Failure(NotReadable(), pages);
  }
  // The decoder draws the page at the size asked for, never at its own.
  ddjvu_rect_t whole{0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height)};
  const std::unique_ptr<ddjvu_format_t, TDjvuRelease> format(
      ddjvu_format_create(DDJVU_FORMAT_RGB24, 0, nullptr));
  // Rows run from the top down, as in a QImage; otherwise the page would come out upside down.
  ddjvu_format_set_row_order(format.get(), 1);
  QImage image(width, height, QImage::Format_RGB888);
  // The decoder writes straight into the image's memory, whose RGB888 pixels match RGB24. It needs
  // the real row length because QImage pads rows to 4 bytes: 101 pixels take 303 bytes, stored as
  // 304. Passing `whole` twice draws all of the scaled page.
  if (image.isNull() ||
      !ddjvu_page_render(djvuPage.get(), DDJVU_RENDER_COLOR, &whole, &whole, format.get(),
                         static_cast<unsigned long>(image.bytesPerLine()),
                         reinterpret_cast<char*>(image.bits()))) {
    return Failure(NotReadable(), pages);
  }
  return {std::move(image), pages, {}};
}

}  // namespace

TRenderedPage RenderPage(const QString& path, TScanKind kind, int page, int width,
                         const TKeepDrawing& keepDrawing) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    return Failure(TPageRender::tr("The file is gone."));
  }
  if (file.size() == 0) {
    return Failure(TPageRender::tr("The file is empty."));
  }
  // The drawers rely on this: they divide and scale by `width`, and check `page` only against the
  // upper end.
  if (width <= 0 || page < 0) {
    return Failure(NotReadable());
  }
  switch (kind) {
    case TScanKind::DjVu:
      return RenderDjvu(path, page, width, keepDrawing);
    case TScanKind::Pdf:
      return RenderPdf(path, page, width, keepDrawing);
    case TScanKind::Tiff:
    case TScanKind::Jpeg:
    case TScanKind::Png:
      return RenderImage(path, page, width);
    case TScanKind::None:
      break;
  }
  return Failure(TPageRender::tr("This is not a scan Quillory can show."));
}
