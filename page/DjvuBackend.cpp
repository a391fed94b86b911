#include "DjvuBackend.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "PageText.h"
#include "ReadOnlyScan.h"

namespace {

// The resolution of a scan that does not say its own.
constexpr int kUsualResolution = 300;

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

}  // namespace

TDjvuBackend::TDjvuBackend(TUniqueFd fd) : fd_(std::move(fd)) {}

// Waits for the DjVu decoder, which works on threads of its own, until
// `done` says it is over: Done then; GivenUp when `keepDrawing` gave it up
// first, and the decoder's `job` is asked to stop; NeedsFiles when it
// waits for page files that have not come. Looks, not blocks, so that a
// decoder that never finishes is given up all the same. A page file the
// decoder asks for is fed from those taken, or waited for.
template <typename Done>
TDjvuBackend::TWait TDjvuBackend::WaitFor(ddjvu_job_t* job, Done done,
                                          const TKeepDrawing& keepDrawing) {
  while (keepDrawing()) {
    while (const ddjvu_message_t* message = ddjvu_message_peek(context_.get())) {
      if (message->m_any.tag == DDJVU_NEWSTREAM && message->m_newstream.streamid != 0) {
        const int stream = message->m_newstream.streamid;
        const char* name = message->m_newstream.name;
        const auto file = name != nullptr ? files_.find(name) : files_.end();
        if (file != files_.end()) {
          Feed(stream, file->second);
          files_.erase(file);
        } else if (name != nullptr && PageFileName(name)) {
          waiting_[name] = stream;
        } else {
          ddjvu_stream_close(djvu_.get(), stream, 1);
        }
      }
      ddjvu_message_pop(context_.get());
    }
    if (done()) {
      return TWait::Done;
    }
    if (!waiting_.empty()) {
      return TWait::NeedsFiles;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ddjvu_job_stop(job);
  return TWait::GivenUp;
}

void TDjvuBackend::Feed(int stream, const TUniqueFd& file) {
  const TMapping mapping(file.Get());
  if (mapping.Data() != nullptr) {
    ddjvu_stream_write(djvu_.get(), stream, mapping.Data(), mapping.Size());
  }
  ddjvu_stream_close(djvu_.get(), stream, mapping.Data() == nullptr ? 1 : 0);
}

void TDjvuBackend::TakePageFiles(TPageFiles files) {
  for (auto& [name, file] : files) {
    const auto waiting = waiting_.find(name);
    if (waiting != waiting_.end() && djvu_) {
      Feed(waiting->second, file);
      waiting_.erase(waiting);
    } else {
      files_[name] = std::move(file);
    }
  }
}

std::vector<std::string> TDjvuBackend::NeededFiles() const {
  std::vector<std::string> names;
  for (const auto& [name, stream] : waiting_) {
    names.push_back(name);
  }
  return names;
}

TDjvuBackend::TWait TDjvuBackend::Open(const TKeepDrawing& keepDrawing) {
  if (!djvu_) {
    waiting_.clear();
    context_.reset(ddjvu_context_create("quillory"));
    if (!context_) {
      return TWait::GivenUp;
    }
    djvu_.reset(ddjvu_document_create(context_.get(), nullptr, 0));
    if (!djvu_) {
      return TWait::GivenUp;
    }
    // The whole file is the document's first stream.
    const TMapping mapping(fd_.Get());
    if (mapping.Data() != nullptr) {
      ddjvu_stream_write(djvu_.get(), 0, mapping.Data(), mapping.Size());
    }
    ddjvu_stream_close(djvu_.get(), 0, 0);
  }
  // Read once; a document that waited for page files goes on.
  return WaitFor(
      ddjvu_document_job(djvu_.get()),
      [this] { return ddjvu_document_decoding_done(djvu_.get()) != 0; }, keepDrawing);
}

TPageFailure TDjvuBackend::FailureOf(TWait waited) {
  return waited == TWait::NeedsFiles ? TPageFailure::NeedsFiles : TPageFailure::GivenUp;
}

TPageFailure TDjvuBackend::Opened(const TKeepDrawing& keepDrawing) {
  const TWait opened = Open(keepDrawing);
  if (opened == TWait::NeedsFiles) {
    return TPageFailure::NeedsFiles;
  }
  if (opened != TWait::Done) {
    // A document given up while it was read is read afresh next time.
    const bool givenUp = djvu_ && !keepDrawing();
    waitingPages_.clear();
    djvu_.reset();
    context_.reset();
    return givenUp ? TPageFailure::GivenUp : TPageFailure::NotReadable;
  }
  return ddjvu_document_decoding_error(djvu_.get()) ? TPageFailure::NotReadable
                                                    : TPageFailure::None;
}

TDrawnPage TDjvuBackend::Draw(int page, const TWanted& wanted, const TKeepDrawing& keepDrawing) {
  if (const TPageFailure failure = Opened(keepDrawing); failure != TPageFailure::None) {
    return Failure(failure);
  }
  const int pages = std::clamp(ddjvu_document_get_pagenum(djvu_.get()), 0, kMostPages);
  if (page >= pages) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  // A page that waited for its files goes on; one let go while it waits
  // would be read as damaged.
  std::unique_ptr<ddjvu_page_t, TDjvuRelease> djvuPage;
  if (const auto waiting = waitingPages_.find(page); waiting != waitingPages_.end()) {
    djvuPage = std::move(waiting->second);
    waitingPages_.erase(waiting);
  } else {
    djvuPage.reset(ddjvu_page_create_by_pageno(djvu_.get(), page));
  }
  if (!djvuPage) {
    return Failure(TPageFailure::NotReadable, pages);
  }
  if (const TWait waited = WaitFor(
          ddjvu_page_job(djvuPage.get()),
          [&] { return ddjvu_page_decoding_done(djvuPage.get()) != 0; }, keepDrawing);
      waited != TWait::Done) {
    if (waited == TWait::NeedsFiles) {
      waitingPages_[page] = std::move(djvuPage);
    }
    return Failure(FailureOf(waited), pages);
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
  TDrawnPage told = Drawn(std::move(image), pages,
                          resolution > 0 ? resolution * width / fullWidth : kUsualResolution);
  told.ownDpi = std::max(resolution, 0);
  told.bitonal = ddjvu_page_get_type(djvuPage.get()) == DDJVU_PAGETYPE_BITONAL;
  return told;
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

// The metadata keys that hold a title or an author: BibTeX's and those of
// a document's information, which a DjVu may hold both of.
constexpr struct {
  std::string_view key;
  std::vector<std::string> TPageInfo::*facts;
} kFactKeys[] = {
    {"title", &TPageInfo::titles},
    {"Title", &TPageInfo::titles},
    {"author", &TPageInfo::authors},
    {"Author", &TPageInfo::authors},
};

// The titles and the authors of a DjVu's metadata, in its annotations.
void DjvuMetadata(miniexp_t annotations, TPageInfo& info) {
  miniexp_t* keys = ddjvu_anno_get_metadata_keys(annotations);
  if (keys == nullptr) {
    return;
  }
  for (miniexp_t* key = keys; *key != miniexp_nil; ++key) {
    const char* value = ddjvu_anno_get_metadata(annotations, *key);
    const auto fact =
        std::find_if(std::begin(kFactKeys), std::end(kFactKeys),
                     [&](const auto& known) { return known.key == miniexp_to_name(*key); });
    if (value != nullptr && fact != std::end(kFactKeys)) {
      AddFact(info.*(fact->facts), QString::fromUtf8(value));
    }
  }
  std::free(keys);
}

}  // namespace

TDjvuBackend::TDjvuText TDjvuBackend::PageText(int page, const TKeepDrawing& keepDrawing) {
  if (const TPageFailure failure = Opened(keepDrawing); failure != TPageFailure::None) {
    return {miniexp_nil, {}, 0, failure};
  }
  const int pages = std::clamp(ddjvu_document_get_pagenum(djvu_.get()), 0, kMostPages);
  if (page >= pages) {
    return {miniexp_nil, {}, pages, TPageFailure::NotReadable};
  }
  ddjvu_pageinfo_t info{};
  ddjvu_status_t status = DDJVU_JOB_NOTSTARTED;
  miniexp_t text = miniexp_dummy;
  if (const TWait waited = WaitFor(
          ddjvu_document_job(djvu_.get()),
          [&] {
            status = ddjvu_document_get_pageinfo(djvu_.get(), page, &info);
            if (status == DDJVU_JOB_OK) {
              text = ddjvu_document_get_pagetext(djvu_.get(), page, "word");
            }
            return status > DDJVU_JOB_OK || (status == DDJVU_JOB_OK && text != miniexp_dummy);
          },
          keepDrawing);
      waited != TWait::Done) {
    return {miniexp_nil, {}, pages, FailureOf(waited)};
  }
  if (status != DDJVU_JOB_OK || info.width <= 0 || info.height <= 0) {
    ddjvu_miniexp_release(djvu_.get(), text);
    return {miniexp_nil, {}, pages, TPageFailure::NotReadable};
  }
  return {text, info, pages, TPageFailure::None};
}

TPageText TDjvuBackend::ReadText(int page, const TPageArea& area, const TKeepDrawing& keepDrawing) {
  const TDjvuText read = PageText(page, keepDrawing);
  if (read.failure != TPageFailure::None) {
    return {{}, read.pages, read.failure};
  }
  std::vector<std::string> lines;
  DjvuWords(read.text, area, read.info.width, read.info.height, lines);
  const bool layer = miniexp_consp(read.text);
  ddjvu_miniexp_release(djvu_.get(), read.text);
  if (!layer) {
    return {{}, read.pages, TPageFailure::NoTextLayer};
  }
  return {Lines(lines), read.pages, TPageFailure::None};
}

TPageFacts TDjvuBackend::ReadFacts(int page, const TKeepDrawing& keepDrawing) {
  const TDjvuText read = PageText(page, keepDrawing);
  if (read.failure != TPageFailure::None) {
    return {{}, read.pages, read.failure};
  }
  TPageFacts facts{{}, read.pages, TPageFailure::None};
  DjvuLines(read.text, read.info.width, read.info.height, facts.info.lines);
  ddjvu_miniexp_release(djvu_.get(), read.text);
  miniexp_t annotations = miniexp_dummy;
  // A shared file of annotations not yet given is asked for, as pages are.
  const TWait waited = WaitFor(
      ddjvu_document_job(djvu_.get()),
      [&] {
        annotations = ddjvu_document_get_anno(djvu_.get(), 1);
        return annotations != miniexp_dummy;
      },
      keepDrawing);
  if (waited == TWait::NeedsFiles) {
    return {{}, read.pages, TPageFailure::NeedsFiles};
  }
  if (annotations != miniexp_dummy) {
    DjvuMetadata(annotations, facts.info);
    ddjvu_miniexp_release(djvu_.get(), annotations);
  }
  return facts;
}