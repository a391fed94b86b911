// Reads fuzzed bytes as the page program reads a request of the window,
// and as the window reads a reply of the page program: the reply's bytes, then a memfd made of the
// rest, sealed as the first byte says. Whatever the page program sends, the window must not crash,
// and a page or a text it accepts must be exactly what the reply describes, and a page's facts it
// reads, and a book's pages, must be what the page program writes.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "BookReading.h"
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
  // The same bytes as a request, as the page program reads it.
  const std::string_view asked = rest.substr(0, kMostPageRequestSize);
  if (const std::optional<TPageRequest> request = DecodePageRequest(
          std::span(reinterpret_cast<const std::uint8_t*>(asked.data()), asked.size()))) {
    const std::vector<std::uint8_t> sent = EncodePageRequest(*request);
    Require(std::equal(sent.begin(), sent.end(), asked.begin(), asked.end(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }),
            "a request read is sent again byte for byte");
  }
  const std::optional<TPageReply> reply = DecodePageReply(
      std::span(reinterpret_cast<const std::uint8_t*>(message.data()), message.size()));
  if (!reply) {
    return 0;
  }
  const std::vector<std::uint8_t> again = EncodePageReply(*reply);
  const std::optional<TPageReply> reread = DecodePageReply(again);
  Require(reread && *reread == *reply && again.size() == message.size() &&
              std::equal(again.begin(), again.end(), message.begin(),
                         [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }),
          "a reply read is sent again byte for byte");
  TUniqueFd memory(memfd_create("page", MFD_CLOEXEC | MFD_ALLOW_SEALING));
  Require(memory.Valid() && write(memory.Get(), pixels.data(), pixels.size()) ==
                                static_cast<ssize_t>(pixels.size()),
          "the page's memory can be made for the test");
  fcntl(memory.Get(), F_ADD_SEALS, seals & (F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE));
  const auto* drawn = std::get_if<TDrawnReply>(&*reply);
  const QImage page = drawn != nullptr ? PageImageOf(*drawn, memory.Get()) : QImage();
  if (!page.isNull()) {
    Require(page.width() == drawn->width && page.height() == drawn->height,
            "a page is the size its reply says");
    Require((seals & F_SEAL_SHRINK) != 0 && (seals & F_SEAL_WRITE) != 0 &&
                pixels.size() >= static_cast<std::size_t>(drawn->stride) *
                                     static_cast<std::size_t>(drawn->height),
            "a page is read only from sealed memory that holds all its rows");
  }
  const auto* read = std::get_if<TTextReply>(&*reply);
  const auto* told = std::get_if<TFactsReply>(&*reply);
  const auto* book = std::get_if<TBookReply>(&*reply);
  const std::uint32_t bytes = read != nullptr   ? read->bytes
                              : told != nullptr ? told->bytes
                              : book != nullptr ? book->bytes
                                                : 0;
  const std::optional<std::string> text = read != nullptr || told != nullptr || book != nullptr
                                              ? PageTextOf(bytes, memory.Get())
                                              : std::nullopt;
  if (text) {
    Require(text->size() == bytes && pixels.substr(0, text->size()) == *text,
            "a text is the bytes its reply says");
    Require(text->empty() || ((seals & F_SEAL_SHRINK) != 0 && (seals & F_SEAL_WRITE) != 0),
            "a text is read only from sealed memory");
    if (const std::optional<TPageInfo> info = ReadPageInfo(*text)) {
      Require(WritePageInfo(*info) == *text, "a page's facts read are written back as they were");
    }
    if (const std::optional<TBookPages> lines = ReadBookPages(*text)) {
      Require(WriteBookPages(*lines) == *text, "a book's pages read are written back as they were");
    }
  }
  return 0;
}
