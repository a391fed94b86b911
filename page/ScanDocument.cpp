#include "ScanDocument.h"

#include <libdjvu/ddjvuapi.h>
#include <libdjvu/miniexp.h>
#include <poppler/qt6/poppler-qt6.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "PageText.h"

namespace {

TDrawnPage Failure(TPageFailure failure, int pages = 0) {
  return {QImage(), pages, failure, 0, 0};
}

// A page drawn, at `dpi` when a part of it was drawn for reading.
TDrawnPage Drawn(QImage image, int pages, int dpi = 0) {
  TDrawnPage drawn{std::move(image), pages, TPageFailure::None, 0, 0};
  drawn.dpi = dpi;
  return drawn;
}

// The height of a page `width` wide that is `pageWidth` × `pageHeight`.
int ScaledHeight(double pageWidth, double pageHeight, int width) {
  return static_cast<int>(pageHeight * width / pageWidth + 0.5);
}

// The name of the image reader's plugin for `kind`.
QByteArray ImageFormat(TScanKind kind) {
  switch (kind) {
    case TScanKind::Tiff:
      return "tiff";
    case TScanKind::Jpeg:
      return "jpeg";
    default:
      break;
  }
  return "png";
}

// What an image reader may allocate, in MiB: a whole image of
// kMostImagePixels at four bytes a pixel.
constexpr int kImageAllocationLimit =
    static_cast<int>((kMostImagePixels * 4 + (1 << 20) - 1) >> 20);

// The resolution of a scan that does not say its own.
constexpr int kUsualResolution = 300;

bool TooHuge(std::int64_t width, std::int64_t height) {
  return width * height > kMostPagePixels;
}

// Lets go of what the DjVu decoder made.
struct TDjvuRelease {
  void operator()(ddjvu_context_t* context) const { ddjvu_context_release(context); }
  void operator()(ddjvu_document_t* document) const { ddjvu_document_release(document); }
  void operator()(ddjvu_page_t* page) const { ddjvu_page_release(page); }
  void operator()(ddjvu_format_t* format) const { ddjvu_format_release(format); }
};

// A mapping of a whole file, read-only.
class TMapping {
 public:
  explicit TMapping(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
      return;
    }
    size_ = static_cast<std::size_t>(status.st_size);
    void* address = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    data_ = address == MAP_FAILED ? nullptr : static_cast<const char*>(address);
  }
  TMapping(const TMapping&) = delete;
  TMapping& operator=(const TMapping&) = delete;
  ~TMapping() {
    if (data_ != nullptr) {
      munmap(const_cast<char*>(data_), size_);
    }
  }
  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// What is to be drawn of a page: all of it `width` pixels wide, or the
// part `area` of it at `dpi`.
struct TWanted {
  int width = 0;
  int dpi = 0;
  std::optional<TPageArea> area;

  // The page's width in pixels, for a page `inches` wide: at most
  // kMostPageWidth, whatever its file claims.
  int WidthFor(double inches) const {
    if (width > 0) {
      return width;
    }
    return static_cast<int>(std::clamp(inches * dpi + 0.5, 1.0, double{kMostPageWidth}));
  }
};

// The pixels of the part `area` of a page drawn `width` × `height`, at
// least one across and down.
QRect PixelsOf(const TPageArea& area, int width, int height) {
  const int left = PixelAtPart(area.left, width);
  const int top = PixelAtPart(area.top, height);
  return {left, top, std::max(PixelAtPart(area.right, width) - left, 1),
          std::max(PixelAtPart(area.bottom, height) - top, 1)};
}

}  // namespace

struct TScanDocument::TState {
  TUniqueFd fd;
  TScanKind kind;
  // The file as Qt reads it, through the descriptor.
  QFile file;
  std::unique_ptr<Poppler::Document> pdf;
  bool pdfRead = false;
  std::unique_ptr<ddjvu_context_t, TDjvuRelease> djvuContext;
  std::unique_ptr<ddjvu_document_t, TDjvuRelease> djvu;

  // Draws what `wanted` says of page `page`, by the scan's kind.
  TDrawnPage Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing);
  TDrawnPage DrawImage(int page, const TWanted& wanted);
  bool ReadPdf();
  // Page `page` of the PDF and its count of pages, or why it cannot be had.
  struct TPdfPage {
    std::unique_ptr<Poppler::Page> page;
    int pages = 0;
    TPageFailure failure = TPageFailure::None;
  };
  TPdfPage PdfPage(int page);
  TPageText PdfText(int page, const TPageArea& area);
  TPageText DjvuText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing);
  TPageFacts PdfFacts(int page);
  TPageFacts DjvuFacts(int page, const TKeepDrawing& keepDrawing);
  // A DjVu page's text zones, which the caller releases, and its size, or
  // why they cannot be had.
  struct TDjvuText {
    miniexp_t text = miniexp_nil;
    ddjvu_pageinfo_t info{};
    int pages = 0;
    TPageFailure failure = TPageFailure::None;
  };
  TDjvuText DjvuPageText(int page, const TKeepDrawing& keepDrawing);
  TDrawnPage DrawPdf(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing);
  TDrawnPage DrawDjvu(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing);
  bool OpenDjvu(const TKeepDrawing& keepDrawing);
  template <typename Done>
  bool WaitForDjvu(ddjvu_job_t* job, Done done, const TKeepDrawing& keepDrawing);
};

TScanDocument::TScanDocument(TUniqueFd file, TScanKind kind) : state_(std::make_unique<TState>()) {
  state_->fd = std::move(file);
  state_->kind = kind;
  state_->file.open(state_->fd.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
}

TScanDocument::~TScanDocument() = default;

TDrawnPage TScanDocument::Draw(int page, int width, const TKeepDrawing& keepDrawing) {
  if (width <= 0 || width > kMostPageWidth) {
    return Failure(TPageFailure::NotReadable);
  }
  return state_->Draw(page, TWanted{width, 0, std::nullopt}, keepDrawing);
}

TDrawnPage TScanDocument::TState::Draw(int page, const TWanted& wanted,
                                       const TKeepDrawing& keepDrawing) {
  if (!file.isOpen() || page < 0) {
    return Failure(TPageFailure::NotReadable);
  }
  switch (kind) {
    case TScanKind::DjVu:
      return DrawDjvu(page, wanted, keepDrawing);
    case TScanKind::Pdf:
      return DrawPdf(page, wanted, keepDrawing);
    case TScanKind::Tiff:
    case TScanKind::Jpeg:
    case TScanKind::Png:
      return DrawImage(page, wanted);
    case TScanKind::None:
      break;
  }
  return Failure(TPageFailure::NotAScan);
}

namespace {

// The part `area` of the image `reader` reads, `size` in all, at `dpi` or
// at its own resolution where that is lower or not known.
TDrawnPage DrawImageArea(QImageReader& reader, const QSize& size, const TPageArea& area, int dpi,
                         int pages) {
  const QRect clip = PixelsOf(area, size.width(), size.height());
  if (TooHuge(clip.width(), clip.height())) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  reader.setClipRect(clip);
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  constexpr double kMetresToTheInch = 0.0254;
  const int own = static_cast<int>(image.dotsPerMeterX() * kMetresToTheInch + 0.5);
  // Scanned finer than asked by more than a quarter, the image is scaled
  // down: the recogniser is no better for it, only slower.
  if (own * 4 > dpi * 5) {
    image = image.scaledToWidth(std::max(image.width() * dpi / own, 1), Qt::SmoothTransformation);
  } else if (own > 0) {
    dpi = own;
  }
  return Drawn(std::move(image), pages, dpi);
}

}  // namespace

TDrawnPage TScanDocument::DrawArea(int page, const TPageArea& area, int dpi,
                                   const TKeepDrawing& keepDrawing) {
  if (dpi <= 0) {
    return Failure(TPageFailure::NotReadable);
  }
  return state_->Draw(page, TWanted{0, dpi, area}, keepDrawing);
}

TDrawnPage TScanDocument::TState::DrawImage(int page, const TWanted& wanted) {
  if (!file.seek(0)) {
    return Failure(TPageFailure::NotReadable);
  }
  // Read by the plugin of its kind alone, the only one loaded; a file that
  // is not of its kind is not readable.
  QImageReader reader(&file, ImageFormat(kind));
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  const int pages = std::clamp(reader.imageCount(), 1, kMostPages);
  if (page > 0 && !reader.jumpToImage(page)) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // A reader that cannot decode at a smaller size (TIFF, PNG) decodes the
  // whole image first: one whose full size is beyond reason is not decoded
  // at all, and Qt's own bound on what a reader may allocate is raised to
  // what that size needs.
  if (static_cast<std::int64_t>(size.width()) * size.height() > kMostImagePixels) {
    TDrawnPage huge = Failure(TPageFailure::TooLarge, pages);
    huge.fullWidth = static_cast<std::uint32_t>(size.width());
    huge.fullHeight = static_cast<std::uint32_t>(size.height());
    return huge;
  }
  reader.setAllocationLimit(kImageAllocationLimit);
  if (wanted.area) {
    return DrawImageArea(reader, size, *wanted.area, wanted.dpi, pages);
  }
  const int height = std::max(ScaledHeight(size.width(), size.height(), wanted.width), 1);
  if (TooHuge(wanted.width, height)) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  reader.setScaledSize(QSize(wanted.width, height));
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  return Drawn(std::move(image), pages);
}

namespace {

// Poppler's question, while it draws, whether to stop: `closure` holds the
// address of the caller's TKeepDrawing.
bool StopDrawing(const QVariant& closure) {
  return !(*reinterpret_cast<const TKeepDrawing*>(closure.value<quintptr>()))();
}

}  // namespace

bool TScanDocument::TState::ReadPdf() {
  if (!pdfRead) {
    pdfRead = true;
    pdf = Poppler::Document::load(&file);
    if (pdf) {
      pdf->setRenderHint(Poppler::Document::Antialiasing);
      pdf->setRenderHint(Poppler::Document::TextAntialiasing);
    }
  }
  return pdf != nullptr;
}

TScanDocument::TState::TPdfPage TScanDocument::TState::PdfPage(int page) {
  if (!ReadPdf()) {
    return {nullptr, 0, TPageFailure::NotReadable};
  }
  if (pdf->isLocked()) {
    return {nullptr, 0, TPageFailure::Encrypted};
  }
  const int pages = std::clamp(pdf->numPages(), 0, kMostPages);
  std::unique_ptr<Poppler::Page> pdfPage(page < pages ? pdf->page(page) : nullptr);
  const TPageFailure failure = pdfPage ? TPageFailure::None : TPageFailure::NotReadable;
  return {std::move(pdfPage), pages, failure};
}

TDrawnPage TScanDocument::TState::DrawPdf(int page, const TWanted& wanted,
                                          const TKeepDrawing& keepDrawing) {
  const TPdfPage opened = PdfPage(page);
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
  if (height <= 0 || TooHuge(drawn.width(), drawn.height())) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  const double dpi = 72.0 * width / size.width();
  QImage image = pdfPage->renderToImage(
      dpi, dpi, wanted.area ? drawn.x() : -1, wanted.area ? drawn.y() : -1,
      wanted.area ? drawn.width() : -1, wanted.area ? drawn.height() : -1, Poppler::Page::Rotate0,
      nullptr, nullptr, StopDrawing, QVariant::fromValue(reinterpret_cast<quintptr>(&keepDrawing)));
  if (!keepDrawing()) {
    return Failure(TPageFailure::GivenUp, pages);
  }
  if (image.isNull()) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  return Drawn(std::move(image), pages, static_cast<int>(dpi + 0.5));
}

// Waits for the DjVu decoder, which works on threads of its own, until
// `done` says it is over: true then, false when `keepDrawing` gave it up
// first, and the decoder's `job` is asked to stop. Looks, not blocks, so that
// a decoder that never finishes is given up all the same. Data the decoder
// asks for beyond the file itself (the other files of an indirect document)
// is refused: only the one file came.
template <typename Done>
bool TScanDocument::TState::WaitForDjvu(ddjvu_job_t* job, Done done,
                                        const TKeepDrawing& keepDrawing) {
  while (keepDrawing()) {
    while (const ddjvu_message_t* message = ddjvu_message_peek(djvuContext.get())) {
      if (message->m_any.tag == DDJVU_NEWSTREAM && message->m_newstream.streamid != 0) {
        ddjvu_stream_close(djvu.get(), message->m_newstream.streamid, 1);
      }
      ddjvu_message_pop(djvuContext.get());
    }
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ddjvu_job_stop(job);
  return false;
}

bool TScanDocument::TState::OpenDjvu(const TKeepDrawing& keepDrawing) {
  if (djvu) {
    return true;
  }
  djvuContext.reset(ddjvu_context_create("quillory"));
  if (!djvuContext) {
    return false;
  }
  djvu.reset(ddjvu_document_create(djvuContext.get(), nullptr, 0));
  if (!djvu) {
    return false;
  }
  // The whole file is the document's first stream.
  {
    const TMapping mapping(fd.Get());
    if (mapping.Data() != nullptr) {
      ddjvu_stream_write(djvu.get(), 0, mapping.Data(), mapping.Size());
    }
    ddjvu_stream_close(djvu.get(), 0, 0);
  }
  return WaitForDjvu(
      ddjvu_document_job(djvu.get()),
      [this] { return ddjvu_document_decoding_done(djvu.get()) != 0; }, keepDrawing);
}

TDrawnPage TScanDocument::TState::DrawDjvu(int page, const TWanted& wanted,
                                           const TKeepDrawing& keepDrawing) {
  if (!OpenDjvu(keepDrawing)) {
    // A document given up while it was read is read afresh next time.
    const bool givenUp = djvu && !keepDrawing();
    djvu.reset();
    djvuContext.reset();
    return Failure(givenUp ? TPageFailure::GivenUp : TPageFailure::NotReadable);
  }
  if (ddjvu_document_decoding_error(djvu.get())) {
    return Failure(TPageFailure::NotReadable);
  }
  const int pages = std::clamp(ddjvu_document_get_pagenum(djvu.get()), 0, kMostPages);
  if (page >= pages) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  const std::unique_ptr<ddjvu_page_t, TDjvuRelease> djvuPage(
      ddjvu_page_create_by_pageno(djvu.get(), page));
  if (!djvuPage) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  if (!WaitForDjvu(
          ddjvu_page_job(djvuPage.get()),
          [&] { return ddjvu_page_decoding_done(djvuPage.get()) != 0; }, keepDrawing)) {
    return Failure(TPageFailure::GivenUp, pages);
  }
  const int fullWidth = ddjvu_page_get_width(djvuPage.get());
  const int fullHeight = ddjvu_page_get_height(djvuPage.get());
  if (ddjvu_page_decoding_error(djvuPage.get()) || fullWidth <= 0 || fullHeight <= 0) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // A page that does not say its resolution is taken to be at 300 dpi.
  const int resolution = ddjvu_page_get_resolution(djvuPage.get());
  const int width = wanted.WidthFor(static_cast<double>(fullWidth) /
                                    (resolution > 0 ? resolution : kUsualResolution));
  const int height = ScaledHeight(fullWidth, fullHeight, width);
  const QRect drawn =
      wanted.area ? PixelsOf(*wanted.area, width, height) : QRect(0, 0, width, height);
  if (height <= 0 || TooHuge(drawn.width(), drawn.height())) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // The decoder draws the page at the size asked for, never at its own,
  // and only the part of it asked for. DjVu's y grows upwards from the
  // page's foot.
  ddjvu_rect_t whole{0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height)};
  ddjvu_rect_t part{drawn.x(), height - drawn.y() - drawn.height(),
                    static_cast<unsigned>(drawn.width()), static_cast<unsigned>(drawn.height())};
  const std::unique_ptr<ddjvu_format_t, TDjvuRelease> format(
      ddjvu_format_create(DDJVU_FORMAT_RGB24, 0, nullptr));
  ddjvu_format_set_row_order(format.get(), 1);
  QImage image(drawn.width(), drawn.height(), QImage::Format_RGB888);
  if (image.isNull() ||
      !ddjvu_page_render(djvuPage.get(), DDJVU_RENDER_COLOR, &whole, &part, format.get(),
                         static_cast<unsigned long>(image.bytesPerLine()),
                         reinterpret_cast<char*>(image.bits()))) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  return Drawn(std::move(image), pages,
               resolution > 0 ? resolution * width / fullWidth : kUsualResolution);
}

namespace {

// Reads the four coordinates of a DjVu's text zone (type x0 y0 x1 y1
// child...) into `coordinates`: the zone's children, or miniexp_dummy when
// it has not four numbers.
miniexp_t ZoneCoordinates(miniexp_t zone, int (&coordinates)[4]) {
  miniexp_t rest = miniexp_cdr(zone);
  for (int& coordinate : coordinates) {
    if (!miniexp_numberp(miniexp_car(rest))) {
      return miniexp_dummy;
    }
    coordinate = miniexp_to_int(miniexp_car(rest));
    rest = miniexp_cdr(rest);
  }
  return rest;
}

// The words of a DjVu's text zone (type x0 y0 x1 y1 child...) whose
// middles lie in `area`, each line's in a line of `lines`.
void DjvuWords(miniexp_t zone, const TPageArea& area, double width, double height,
               std::vector<std::string>& lines) {
  if (!miniexp_consp(zone) || !miniexp_symbolp(miniexp_car(zone))) {
    return;
  }
  const std::string type = miniexp_to_name(miniexp_car(zone));
  if (type == "line" || type == "para" || type == "region" || type == "column") {
    lines.emplace_back();
  }
  int coordinates[4] = {0, 0, 0, 0};
  miniexp_t rest = ZoneCoordinates(zone, coordinates);
  if (rest == miniexp_dummy) {
    return;
  }
  for (; miniexp_consp(rest); rest = miniexp_cdr(rest)) {
    const miniexp_t child = miniexp_car(rest);
    if (miniexp_stringp(child)) {
      // DjVu's y grows upwards from the page's foot.
      if (MiddleIn(area, width, height, coordinates[0], height - coordinates[3], coordinates[2],
                   height - coordinates[1])) {
        if (lines.empty()) {
          lines.emplace_back();
        }
        AddWord(lines.back(), miniexp_to_str(child), true);
      }
    } else {
      DjvuWords(child, area, width, height, lines);
    }
  }
}

// A box on a page `width` × `height` in kWholePage parts, from its pixels
// with y growing downwards; nothing for a box upside down or off the page.
std::optional<TPageArea> PartsOf(double width, double height, double left, double top, double right,
                                 double bottom) {
  if (!(left <= right && top <= bottom && left >= 0 && top >= 0 && right <= width &&
        bottom <= height)) {
    return std::nullopt;
  }
  const auto part = [](double at, double whole) {
    return static_cast<std::uint32_t>(at / whole * kWholePage);
  };
  return TPageArea{part(left, width), part(top, height), part(right, width), part(bottom, height)};
}

// The lines of a DjVu's text zones, each with its words and its box.
void DjvuLines(miniexp_t zone, double width, double height, std::vector<TTextLine>& lines) {
  if (!miniexp_consp(zone) || !miniexp_symbolp(miniexp_car(zone))) {
    return;
  }
  int coordinates[4] = {0, 0, 0, 0};
  miniexp_t rest = ZoneCoordinates(zone, coordinates);
  if (rest == miniexp_dummy) {
    return;
  }
  if (std::string_view(miniexp_to_name(miniexp_car(zone))) == "line") {
    std::vector<std::string> words;
    DjvuWords(zone, {0, 0, kWholePage, kWholePage}, width, height, words);
    // DjVu's y grows upwards from the page's foot.
    const std::optional<TPageArea> box =
        PartsOf(width, height, coordinates[0], height - coordinates[3], coordinates[2],
                height - coordinates[1]);
    const std::string text = Lines(words);
    if (box && !text.empty()) {
      lines.push_back({*box, text});
    }
    return;
  }
  for (; miniexp_consp(rest); rest = miniexp_cdr(rest)) {
    DjvuLines(miniexp_car(rest), width, height, lines);
  }
}

void AddFact(std::vector<std::string>& facts, const QString& fact) {
  const std::string text = fact.simplified().toStdString();
  if (!text.empty() && std::find(facts.begin(), facts.end(), text) == facts.end()) {
    facts.push_back(text);
  }
}

// The title and the author of a DjVu's metadata, in its annotations.
void DjvuMetadata(miniexp_t annotations, TPageInfo& info) {
  miniexp_t* keys = ddjvu_anno_get_metadata_keys(annotations);
  if (keys == nullptr) {
    return;
  }
  for (miniexp_t* key = keys; *key != miniexp_nil; ++key) {
    const std::string_view name = miniexp_to_name(*key);
    const char* value = ddjvu_anno_get_metadata(annotations, *key);
    if (value != nullptr && (name == "title" || name == "author")) {
      AddFact(name == "title" ? info.titles : info.authors, QString::fromUtf8(value));
    }
  }
  std::free(keys);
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
      facts = xml.name() == u"title"     ? &info.titles
              : xml.name() == u"creator" ? &info.authors
                                         : nullptr;
    } else if (xml.isEndElement() && xml.namespaceUri() == dublinCore) {
      facts = nullptr;
    } else if (facts != nullptr && xml.isStartElement() && xml.name() == u"li") {
      AddFact(*facts, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
}

}  // namespace

TPageFacts TScanDocument::ReadFacts(int page, const TKeepDrawing& keepDrawing) {
  if (!state_->file.isOpen() || page < 0) {
    return {{}, 0, TPageFailure::NotReadable};
  }
  switch (state_->kind) {
    case TScanKind::DjVu:
      return state_->DjvuFacts(page, keepDrawing);
    case TScanKind::Pdf:
      return state_->PdfFacts(page);
    case TScanKind::Tiff:
    case TScanKind::Jpeg:
    case TScanKind::Png:
      return {{}, 0, TPageFailure::None};
    case TScanKind::None:
      break;
  }
  return {{}, 0, TPageFailure::NotAScan};
}

TPageFacts TScanDocument::TState::PdfFacts(int page) {
  const TPdfPage opened = PdfPage(page);
  if (!opened.page) {
    return {{}, opened.pages, opened.failure};
  }
  const int pages = opened.pages;
  Poppler::Page* pdfPage = opened.page.get();
  TPageFacts facts{{}, pages, TPageFailure::None};
  AddFact(facts.info.titles, pdf->info(QStringLiteral("Title")));
  AddFact(facts.info.authors, pdf->info(QStringLiteral("Author")));
  XmpFacts(pdf->metadata(), facts.info);
  const QSizeF size = pdfPage->pageSizeF();
  if (!(size.width() > 0 && size.height() > 0)) {
    return facts;
  }
  // Words come in reading order; a word that is not the next of the one
  // before begins a line.
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = pdfPage->textList();
  const Poppler::TextBox* previous = nullptr;
  std::string line;
  QRectF box;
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
    AddWord(line, word->text().toStdString(), !sameLine || previous->hasSpaceAfter());
    previous = word.get();
  }
  endLine();
  return facts;
}

TPageText TScanDocument::ReadText(int page, const TPageArea& area,
                                  const TKeepDrawing& keepDrawing) {
  if (!state_->file.isOpen() || page < 0) {
    return {{}, 0, TPageFailure::NotReadable};
  }
  switch (state_->kind) {
    case TScanKind::DjVu:
      return state_->DjvuText(page, area, keepDrawing);
    case TScanKind::Pdf:
      return state_->PdfText(page, area);
    case TScanKind::Tiff:
    case TScanKind::Jpeg:
    case TScanKind::Png:
      return {{}, 0, TPageFailure::NoTextLayer};
    case TScanKind::None:
      break;
  }
  return {{}, 0, TPageFailure::NotAScan};
}

TPageText TScanDocument::TState::PdfText(int page, const TPageArea& area) {
  const TPdfPage opened = PdfPage(page);
  if (!opened.page) {
    return {{}, opened.pages, opened.failure};
  }
  const int pages = opened.pages;
  Poppler::Page* pdfPage = opened.page.get();
  const QSizeF size = pdfPage->pageSizeF();
  const std::vector<std::unique_ptr<Poppler::TextBox>> words = pdfPage->textList();
  if (words.empty() || !(size.width() > 0 && size.height() > 0)) {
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

TScanDocument::TState::TDjvuText TScanDocument::TState::DjvuPageText(
    int page, const TKeepDrawing& keepDrawing) {
  if (!OpenDjvu(keepDrawing)) {
    const bool givenUp = djvu && !keepDrawing();
    djvu.reset();
    djvuContext.reset();
    return {miniexp_nil, {}, 0, givenUp ? TPageFailure::GivenUp : TPageFailure::NotReadable};
  }
  if (ddjvu_document_decoding_error(djvu.get())) {
    return {miniexp_nil, {}, 0, TPageFailure::NotReadable};
  }
  const int pages = std::clamp(ddjvu_document_get_pagenum(djvu.get()), 0, kMostPages);
  if (page >= pages) {
    return {miniexp_nil, {}, pages, TPageFailure::NotReadable};
  }
  ddjvu_pageinfo_t info{};
  ddjvu_status_t status = DDJVU_JOB_NOTSTARTED;
  miniexp_t text = miniexp_dummy;
  if (!WaitForDjvu(
          ddjvu_document_job(djvu.get()),
          [&] {
            status = ddjvu_document_get_pageinfo(djvu.get(), page, &info);
            if (status == DDJVU_JOB_OK) {
              text = ddjvu_document_get_pagetext(djvu.get(), page, "word");
            }
            return status > DDJVU_JOB_OK || (status == DDJVU_JOB_OK && text != miniexp_dummy);
          },
          keepDrawing)) {
    return {miniexp_nil, {}, pages, TPageFailure::GivenUp};
  }
  if (status != DDJVU_JOB_OK || info.width <= 0 || info.height <= 0) {
    ddjvu_miniexp_release(djvu.get(), text);
    return {miniexp_nil, {}, pages, TPageFailure::NotReadable};
  }
  return {text, info, pages, TPageFailure::None};
}

TPageText TScanDocument::TState::DjvuText(int page, const TPageArea& area,
                                          const TKeepDrawing& keepDrawing) {
  const TDjvuText read = DjvuPageText(page, keepDrawing);
  if (read.failure != TPageFailure::None) {
    return {{}, read.pages, read.failure};
  }
  std::vector<std::string> lines;
  DjvuWords(read.text, area, read.info.width, read.info.height, lines);
  const bool layer = miniexp_consp(read.text);
  ddjvu_miniexp_release(djvu.get(), read.text);
  if (!layer) {
    return {{}, read.pages, TPageFailure::NoTextLayer};
  }
  return {Lines(lines), read.pages, TPageFailure::None};
}

TPageFacts TScanDocument::TState::DjvuFacts(int page, const TKeepDrawing& keepDrawing) {
  const TDjvuText read = DjvuPageText(page, keepDrawing);
  if (read.failure != TPageFailure::None) {
    return {{}, read.pages, read.failure};
  }
  TPageFacts facts{{}, read.pages, TPageFailure::None};
  DjvuLines(read.text, read.info.width, read.info.height, facts.info.lines);
  ddjvu_miniexp_release(djvu.get(), read.text);
  miniexp_t annotations = miniexp_dummy;
  WaitForDjvu(
      ddjvu_document_job(djvu.get()),
      [&] {
        annotations = ddjvu_document_get_anno(djvu.get(), 1);
        return annotations != miniexp_dummy;
      },
      keepDrawing);
  if (annotations != miniexp_dummy) {
    DjvuMetadata(annotations, facts.info);
    ddjvu_miniexp_release(djvu.get(), annotations);
  }
  return facts;
}
