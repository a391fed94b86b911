#pragma once

// A PDF with a layer of text, made with Qt's PDF writer: A4 pages at 72
// dots to the inch, each of its lines in Liberation Sans at its size, its
// foot so many points from the top of the page.

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <vector>

struct TLayerLine {
  int points = 12;
  int foot = 0;
  const char* text = "";
};

inline void WriteLayerPdf(const QString& path, const std::vector<std::vector<TLayerLine>>& pages) {
  QPdfWriter pdf(path);
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&pdf);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) {
      pdf.newPage();
    }
    for (const TLayerLine& line : pages[page]) {
      painter.setFont(QFont("Liberation Sans", line.points));
      painter.drawText(100, line.foot, line.text);
    }
  }
}
