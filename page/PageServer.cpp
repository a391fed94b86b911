#include "PageServer.h"

#include <poll.h>

#include <memory>

#include "PacketChannel.h"
#include "SharedPage.h"
#include "TextRecogniser.h"

namespace {

// Whether another request waits on `socket`, or the window is gone.
bool Interrupted(int socket) {
  pollfd waiting{socket, POLLIN, 0};
  return poll(&waiting, 1, 0) != 0;
}

// The reply to `request`, with the memory holding its pixels, if drawn.
TPageReply ReplyTo(const TPageRequest& request, const TDrawnPage& drawn, TUniqueFd& pixels) {
  TPageReply reply;
  reply.serial = request.serial;
  reply.pages = drawn.pages;
  if (!drawn.image.isNull()) {
    pixels = SharePage(drawn.image, reply);
    if (pixels.Valid()) {
      reply.outcome = TPageOutcome::Drawn;
      return reply;
    }
  }
  reply.outcome = TPageOutcome::Failed;
  reply.reason = drawn.image.isNull() ? drawn.failure : TPageFailure::TooLarge;
  reply.detail1 =
      drawn.image.isNull() ? drawn.fullWidth : static_cast<std::uint32_t>(drawn.image.width());
  reply.detail2 =
      drawn.image.isNull() ? drawn.fullHeight : static_cast<std::uint32_t>(drawn.image.height());
  return reply;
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

// The text recognised in the area `request` asks for, of a page with no
// text of its own.
TPageText Recognise(TScanDocument& scan, TTextRecogniser& recogniser, const TPageRequest& request,
                    const TKeepDrawing& keepGoing) {
  const TPageArea shown = Widened(*request.area);
  const TDrawnPage drawn = scan.DrawArea(request.page, shown, kReadingDpi, keepGoing);
  if (drawn.image.isNull()) {
    return {{}, drawn.pages, drawn.failure};
  }
  TPageText read =
      recogniser.Read(drawn.image, shown, drawn.dpi, *request.area, request.languages, keepGoing);
  read.pages = drawn.pages;
  return read;
}

// The reply to a request to read text or to tell a page's facts: `read`'s
// bytes, in the memory that comes with it, as `outcome`, or why there are
// none. `recognised` when OCR read them.
TPageReply ReplyTo(const TPageRequest& request, const TPageText& read, TPageOutcome outcome,
                   bool recognised, TUniqueFd& memory) {
  TPageReply reply;
  reply.serial = request.serial;
  reply.pages = read.pages;
  reply.detail2 = recognised ? 1 : 0;
  reply.outcome = TPageOutcome::Failed;
  reply.reason = read.failure;
  if (read.failure != TPageFailure::None) {
    return reply;
  }
  std::optional<TUniqueFd> shared = ShareText(read.text, reply);
  if (!shared) {
    reply.reason = TPageFailure::Refused;
    return reply;
  }
  memory = std::move(*shared);
  reply.outcome = outcome;
  return reply;
}

// Does what `request` asks of `scan`: tells the page's facts, reads the
// text of an area of it (recognised where it has none of its own), or
// draws it. The reply, with the memory holding the pixels or the text.
TPageReply Answer(TScanDocument& scan, TTextRecogniser& recogniser, const TPageRequest& request,
                  const TKeepDrawing& keepGoing, TUniqueFd& memory) {
  if (request.info) {
    const TPageFacts facts = scan.ReadFacts(request.page, keepGoing);
    return ReplyTo(request, {WritePageInfo(facts.info), facts.pages, facts.failure},
                   TPageOutcome::Info, false, memory);
  }
  if (request.area) {
    TPageText read = scan.ReadText(request.page, *request.area, keepGoing);
    const bool recognised = read.failure == TPageFailure::NoTextLayer && !request.languages.empty();
    if (recognised) {
      read = Recognise(scan, recogniser, request, keepGoing);
    }
    return ReplyTo(request, read, TPageOutcome::Text, recognised, memory);
  }
  return ReplyTo(request, scan.Draw(request.page, request.width, keepGoing), memory);
}

}  // namespace

int ServePages(int socket, const std::string& ocrFolder, const TTestRequest& testRequest) {
  std::uint64_t document = 0;
  std::unique_ptr<TScanDocument> scan;
  TTextRecogniser recogniser(ocrFolder);
  for (;;) {
    pollfd waiting{socket, POLLIN, 0};
    if (poll(&waiting, 1, -1) < 0) {
      continue;
    }
    TPacket packet;
    const TReceive received = ReceivePacket(socket, kPageRequestSize, packet);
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
    bool answered = false;
    const std::optional<TDrawnPage> drawn =
        testRequest ? testRequest(packet.fd.Get(), socket, request->serial, answered)
                    : std::nullopt;
    if (answered) {
      continue;
    }
    TUniqueFd memory;
    TPageReply reply;
    if (drawn) {
      reply = ReplyTo(*request, *drawn, memory);
    } else {
      if (!scan || request->document != document) {
        scan.reset();
        scan = std::make_unique<TScanDocument>(std::move(packet.fd),
                                               static_cast<TScanKind>(request->kind));
        document = request->document;
      }
      reply = Answer(
          *scan, recogniser, *request, [socket] { return !Interrupted(socket); }, memory);
    }
    if (SendPacket(socket, EncodePageReply(reply), memory.Get()) != 0) {
      return 0;
    }
  }
}
