#include "PageServer.h"

#include <poll.h>

#include <memory>

#include "PacketChannel.h"
#include "SharedPage.h"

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

// The reply to a request to read text, with the memory holding it, if any.
TPageReply ReplyTo(const TPageRequest& request, const TPageText& read, TUniqueFd& text) {
  TPageReply reply;
  reply.serial = request.serial;
  reply.pages = read.pages;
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
  text = std::move(*shared);
  reply.outcome = TPageOutcome::Text;
  return reply;
}

}  // namespace

int ServePages(int socket, const TTestRequest& testRequest) {
  std::uint64_t document = 0;
  std::unique_ptr<TScanDocument> scan;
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
    std::optional<TDrawnPage> drawn =
        testRequest ? testRequest(packet.fd.Get(), socket, request->serial, answered)
                    : std::nullopt;
    if (answered) {
      continue;
    }
    if (!drawn) {
      if (!scan || request->document != document) {
        scan.reset();
        scan = std::make_unique<TScanDocument>(std::move(packet.fd),
                                               static_cast<TScanKind>(request->kind));
        document = request->document;
      }
      const auto keepGoing = [socket] { return !Interrupted(socket); };
      if (request->area) {
        TUniqueFd text;
        const TPageReply reply =
            ReplyTo(*request, scan->ReadText(request->page, *request->area, keepGoing), text);
        if (SendPacket(socket, EncodePageReply(reply), text.Get()) != 0) {
          return 0;
        }
        continue;
      }
      drawn = scan->Draw(request->page, request->width, keepGoing);
    }
    TUniqueFd pixels;
    const TPageReply reply = ReplyTo(*request, *drawn, pixels);
    if (SendPacket(socket, EncodePageReply(reply), pixels.Get()) != 0) {
      return 0;
    }
  }
}
