#include "PageServer.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "BookReading.h"
#include "LookAlikes.h"
#include "PacketChannel.h"
#include "Scripts.h"
#include "SharedPage.h"

namespace {

// Whether another request waits on `socket`, or the window is gone.
bool Interrupted(int socket) {
  // The zero timeout makes this a glance that leaves the request unread for the main loop. A
  // hang-up or a poll error is nonzero too, so it also counts as an interruption.
  pollfd waiting{socket, POLLIN, 0};
  return poll(&waiting, 1, 0) != 0;
}

TReplyHead ReplyHeadTo(const TPageRequest& request, int pages) {
  return {HeadOf(request).serial, pages};
}

TPageAnswer Failed(const TPageRequest& request, int pages, TPageFailure failure,
                   std::uint32_t fullWidth = 0, std::uint32_t fullHeight = 0) {
  return {TFailedReply{ReplyHeadTo(request, pages), failure, fullWidth, fullHeight}, {}, false};
}

// The resolution a page is drawn at for its text to be recognised.
constexpr int kReadingDpi = 300;

// How far beyond an area a page is drawn for its text to be recognised, in
// kWholePage parts of the page's width and height: a word whose middle lies
// in the area is then seen whole, and so are the lines around it, which
// tell the recogniser how its print runs.
constexpr std::uint32_t kMarginAcross = kWholePage / 20;
constexpr std::uint32_t kMarginDown = kWholePage / 30;

TPageArea Widened(const TPageArea& area) {
  const auto less = [](std::uint32_t at, std::uint32_t margin) {
    return at > margin ? at - margin : 0;
  };
  return {less(area.left, kMarginAcross), less(area.top, kMarginDown),
          std::min(area.right + kMarginAcross, kWholePage),
          std::min(area.bottom + kMarginDown, kWholePage)};
}

// The text recognised in the area `request` asks for.
TPageText Recognise(TScanDocument& scan, TTextRecogniser& recogniser, const TTextRequest& request,
                    const TKeepDrawing& keepGoing) {
  const TPageArea shown = Widened(request.area);
  const TDrawnPage drawn = scan.DrawArea(request.head.page, shown, kReadingDpi, keepGoing);
  if (drawn.image.isNull()) {
    return {{}, drawn.pages, drawn.failure};
  }
  TPageText read =
      recogniser.Read(drawn.image, shown, drawn.dpi, request.area, request.languages, keepGoing);
  read.pages = drawn.pages;
  return read;
}

// The answer that carries `text`, as `Reply` (a text read or facts told),
// or why there is none.
template <typename Reply, typename... More>
TPageAnswer WithText(const TPageRequest& request, const std::string& text, int pages,
                     More... more) {
  Reply reply{ReplyHeadTo(request, pages), 0, more...};
  std::optional<TUniqueFd> shared = ShareText(text, reply.bytes);
  if (!shared) {
    return Failed(request, pages, TPageFailure::Refused);
  }
  return {reply, std::move(*shared), false};
}

// The pages of a book of `pages` that `request` asks for, in rising order.
std::vector<int> BookPagesAsked(const TBookRequest& request, int pages) {
  std::vector<int> asked;
  for (int page = 0; page < pages; ++page) {
    if (page < static_cast<int>(request.first) || page >= pages - static_cast<int>(request.last)) {
      asked.push_back(page);
    }
  }
  return asked;
}

// The whole of a page.
constexpr TPageArea kWholeArea{0, 0, kWholePage, kWholePage};
// A small part of a page, drawn at a resolution finer than any scan's for
// the image backends to give it at the scan's own.
constexpr TPageArea kCorner{0, 0, kWholePage / 16, kWholePage / 16};
constexpr int kFinestDpi = 2400;

// The languages OCR names that are written in Cyrillic letters.
constexpr std::array<std::string_view, 6> kCyrillicLanguages = {"bel", "bul", "mkd",
                                                                "rus", "srp", "ukr"};

// Those of `languages` ("rus+eng") written in `script`, in their order.
std::string LanguagesOf(const std::string& languages, TScript script) {
  std::string of;
  std::size_t start = 0;
  while (start < languages.size()) {
    const std::size_t end = std::min(languages.find('+', start), languages.size());
    const std::string_view language = std::string_view(languages).substr(start, end - start);
    const bool cyrillic = std::find(kCyrillicLanguages.begin(), kCyrillicLanguages.end(),
                                    language) != kCyrillicLanguages.end();
    if (cyrillic == (script == TScript::Cyrillic)) {
      of += (of.empty() ? "" : "+") + std::string(language);
    }
    start = end + 1;
  }
  return of;
}

// The languages a book's pages are recognised in: all those asked for
// until the text they read tells the script the book is printed in, then
// those of that script alone, which a language of the other script would
// mislead. A library's stamp on a flyleaf may be in another script than
// the book: the text of all pages read so far tells it.
struct TBookLanguages {
  std::string languages;
  bool told = false;
  std::string untold;  // the text recognised while the script was not told
};

// Recognises the whole of `page` in `languages` into `read`, which is left
// Failed where the page cannot be drawn or read.
TPageFailure RecognisePage(TScanDocument& scan, TTextRecogniser& recogniser,
                           const std::string& languages, int page, const TKeepDrawing& keepGoing,
                           TBookPage& read) {
  read.reader = TPageReader::Failed;
  read.lines.clear();
  const TDrawnPage drawn = scan.DrawArea(page, kWholeArea, kReadingDpi, keepGoing);
  if (drawn.failure == TPageFailure::GivenUp || drawn.failure == TPageFailure::NeedsFiles) {
    return drawn.failure;
  }
  if (drawn.image.isNull()) {
    return TPageFailure::None;
  }
  const TPageFailure failure =
      recogniser.ReadLines(drawn.image, drawn.dpi, languages, keepGoing, read.lines);
  if (failure == TPageFailure::GivenUp || failure == TPageFailure::Refused) {
    return failure;
  }
  read.reader = failure == TPageFailure::None ? TPageReader::Recognised : TPageReader::Failed;
  return TPageFailure::None;
}

// Reads one page of a book into `read`: its layer of text where it has
// one, else the whole page recognised in `languages`. Where the text
// recognised so far tells the script, as ScriptToldApart tells it, the
// page is read again in the languages of the script, which `languages`
// become.
TPageFailure ReadBookPage(TScanDocument& scan, TTextRecogniser& recogniser,
                          TBookLanguages& languages, int page, const TKeepDrawing& keepGoing,
                          TBookPage& read) {
  const TPageFacts facts = scan.ReadFacts(page, keepGoing);
  if (facts.failure == TPageFailure::GivenUp || facts.failure == TPageFailure::NeedsFiles) {
    return facts.failure;
  }
  read.number = page;
  if (facts.failure == TPageFailure::None && !facts.info.lines.empty()) {
    read.reader = TPageReader::Layer;
    for (const TTextLine& line : facts.info.lines) {
      read.lines.push_back({line.box, line.box.bottom - line.box.top, line.text});
    }
    return TPageFailure::None;
  }
  read.reader = TPageReader::Failed;
  if (languages.languages.empty()) {
    return TPageFailure::None;
  }
  TPageFailure failure =
      RecognisePage(scan, recogniser, languages.languages, page, keepGoing, read);
  if (languages.told || failure != TPageFailure::None || read.reader != TPageReader::Recognised) {
    return failure;
  }
  for (const TBookLine& line : read.lines) {
    languages.untold += line.text + '\n';
  }
  const TScript script = ScriptToldApart(languages.untold);
  if (script == TScript::None) {
    return TPageFailure::None;
  }
  languages.told = true;
  languages.untold.clear();
  const std::string ofScript = LanguagesOf(languages.languages, script);
  if (!ofScript.empty() && ofScript != languages.languages) {
    languages.languages = ofScript;
    failure = RecognisePage(scan, recogniser, languages.languages, page, keepGoing, read);
  }
  return failure;
}

// The scan's resolution and colour, from `corner`, a part of its first
// page drawn.
void ReadScanLook(const TDrawnPage& corner, TBookPages& book) {
  book.dpi = std::min(corner.ownDpi, kMostScanDpi);
  book.colour = corner.bitonal                                 ? TScanColour::Bitonal
                : corner.grey.value_or(corner.image.allGray()) ? TScanColour::Grey
                                                               : TScanColour::Colour;
}

}  // namespace

TPageAnswer AnswerWithPage(const TPageRequest& request, const TDrawnPage& drawn) {
  if (drawn.image.isNull()) {
    return Failed(request, drawn.pages, drawn.failure, drawn.fullWidth, drawn.fullHeight);
  }
  TDrawnReply reply{ReplyHeadTo(request, drawn.pages)};
  TUniqueFd pixels = SharePage(drawn.image, reply);
  if (!pixels.Valid()) {
    return Failed(request, drawn.pages, TPageFailure::TooLarge,
                  static_cast<std::uint32_t>(drawn.image.width()),
                  static_cast<std::uint32_t>(drawn.image.height()));
  }
  return {reply, std::move(pixels), false};
}

TPageAnswerer::TPageAnswerer(const std::string& ocrFolder) : recogniser_(ocrFolder) {}

TPageAnswer TPageAnswerer::Answer(const TPageRequest& request, TUniqueFd scan,
                                  std::vector<TUniqueFd> files, const TKeepDrawing& keepGoing) {
  const TRequestHead& head = HeadOf(request);
  if (!scan_ || head.document != document_) {
    scan_.reset();
    scan_ = std::make_unique<TScanDocument>(std::move(scan), static_cast<TScanKind>(head.kind));
    document_ = head.document;
  }
  TPageFiles named;
  for (std::size_t i = 0; i < files.size() && i < head.files.size(); ++i) {
    named.emplace_back(head.files[i], std::move(files[i]));
  }
  scan_->TakePageFiles(std::move(named));
  TPageAnswer answer = AnswerFrom(request, keepGoing);
  if (const auto* failed = std::get_if<TFailedReply>(&answer.reply);
      failed != nullptr && failed->reason == TPageFailure::NeedsFiles) {
    std::string names;
    for (const std::string& name : scan_->NeededFiles()) {
      names += name + '\n';
    }
    return WithText<TFilesReply>(request, names, failed->head.pages);
  }
  return answer;
}

TPageAnswer TPageAnswerer::AnswerFrom(const TPageRequest& request, const TKeepDrawing& keepGoing) {
  const TRequestHead& head = HeadOf(request);
  if (const auto* draw = std::get_if<TDrawRequest>(&request)) {
    return AnswerWithPage(request, scan_->Draw(head.page, draw->width, keepGoing));
  }
  if (const auto* asked = std::get_if<TTextRequest>(&request)) {
    TPageText read = scan_->ReadText(head.page, asked->area, keepGoing);
    // An area with no word of the page's own text is read by OCR, as a
    // page with no text at all is: a scan's stamp or footer is all the
    // text many image pages have.
    const bool noWords = read.failure == TPageFailure::NoTextLayer ||
                         (read.failure == TPageFailure::None && read.text.empty());
    const bool recognised = noWords && !asked->languages.empty();
    if (recognised) {
      read = Recognise(*scan_, recogniser_, *asked, keepGoing);
    }
    if (read.failure != TPageFailure::None) {
      return Failed(request, read.pages, read.failure);
    }
    return WithText<TTextReply>(request, read.text, read.pages,
                                recognised ? TTextSource::Recognised : TTextSource::Layer);
  }
  if (const auto* book = std::get_if<TBookRequest>(&request)) {
    return ReadBook(*book, keepGoing);
  }
  const TPageFacts facts = scan_->ReadFacts(head.page, keepGoing);
  if (facts.failure != TPageFailure::None) {
    return Failed(request, facts.pages, facts.failure);
  }
  return WithText<TFactsReply>(request, WritePageInfo(facts.info), facts.pages);
}

int ServePages(int socket, const TAnswerRequest& answer) {
  for (;;) {
    pollfd waiting{socket, POLLIN, 0};
    if (poll(&waiting, 1, -1) < 0) {
      continue;
    }
    TPacket packet;
    const TReceive received =
        ReceivePacket(socket, kMostPageRequestSize, packet, kMostPageFiles + 1);
    if (received == TReceive::Nothing) {
      continue;
    }
    if (received != TReceive::Packet) {
      return 0;
    }
    const std::optional<TPageRequest> request = DecodePageRequest(packet.bytes);
    if (packet.malformed || !request || !packet.fd.Valid()) {
      return 2;
    }
    if (packet.more.size() != HeadOf(*request).files.size()) {
      return 2;
    }
    const TPageAnswer answered = answer(*request, std::move(packet.fd), std::move(packet.more),
                                        [socket] { return !Interrupted(socket); });
    if (!answered.sent &&
        SendPacket(socket, EncodePageReply(answered.reply), answered.memory.Get()) != 0) {
      return 0;
    }
  }
}

TPageAnswer TPageAnswerer::ReadBook(const TBookRequest& request, const TKeepDrawing& keepGoing) {
  const TDrawnPage corner = scan_->LookAt(0, kCorner, kFinestDpi, keepGoing);
  if (corner.image.isNull()) {
    return Failed(request, corner.pages, corner.failure);
  }
  TBookPages book;
  ReadScanLook(corner, book);
  TBookLanguages languages{request.languages, false, {}};
  // The pages recognised before the script was told, read again in its
  // languages once it is.
  std::vector<std::size_t> untold;
  for (const int page : BookPagesAsked(request, corner.pages)) {
    TBookPage read;
    const std::string asked = languages.languages;
    TPageFailure failure = ReadBookPage(*scan_, recogniser_, languages, page, keepGoing, read);
    for (std::size_t i = 0;
         languages.languages != asked && i < untold.size() && failure == TPageFailure::None; ++i) {
      TBookPage& again = book.pages[untold[i]];
      failure =
          RecognisePage(*scan_, recogniser_, languages.languages, again.number, keepGoing, again);
    }
    if (languages.told) {
      untold.clear();
    } else if (read.reader == TPageReader::Recognised) {
      untold.push_back(book.pages.size());
    }
    if (failure != TPageFailure::None) {
      return Failed(request, corner.pages, failure);
    }
    book.pages.push_back(std::move(read));
  }
  return WithText<TBookReply>(request, WriteBookPages(book), corner.pages);
}
