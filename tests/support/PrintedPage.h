#pragma once

// Title pages with known lines of print and no text of their own, for the
// tests and the benchmark of OCR.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

struct TPrintedLine {
  QString text;
  int points;  // the size of its print
};

struct TPrintedPage {
  QImage image;
  // Each line's box, in parts of the page's width and height.
  std::vector<QRectF> boxes;
};

// An A4 page at `dpi`, its resolution recorded in the image, with `lines`
// set one under another from a sixth of the way down, each centred, in
// Liberation Serif: anti-aliased in shades of grey, or in black and white
// alone when `bitonal`.
inline TPrintedPage PrintedPage(const std::vector<TPrintedLine>& lines, int dpi, bool bitonal) {
  constexpr double kInchesAcross = 8.27;
  constexpr double kInchesDown = 11.69;
  constexpr double kInchesToTheMetre = 39.37;
  const int width = static_cast<int>(kInchesAcross * dpi);
  const int height = static_cast<int>(kInchesDown * dpi);
  QImage page(width, height, QImage::Format_Grayscale8);
  page.fill(Qt::white);
  TPrintedPage printed;
  {
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing, !bitonal);
    painter.setPen(Qt::black);
    double top = height / 6.0;
    for (const TPrintedLine& line : lines) {
      QFont font("Liberation Serif");
      font.setPixelSize(line.points * dpi / 72);
      font.setStyleStrategy(bitonal ? QFont::NoAntialias : QFont::PreferAntialias);
      painter.setFont(font);
      const QRectF room(0, top, width, font.pixelSize() * 1.5);
      const QRectF box = painter.boundingRect(room, Qt::AlignHCenter | Qt::AlignTop, line.text);
      painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop, line.text);
      printed.boxes.emplace_back(box.left() / width, box.top() / height, box.width() / width,
                                 box.height() / height);
      top = box.bottom() + font.pixelSize() * 1.2;
    }
  }
  printed.image = bitonal ? page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither) : page;
  printed.image.setDotsPerMeterX(static_cast<int>(dpi * kInchesToTheMetre + 0.5));
  printed.image.setDotsPerMeterY(static_cast<int>(dpi * kInchesToTheMetre + 0.5));
  return printed;
}
