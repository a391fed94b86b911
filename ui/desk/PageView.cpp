/*
 * Shows one page image, or a message in its place, in a single label inside the scroll area, and
 * turns mouse work on that label into marked areas. Whether the label holds a pixmap is the one
 * test of whether a page is in view: without one nothing can be marked, and the line band and
 * outlines are hidden. An event filter on the label passes mouse events to Mark, which follows a
 * drag and hands the finished rectangle to Marked to be cut to the page and told. Rectangles are
 * in the label's pixels, which are the page's own because ShowPage gives the label the image's
 * size.
 */
#include "PageView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <algorithm>

namespace {

// Half the height of the band a double click reads its line from, in
// thousandths of the page's height: about half a line of 10-point print on
// an A4 page.
constexpr int kLineReach = 6;

}  // namespace

TPageView::TPageView(QWidget* parent)
    : QScrollArea(parent),
      page_(new QLabel),
      band_(new QRubberBand(QRubberBand::Rectangle, page_)),
      lineBand_(new QRubberBand(QRubberBand::Rectangle, page_)) {
  setObjectName(QStringLiteral("PageArea"));
  page_->setObjectName(QStringLiteral("PageView"));
  page_->setAlignment(Qt::AlignCenter);
  page_->setWordWrap(true);
  page_->setCursor(Qt::CrossCursor);
  // The line under the pointer is shown as the pointer moves.
  page_->setMouseTracking(true);
  page_->installEventFilter(this);
  lineBand_->setObjectName(QStringLiteral("LineHighlight"));
  setWidget(page_);
  // The label keeps the size it is given. Stretched to the view, it would centre a small page
  // inside itself, and mouse positions would no longer be page pixels.
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The line band and the outlines keep their old places here: they move only when ShowLineBand and
// ShowOutlines are called again.
void TPageView::ShowPage(const QImage& page) {
  page_->setPixmap(QPixmap::fromImage(page));
  page_->resize(page.size());
}

void TPageView::ShowMessage(const QString& message) {
  band_->hide();
  lineBand_->hide();
  ShowOutlines({});
  page_->setPixmap(QPixmap());
  page_->setText(message);
  page_->resize(viewport()->size());
}

void TPageView::Clear() {
  band_->hide();
  lineBand_->hide();
  ShowOutlines({});
  page_->clear();
}

QString TPageView::Message() const {
  return page_->pixmap().isNull() ? page_->text() : QString();
}

QSize TPageView::PageSize() const {
  return page_->pixmap().isNull() ? QSize() : page_->pixmap().size();
}

void TPageView::ShowLineBand(const std::optional<QRect>& line) {
  if (!line || page_->pixmap().isNull()) {
    lineBand_->hide();
    return;
  }
  lineBand_->setGeometry(*line);
  lineBand_->show();
  ensureVisible(line->center().x(), line->center().y(), line->width() / 2 + 10,
                line->height() / 2 + 10);
}

void TPageView::ShowOutlines(const std::vector<QRect>& lines) {
  const std::size_t shown = page_->pixmap().isNull() ? 0 : lines.size();
  // Outlines are made as needed and then kept for reuse: with 5 made and 2 lines to show, the
  // first 2 are moved and the other 3 hidden.
  while (outlines_.size() < shown) {
    outlines_.push_back(new QRubberBand(QRubberBand::Rectangle, page_));
    outlines_.back()->setObjectName(QStringLiteral("SourceOutline"));
  }
  for (std::size_t i = 0; i < outlines_.size(); ++i) {
    if (i >= shown) {
      outlines_[i]->hide();
      continue;
    }
    outlines_[i]->setGeometry(lines[i]);
    outlines_[i]->show();
  }
  if (shown > 0) {
    const QRect& first = lines.front();
    ensureVisible(first.center().x(), first.center().y(), first.width() / 2 + 10,
                  first.height() / 2 + 10);
  }
}

bool TPageView::eventFilter(QObject* watched, QEvent* event) {
  const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
  if (watched == page_ && mouse != nullptr) {
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
      emit Pointed(mouse->position().toPoint());
    }
    // A mouse event that Mark took stops here; any other goes on to the label.
    if (Mark(*mouse)) {
      return true;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

bool TPageView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    emit Resized();
  }
  return QScrollArea::viewportEvent(event);
}

void TPageView::keyPressEvent(QKeyEvent* event) {
  // With no handler set, or one that leaves the key, the scroll area has it, so its own scrolling
  // keys still work.
  if (keyHandler_ && keyHandler_(*event)) {
    event->accept();
    return;
  }
  QScrollArea::keyPressEvent(event);
}

bool TPageView::Mark(const QMouseEvent& mouse) {
  if (page_->pixmap().isNull()) {
    return false;
  }
  const QPoint at = mouse.position().toPoint();
  switch (mouse.type()) {
    case QEvent::MouseButtonPress:
      if (mouse.button() != Qt::LeftButton) {
        return false;
      }
      bandStart_ = at;
      band_->setGeometry(QRect(at, QSize()));
      band_->show();
      return true;
    case QEvent::MouseMove:
      // The visible band is the sign that a drag is under way, so ShowMessage and Clear, which
      // hide it, also end the drag.
      if (!band_->isVisible()) {
        return false;
      }
      // A drag up or to the left gives a rectangle of negative size, which normalized turns round.
      band_->setGeometry(QRect(bandStart_, at).normalized());
      return true;
    case QEvent::MouseButtonRelease:
      if (mouse.button() != Qt::LeftButton || !band_->isVisible()) {
        return false;
      }
      band_->hide();
      Marked(QRect(bandStart_, at).normalized());
      return true;
    // Qt sends a press and a release before the double click and a release after it. The first
    // pair, with the pointer still, marks a single pixel, which Marked drops; the last release
    // finds no band showing.
    case QEvent::MouseButtonDblClick: {
      if (mouse.button() != Qt::LeftButton) {
        return false;
      }
      // The line under the pointer: a band across the page, as high as
      // the middle of a line of small print can be from where it is hit.
      const int reach = std::max(2, page_->pixmap().height() * kLineReach / 1000);
      // On a page 1400 pixels high the reach is 8, so a double click at height 700 marks rows 692
      // to 707.
      Marked(QRect(0, at.y() - reach, page_->pixmap().width(), 2 * reach));
      return true;
    }
    default:
      break;
  }
  return false;
}

void TPageView::Marked(const QRect& marked) {
  // A drag can end outside the label, even at negative positions, and a double click near an edge
  // gives a band that passes it.
  const QRect area = marked.intersected(QRect(QPoint(0, 0), page_->pixmap().size()));
  // A click, or a mark beside the page, marks nothing.
  if (area.width() >= 2 && area.height() >= 2) {
    emit AreaMarked(area);
  }
}
