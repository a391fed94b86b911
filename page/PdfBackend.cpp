/*
 * Draws a PDF's pages and reads their words and facts through Poppler, and takes a scanned page's
 * own resolution and colours from `images_`. Draw, ReadFacts and ReadText each begin with Page,
 * which loads the document on the first call and gives either an opened page or the reason to
 * answer with. Poppler's sizes and boxes are in points, so they are turned into pixels for drawing
 * and into parts of kWholePage for areas. Both readers of the PDF share the one descriptor in
 * `fd_`.
 */
#include "PdfBackend.h"

#include <poppler/qt6/poppler-qt6.h>

#include <QXmlStreamReader>
#include <algorithm>

#include "BookReading.h"
#include "PageText.h"

namespace {

// Poppler's question, while it draws, whether to stop: `closure` holds the
// address of the caller's TKeepDrawing.
bool StopDrawing(const QVariant& closure) {
  // Poppler asks whether to stop, TKeepDrawing says whether to go on, hence the negation. The
  // address holds only while the caller's reference lives, which covers the call to renderToImage.
  return !(*reinterpret_cast<const TKeepDrawing*>(closure.value<quintptr>()))();
}

// The titles and the creators of a PDF's XMP: the items of its Dublin Core
// title and creator.
void XmpFacts(const QString& xmp, TPageInfo& info) {
  const QString dublinCore = QStringLiteral("http://purl.org/dc/elements/1.1/");
  QXmlStreamReader xml(xmp);
  std::vector<std::string>* facts = nullptr;
  while (!xml.atEnd() && !xml.hasError()) {
    xml.readNext();
    if (xml.isStartElement() && xml.namespaceUri() == dublinCore) {
      // `facts` is the list the coming items go to. Another Dublin Core element sets it to null,
      // so that its items are not taken for titles or authors.
      facts = xml.name() == u"title"     ? &info.titles
              : xml.name() == u"creator" ? &info.authors
                                         : nullptr;
    } else if (xml.isEndElement() && xml.namespaceUri() == dublinCore) {
      facts = nullptr;
    } else if (facts != nullptr && xml.isStartElement() && xml.name() == u"li") {
      // By default an element nested in the item would raise an error and end the loop; here its
      // text is taken too.
      AddFact(*facts, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
}

}  // namespace

TPdfBackend::TPdfBackend(TUniqueFd fd)
    : fd_(std::move(fd)), file_(fd_.Get()), images_(fd_.Get(), kMostScanDpi) {}

TPdfBackend::~TPdfBackend() = default;

bool TPdfBackend::Read() {
  if (!read_) {
    // Set before loading, so that a document that fails to load is not tried again at each
    // request.
    read_ = true;
    pdf_ = Poppler::Document::load(&file_);
    if (pdf_) {
      pdf_->setRenderHint(Poppler::Document::Antialiasing);
      pdf_->setRenderHint(Poppler::Document::TextAntialiasing);
    }
  }
  return pdf_ != nullptr;
}

TPdfBackend::TPdfPage TPdfBackend::Page(int page) {
  if (!Read()) {
    return {nullptr, 0, TPageFailure::NotReadable};
  }
  if (pdf_->isLocked()) {
    return {nullptr, 0, TPageFailure::Encrypted};
  }
  // A page at or past kMostPages is refused even where the PDF has it; the failure still carries
  // the count.
  const int pages = std::clamp(pdf_->numPages(), 0, kMostPages);
  std::unique_ptr<Poppler::Page> pdfPage(page < pages ? pdf_->page(page) : nullptr);
  const TPageFailure failure = pdfPage ? TPageFailure::None : TPageFailure::NotReadable;
  return {std::move(pdfPage), pages, failure};
}

TDrawnPage TPdfBackend::Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) {
  const TPdfPage opened = Page(page);
  if (!opened.page) {
    return Failure(opened.failure, opened.pages);
  }
  const int pages = opened.pages;
  Poppler::Page* pdfPage = opened.page.get();
  const QSizeF size = pdfPage->pageSizeF();  // in points, 72 to the inch
  if (!(size.width() > 0 && size.height() > 0)) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  const int width = wanted.WidthFor(size.width() / 72);
  const int height = ScaledHeight(size.width(), size.height(), width);
  const QRect drawn =
      wanted.area ? PixelsOf(*wanted.area, width, height) : QRect(0, 0, width, height);
  // Only the part to be drawn is measured, so a small area may be drawn finer than the whole page
  // could be.
  if (height <= 0 || TooHuge(drawn.width(), drawn.height())) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // One resolution serves both directions: a page 595 points wide drawn 1190 pixels wide gives 72
  // * 1190 / 595 = 144.
  const double dpi = 72.0 * width / size.width();
  QImage image = pdfPage->renderToImage(
      dpi, dpi, wanted.area ? drawn.x() : -1, wanted.area ? drawn.y() : -1,
      wanted.area ? drawn.width() : -1, wanted.area ? drawn.height() : -1, Poppler::Page::Rotate0,
      nullptr, nullptr, StopDrawing, QVariant::fromValue(reinterpret_cast<quintptr>(&keepDrawing)));
  // Asked before the image is looked at, since a stopped drawing may leave it null or partly
  // drawn, and that is not an unreadable page.
  if (!keepDrawing()) {
    return Failure(TPageFailure::GivenUp, pages);
  }
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  TDrawnPage drawnPage = Drawn(std::move(image), pages, static_cast<int>(dpi + 0.5));
  if (wanted.look) {
    const TPdfScanLook look = images_.Look(page, keepDrawing);
    drawnPage.ownDpi = look.dpi;
    drawnPage.bitonal = look.bitonal;
    drawnPage.grey = look.grey;
  }
  return drawnPage;
}
TPageFacts TPdfBackend::ReadFacts(int page, const TKeepDrawing&) {
  const TPdfPage opened = Page(page);
  if (!opened.page) {
    return {{}, opened.pages, opened.failure};
  }
  const int pages = opened.pages;
  Poppler::Page* pdfPage = opened.page.get();
  TPageFacts facts{{}, pages, TPageFailure::None};
  AddFact(facts.info.titles, pdf_->info(QStringLiteral("Title")));
  AddFact(facts.info.authors, pdf_->info(QStringLiteral("Author")));
  XmpFacts(pdf_->metadata(), facts.info);
  const QSizeF size = pdfPage->pageSizeF();
  if (!(size.width() > 0 && size.height() > 0)) {
    // Without a size no box can be placed, but the document's titles and authors are still given.
    return facts;
  }
  // Words come in reading order; a word that is not the next of the one
  // before begins a line.
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = pdfPage->textList();
  const Poppler::TextBox* previous = nullptr;
  std::string line;
  QRectF box;
  // Ends the line gathered so far, its box clipped to the page. The call before the first word
  // finds an empty line and adds nothing.
  const auto endLine = [&] {
    const std::optional<TPageArea> parts =
        PartsOf(size.width(), size.height(), std::max(box.left(), 0.0), std::max(box.top(), 0.0),
                std::min(box.right(), size.width()), std::min(box.bottom(), size.height()));
    const std::string text = Lines({line});
    if (parts && !text.empty()) {
      facts.info.lines.push_back({*parts, text});
    }
    line.clear();
  };
  for (const std::unique_ptr<Poppler::TextBox>& word : words) {
    const bool sameLine = previous != nullptr && previous->nextWord() == word.get();
    if (!sameLine) {
      endLine();
      box = word->boundingBox();
    } else {
      box = box.united(word->boundingBox());
    }
    // `!sameLine` comes first, which keeps a null `previous` from being followed.
    AddWord(line, word->text().toStdString(), !sameLine || previous->hasSpaceAfter());
    previous = word.get();
  }
  // No word follows the last line to end it.
  endLine();
  return facts;
}
TPageText TPdfBackend::ReadText(int page, const TPageArea& area, const TKeepDrawing&) {
  const TPdfPage opened = Page(page);
  if (!opened.page) {
    return {{}, opened.pages, opened.failure};
  }
  const int pages = opened.pages;
  Poppler::Page* pdfPage = opened.page.get();
  const QSizeF size = pdfPage->pageSizeF();
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = pdfPage->textList();
  if (words.empty() || !(size.width() > 0 && size.height() > 0)) {
    // Told apart from a page whose words all lie outside the area, which gives an empty text and
    // no failure.
    return {{}, pages, TPageFailure::NoTextLayer};
  }
  // Words come in reading order; a word that is not the next of the one
  // before begins a line.
  std::vector<std::string> lines;
  const Poppler::TextBox* previous = nullptr;
  for (const std::unique_ptr<Poppler::TextBox>& word : words) {
    const QRectF box = word->boundingBox();
    if (!MiddleIn(area, size.width(), size.height(), box.left(), box.top(), box.right(),
                  box.bottom())) {
      // `previous` stays at the last word taken, so a word after a skipped one is not its next and
      // begins a new line.
      continue;
    }
    const bool sameLine = previous != nullptr && previous->nextWord() == word.get();
    if (!sameLine || lines.empty()) {
      lines.emplace_back();
    }
    AddWord(lines.back(), word->text().toStdString(),
            previous == nullptr || previous->hasSpaceAfter());
    previous = word.get();
  }
  return {Lines(lines), pages, TPageFailure::None};
}
