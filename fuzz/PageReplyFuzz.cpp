// Reads fuzzed bytes as the window reads a reply of the page program: the
// reply's 48 bytes, then a memfd made of the rest, sealed as the first byte
// says. Whatever the page program sends, the window must not crash, and a
// page or a text it accepts must be exactly what the reply describes, and
// a page's facts it reads must be what the page program writes.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "PageImage.h"
#include "PageInfo.h"
#include "UniqueFd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const unsigned char seals = input.TakeByte();
  const std::string_view rest = input.Rest();
  const std::string_view message = rest.substr(0, kPageReplySize);
  const std::string_view pixels = rest.substr(message.size());
  const std::optional<TPageReply> reply = DecodePageReply(
      std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()));
  if (!reply) {
    return 0;
  }
  const std::vector<std::uint8_t> again = EncodePageReply(*reply);
  const std::optional<TPageReply> reread = DecodePageReply(again);
  Require(reread && EncodePageReply(*reread) == again,
          "a reply read and sent again reads the same");
  TUniqueFd memory(memfd_create("page", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  Require(memory.Valid() && write(memory.Get(), pixels.data(), pixels.size()) ==
                                static_cast<ssize_t>(pixels.size()),
          "the page's memory can be made for the test");
  fcntl(memory.Get(), F_ADD_SEALS, seals & (F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE));
  const QImage page = PageImageOf(*reply, memory.Get());
  if (!page.isNull()) {
    Require(page.width() == reply->width && page.height() == reply->height,
            "a page is the size its reply says");
    Require((seals & F_SEAL_SHRINK) != 0 && (seals & F_SEAL_WRITE) != 0 &&
                pixels.size() >= static_cast<std::size_t>(reply->stride) *
                                     static_cast<std::size_t>(reply->height),
            "a page is read only from sealed memory that holds all its rows");
  }
  if (const std::optional<std::string> text = PageTextOf(*reply, memory.Get())) {
    Require((reply->outcome == TPageOutcome::Text || reply->outcome == TPageOutcome::Info) &&
                text->size() == reply->detail1 && pixels.substr(0, text->size()) == *text,
            "a text is the bytes its reply says");
    Require(text->empty() || ((seals & F_SEAL_SHRINK) != 0 && (seals & F_SEAL_WRITE) != 0),
            "a text is read only from sealed memory");
    if (const std::optional<TPageInfo> info = ReadPageInfo(*text)) {
      Require(WritePageInfo(*info) == *text, "a page's facts read are written back as they were");
    }
  }
  return 0;
}
