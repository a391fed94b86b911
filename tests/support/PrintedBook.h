#pragma once

// Scans of made-up books, printed for the tests and the benchmark of
// reading a book: a cover or none, pages before the title page, the title
// page, its reverse with a catalogue card or a CIP block, a page of text and
// an imprint at the end; in Russian, Ukrainian, English and German; in
// shades of grey or in black and white; at 300 or 600 dpi; straight or
// skewed. Beside each book, the truth of its fields and of each page's lines.

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTransform>
#include <string>
#include <vector>

#include "BookDescription.h"
#include "PageLines.h"
#include "PrintedPage.h"

// The kind of book to print.
struct TBookKind {
  TBookLanguage language = blRussian;
  bool cover = false;
  int titlePage = 1;  // its page number: 1, 2 or 3
  bool imprint = false;
  int dpi = 300;
  bool bitonal = false;
  double skew = 0;  // degrees, clockwise
  int variant = 0;  // which of the made-up books of the language
};

// What a cataloguer types for the book, as its pages print it (a Ukrainian
// book's text in its own letters).
struct TBookTruth {
  std::vector<std::string> authors;  // "Surname I.I."
  std::string title;
  std::string publisher;
  int year = 0;
  int pages = 0;
  std::string isbn;           // its digits
  std::size_t titlePage = 0;  // from 0
};

struct TPrintedBook {
  std::vector<QImage> pages;
  // Each page's lines as printed, with their boxes and the size of their
  // print, before any skew.
  std::vector<TPageLines> lines;
  std::size_t firstLastPage = 0;  // where the last pages, read for an imprint, begin
  TBookTruth truth;
};

namespace printed_book {

struct TMadeUpBook {
  std::vector<std::string> authors;  // as the title page prints them, one line each
  std::vector<std::string> title;    // its lines, in capitals
  std::string forWhat;               // what the book is, left out of the title
  std::string publisherLine;         // city, publisher and year
  std::vector<std::string> reverse;  // the card or CIP block
  std::vector<std::string> imprint;  // empty for a Western book
  std::string fullNames;             // the imprint's line of names
  TBookTruth truth;
};

// Two made-up books of each language.
inline TMadeUpBook MadeUpBook(TBookLanguage language, int variant) {
  const bool second = variant % 2 == 1;
  switch (language) {
    case blUkrainian:
      if (second) {
        return {{"О. П. ШЕВЧУК, Т. В. БОНДАР"},
                {"ТЕОРІЯ ЙМОВІРНОСТЕЙ"},
                "Підручник",
                "ЛЬВІВ «СВІТ» 1998",
                {"УДК 519.2", "ББК 22.171", "Ш37", "Шевчук О. П., Бондар Т. В.",
                 "Теорія ймовірностей: Підручник. — Л.: Світ, 1998. — 256 с.", "ISBN 5-7773-0123-1",
                 "© О. П. Шевчук, Т. В. Бондар, 1998"},
                {"Підписано до друку 12.03.98. Формат 60х84 1/16.",
                 "Обсяг 16 друк. арк. Наклад 2000 прим. Зам. 45."},
                "Олег Петрович Шевчук, Тарас Васильович Бондар",
                {{"Шевчук О.П.", "Бондар Т.В."},
                 "Теорія ймовірностей",
                 "Світ",
                 1998,
                 256,
                 "5777301231"}};
      }
      return {{"І. І. КОВАЛЬ"},
              {"ОСНОВИ", "ГЕОМЕТРІЇ"},
              "Навчальний посібник",
              "КИЇВ «ВИЩА ШКОЛА» 2001",
              {"УДК 514", "ББК 22.151", "К56", "Коваль І. І.",
               "Основи геометрії: Навч. посіб. — К.: Вища школа, 2001. — 320 с.",
               "ISBN 966-642-020-1", "© І. І. Коваль, 2001"},
              {"Підписано до друку 01.02.2001. Формат 60х84 1/16.",
               "Обсяг 20 друк. арк. Наклад 1000 прим. Зам. 12."},
              "Іван Іванович Коваль",
              {{"Коваль І.І."}, "Основи геометрії", "Вища школа", 2001, 320, "9666420201"}};
    case blEnglish:
      if (second) {
        return {{"JOHN R. BROWN", "ANNE WHITE"},
                {"A HISTORY OF", "THE ART OF WAR"},
                "A textbook for students",
                "New York · Acme Press · 1987",
                {"Library of Congress Cataloging-in-Publication Data", "Brown, John R.",
                 "A history of the art of war / John R. Brown and Anne White. — New York : Acme "
                 "Press, 1987. — x, 288 p.",
                 "ISBN 0-8044-2957-X", "Printed in the United States of America"},
                {},
                "",
                {{"Brown J.R.", "White A."},
                 "A History of the Art of War",
                 "Acme Press",
                 1987,
                 288,
                 "080442957X"}};
      }
      return {{"MARGARET J. SMITH"},
              {"THEORY OF WIDGETS"},
              "",
              "Clarendon Press · Oxford · 1995",
              {"British Library Cataloguing in Publication Data", "Smith, Margaret J.",
               "Theory of widgets / Margaret J. Smith. — Oxford : Clarendon Press, 1995. — "
               "xiv, 412 p.",
               "ISBN 0-19-853453-1", "© Margaret J. Smith, 1995"},
              {},
              "",
              {{"Smith M.J."}, "Theory of Widgets", "Clarendon Press", 1995, 412, "0198534531"}};
    case blGerman:
      if (second) {
        return {{"KARL WEBER"},
                {"MECHANIK"},
                "Mit 120 Abbildungen",
                "Leipzig · Teubner · 1972",
                {"Die Deutsche Bibliothek – CIP-Einheitsaufnahme",
                 "Weber, Karl:", "Mechanik / Karl Weber. – Leipzig : Teubner, 1972", "VIII, 240 S.",
                 "ISBN 3-519-02341-5"},
                {},
                "",
                {{"Weber K."}, "Mechanik", "Teubner", 1972, 240, "3519023415"}};
      }
      return {{"HANS-JÜRGEN MÜLLER"},
              {"EINFÜHRUNG IN DIE", "THEORIE DER FELDER"},
              "Mit 214 Abbildungen",
              "Springer-Verlag · Berlin · 1965",
              {"Die Deutsche Bibliothek – CIP-Einheitsaufnahme", "Müller, Hans-Jürgen:",
               "Einführung in die Theorie der Felder / Hans-Jürgen Müller. – Berlin : "
               "Springer, 1965",
               "XII, 318 S.", "ISBN 3-540-03423-4"},
              {},
              "",
              {{"Müller H.-J."},
               "Einführung in die Theorie der Felder",
               "Springer-Verlag",
               1965,
               318,
               "3540034234"}};
    default:
      if (second) {
        return {{"И. В. САВЕЛЬЕВ"},
                {"КУРС", "ОБЩЕЙ ФИЗИКИ"},
                "Учебное пособие для втузов",
                "МОСКВА «НАУКА» 1982",
                {"УДК 53(075.8)", "ББК 22.3", "С12", "Савельев И. В.",
                 "Курс общей физики: Учеб. пособие для втузов. — М.: Наука. Гл. ред. физ.-мат. "
                 "лит., 1982. — 496 с.",
                 "ISBN 5-02-014053-8", "© Издательство «Наука», 1982"},
                {"Сдано в набор 12.01.82. Подписано в печать 20.06.82.",
                 "Формат 60×90 1/16. Объем 31 печ. л. Тираж 100 000 экз."},
                "Игорь Владимирович Савельев",
                {{"Савельев И.В."}, "Курс общей физики", "Наука", 1982, 496, "5020140538"}};
      }
      return {{"А. Н. КОЛМОГОРОВ, А. М. АБРАМОВ"},
              {"АЛГЕБРА И НАЧАЛА", "АНАЛИЗА"},
              "Учебник для 10—11 классов средней школы",
              "МОСКВА «ПРОСВЕЩЕНИЕ» 1990",
              {"УДК 512(075.3)", "ББК 22.14я72", "К60", "Колмогоров А. Н., Абрамов А. М.",
               "Алгебра и начала анализа: Учеб. для 10—11 кл. — М.: Просвещение, 1990. — "
               "320 с.",
               "ISBN 5-09-002727-7", "© Издательство «Просвещение», 1990"},
              {"Подписано в печать 20.06.89. Формат 60×90 1/16.",
               "Объем 20 печ. л. Тираж 1 000 000 экз. Заказ № 123."},
              "Андрей Николаевич Колмогоров, Абрам Миронович Абрамов",
              {{"Колмогоров А.Н.", "Абрамов А.М."},
               "Алгебра и начала анализа",
               "Просвещение",
               1990,
               320,
               "5090027277"}};
  }
}

// The lines of a page as a reader of its text gets them: each line's text,
// box and the height of its capitals.
inline TPageLines LinesOf(const std::vector<TPrintedLine>& printed, const TPrintedPage& page) {
  constexpr double kCapitalsOfTheSize = 0.7;
  constexpr double kPointsDown = 11.69 * 72;
  TPageLines lines;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const QRectF& box = page.boxes[i];
    lines.lines.push_back({printed[i].text.toStdString(),
                           {box.left(), box.top(), box.width(), box.height()},
                           printed[i].points * kCapitalsOfTheSize / kPointsDown});
  }
  return lines;
}

inline QImage Skewed(const QImage& page, double degrees) {
  if (degrees == 0) {
    return page;
  }
  QImage turned = page.convertToFormat(QImage::Format_Grayscale8)
                      .transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
  // The corners the turn brings in are paper, not ink.
  QImage paper(turned.size(), QImage::Format_Grayscale8);
  paper.fill(Qt::white);
  QPainter painter(&paper);
  painter.drawImage(0, 0, turned);
  painter.end();
  QImage skewed = page.format() == QImage::Format_Mono
                      ? paper.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                      : paper;
  skewed.setDotsPerMeterX(page.dotsPerMeterX());
  skewed.setDotsPerMeterY(page.dotsPerMeterY());
  return skewed;
}

inline std::vector<TPrintedLine> Printed(const std::vector<std::pair<std::string, int>>& lines) {
  std::vector<TPrintedLine> printed;
  for (const auto& [text, points] : lines) {
    printed.push_back({QString::fromStdString(text), points});
  }
  return printed;
}

}  // namespace printed_book

// A book of `kind`: the cover, half-title or stamped flyleaf before the title
// page as the page number asks, the title page, its reverse, a page of text,
// and with `imprint` (in Cyrillic books) the imprint as the last page.
inline TPrintedBook PrintedBook(const TBookKind& kind) {
  using printed_book::Printed;
  const printed_book::TMadeUpBook book = printed_book::MadeUpBook(kind.language, kind.variant);
  std::vector<std::vector<TPrintedLine>> pages;
  std::vector<std::pair<std::string, int>> titleLines;
  for (const std::string& line : book.title) {
    titleLines.emplace_back(line, 26);
  }
  if (kind.cover) {
    std::vector<std::pair<std::string, int>> cover = {{book.authors.front(), 18}};
    for (const auto& [line, points] : titleLines) {
      cover.emplace_back(line, 36);
    }
    pages.push_back(Printed(cover));
  }
  const std::vector<std::vector<std::pair<std::string, int>>> before = {
      {{book.title.front(), 14}},
      {{"БИБЛИОТЕКА", 9}, {"Инв. № 4512", 9}},
  };
  for (std::size_t i = 0; static_cast<int>(pages.size()) + 1 < kind.titlePage; ++i) {
    pages.push_back(Printed(before[i % before.size()]));
  }
  std::vector<std::pair<std::string, int>> title;
  for (const std::string& author : book.authors) {
    title.emplace_back(author, 14);
  }
  title.insert(title.end(), titleLines.begin(), titleLines.end());
  if (!book.forWhat.empty()) {
    title.emplace_back(book.forWhat, 12);
  }
  title.emplace_back(book.publisherLine, 12);
  const std::size_t titlePage = pages.size();
  pages.push_back(Printed(title));
  std::vector<std::pair<std::string, int>> reverse;
  for (const std::string& line : book.reverse) {
    reverse.emplace_back(line, 8);
  }
  pages.push_back(Printed(reverse));
  const bool latin = kind.language == blEnglish || kind.language == blGerman;
  pages.push_back(Printed({{latin ? "Preface" : "Предисловие", 14}}));
  const std::size_t firstLastPage = pages.size() - 1;
  if (kind.imprint && !book.imprint.empty()) {
    std::vector<std::pair<std::string, int>> imprint = {{book.fullNames, 10}};
    for (const std::string& line : book.imprint) {
      imprint.emplace_back(line, 8);
    }
    pages.push_back(Printed(imprint));
  }
  TPrintedBook printed;
  printed.truth = book.truth;
  printed.truth.titlePage = titlePage;
  printed.firstLastPage = firstLastPage;
  for (const std::vector<TPrintedLine>& lines : pages) {
    const TPrintedPage page = PrintedPage(lines, kind.dpi, kind.bitonal);
    printed.pages.push_back(printed_book::Skewed(page.image, kind.skew));
    printed.lines.push_back(printed_book::LinesOf(lines, page));
  }
  return printed;
}

// The resolution a page image records.
inline int DpiOf(const QImage& page) {
  return qRound(page.dotsPerMeterX() * 0.0254);
}

// The book as a multi-page TIFF: each page written alone, then joined by
// libtiff's tiffcp.
inline bool WriteBookTiff(const TPrintedBook& book, const QString& path) {
  QStringList arguments;
  const QString folder = QFileInfo(path).absolutePath();
  for (std::size_t i = 0; i < book.pages.size(); ++i) {
    const QString page = QDir(folder).filePath(QString("page %1.tif").arg(i));
    if (!QImageWriter(page, "tiff").write(book.pages[i])) {
      return false;
    }
    arguments << page;
  }
  QProcess tiffcp;
  tiffcp.start("tiffcp", arguments << path);
  const bool joined = tiffcp.waitForFinished(60000) && tiffcp.exitCode() == 0;
  for (const QString& page : arguments.mid(0, arguments.size() - 1)) {
    QFile::remove(page);
  }
  return joined;
}

// The book as a bundled DjVu: each page encoded by DjVuLibre (cjb2 for a
// page in black and white, c44 for one in grey), then bundled by djvm.
inline bool WriteBookDjvu(const TPrintedBook& book, const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  QStringList pages;
  bool written = true;
  for (std::size_t i = 0; i < book.pages.size() && written; ++i) {
    const QImage& image = book.pages[i];
    const bool bitonal = image.format() == QImage::Format_Mono;
    const QString source =
        QDir(folder).filePath(QString("page %1.%2").arg(i).arg(bitonal ? "pbm" : "pgm"));
    const QString page = QDir(folder).filePath(QString("page %1.djvu").arg(i));
    QProcess encoder;
    const int dpi = DpiOf(image);
    written = image.save(source, bitonal ? "PBM" : "PGM");
    encoder.start(bitonal ? "cjb2" : "c44", {"-dpi", QString::number(dpi), source, page});
    written = written && encoder.waitForFinished(60000) && encoder.exitCode() == 0;
    QFile::remove(source);
    pages << page;
  }
  QProcess djvm;
  djvm.start("djvm", QStringList{"-c", path} + pages);
  written = written && djvm.waitForFinished(60000) && djvm.exitCode() == 0;
  for (const QString& page : pages) {
    QFile::remove(page);
  }
  return written;
}

// The book as a PDF of its page images, each a page as large as it is at
// its resolution, by libtiff's tiff2pdf from the book's TIFF: a page in
// black and white keeps one bit a pixel, a grey one eight.
inline bool WriteBookPdf(const TPrintedBook& book, const QString& path) {
  const QString tiff = path + ".tif";
  QProcess tiff2pdf;
  bool written = WriteBookTiff(book, tiff);
  tiff2pdf.start("tiff2pdf", {"-o", path, tiff});
  written = written && tiff2pdf.waitForFinished(60000) && tiff2pdf.exitCode() == 0;
  QFile::remove(tiff);
  return written;
}
