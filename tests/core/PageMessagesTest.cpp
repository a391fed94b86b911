/*
 * Checks the fixed-size binary messages by which pages of a book are asked for and answered. The
 * first test encodes requests and replies, decodes them and expects the same values back. The
 * second starts from well-formed messages, changes bytes at known offsets and expects the decoder
 * to return nothing. Those offsets repeat the message layout, so a change to the layout must be
 * made here too.
 */
#include "PageMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The last number is the page, counted from 0: page 299 is the last of the 300 that kReplyHead
// gives.
const TRequestHead kHead{2, 7, 3, 299};
// Eight different bytes, so that a lost or swapped half of the number would show.
const TReplyHead kReplyHead{0x0102030405060708ULL, 300};
// The four edges, left, top, right and bottom, all differ, so two of them swapped in coding cannot
// pass unseen. The bottom lies exactly on the limit.
const TPageArea kArea{1, 2, kWholePage - 1, kWholePage};
// A book is read from its first page on.
const TRequestHead kBookHead{5, 8, 4, 0};

TDrawnReply DrawnReply() {
  // A row is 850 pixels of 3 bytes, 2550 in all, with no padding; the refused row lengths below
  // are counted from it.
  return {kReplyHead, 850, 1100, 850 * 3, TPixelFormat::Rgb888};
}

// Takes the bytes by value, so the message passed in stays whole for the next case. The type of
// value decides how many bytes are overwritten, which is why many cases spell out std::uint8_t or
// std::uint32_t. The offset is not checked: it must leave room for the value.
template <typename T>
std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

// Writes no terminator and leaves the bytes after the text as they were. The cases below put it
// over an empty language field or over languages of the same length.
std::vector<std::uint8_t> WithText(std::vector<std::uint8_t> bytes, std::size_t offset,
                                   std::string_view text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

TEST(PageMessagesTest, EachKindOfRequestAndReplyReadsBackAsSent) {
  // Several values sit at the edge of what is allowed: kMostPageWidth, kMostBookPages, no last
  // pages and no languages. abcdefgh+ijklmno shows that a language's name is not held to three
  // letters.
  const TPageRequest requests[] = {
      TDrawRequest{kHead, 850},
      TDrawRequest{kHead, kMostPageWidth},
      TTextRequest{kHead, kArea, {}},
      TTextRequest{kHead, kArea, "rus+eng"},
      TTextRequest{kHead, kArea, "chi_sim"},
      TTextRequest{kHead, kArea, "abcdefgh+ijklmno"},
      TFactsRequest{kHead},
      TBookRequest{kBookHead, 6, 2, "rus+ukr+deu+eng"},
      TBookRequest{kBookHead, kMostBookPages, kMostBookPages, {}},
      TBookRequest{kBookHead, 1, 0, "eng"},
  };
  for (const TPageRequest& request : requests) {
    const std::vector<std::uint8_t> bytes = EncodePageRequest(request);
    EXPECT_EQ(bytes.size(), kPageRequestSize);
    const std::optional<TPageRequest> read = DecodePageRequest(bytes);
    // Stops the test if nothing was read, since the next lines look inside the optional.
    ASSERT_TRUE(read) << request.index();
    EXPECT_EQ(*read, request) << request.index();
    EXPECT_EQ(HeadOf(*read), HeadOf(request));
  }
  // A full size goes with TooLarge. The other failure carries zeros, and the next test expects a
  // size beside another reason to be refused.
  const TPageReply replies[] = {
      DrawnReply(),
      TTextReply{kReplyHead, kMostTextBytes, TTextSource::Layer},
      TTextReply{kReplyHead, 0, TTextSource::Recognised},
      TFactsReply{kReplyHead, 12},
      TBookReply{kReplyHead, kMostTextBytes},
      TFailedReply{kReplyHead, TPageFailure::TooLarge, 100000, 70000},
      TFailedReply{kReplyHead, TPageFailure::NoTextLayer, 0, 0},
  };
  for (const TPageReply& reply : replies) {
    const std::vector<std::uint8_t> bytes = EncodePageReply(reply);
    EXPECT_EQ(bytes.size(), kPageReplySize);
    const std::optional<TPageReply> read = DecodePageReply(bytes);
    ASSERT_TRUE(read) << reply.index();
    EXPECT_EQ(*read, reply) << reply.index();
  }
}

TEST(PageMessagesTest, AMessageThatIsNoneIsRefused) {
  // These four are well formed as they stand, so a refusal below comes from the bytes a case
  // changes.
  const std::vector<std::uint8_t> draw = EncodePageRequest(TDrawRequest{kHead, 100});
  const std::vector<std::uint8_t> text = EncodePageRequest(TTextRequest{kHead, kArea, {}});
  const std::vector<std::uint8_t> facts = EncodePageRequest(TFactsRequest{kHead});
  const std::vector<std::uint8_t> book = EncodePageRequest(TBookRequest{kBookHead, 6, 2, "eng"});
  // In a request the kind is at offset 4 and the page at 24. From 28 on come a width, or the edges
  // of an area, or a book's counts of first and last pages; languages start at 44. The empty area
  // sets the right edge, at 36, to 1, where kArea has its left; the one upside down has its top at
  // 500 and its bottom at 400.
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
  } requests[] = {
      {"empty", {}},
      {"one byte short", {draw.begin(), draw.end() - 1}},
      {"wrong magic", With(draw, 0, std::uint32_t{0})},
      {"the magic of a reply",
       [&] {
         // Only the first four bytes come from the reply. The rest is still a proper draw request,
         // so the magic alone must give it away.
         const std::vector<std::uint8_t> reply = EncodePageReply(DrawnReply());
         auto bytes = draw;
         std::copy(reply.begin(), reply.begin() + 4, bytes.begin());
         return bytes;
       }()},
      {"kind 0", With(draw, 4, std::uint32_t{0})},
      {"kind 6", With(facts, 4, std::uint32_t{6})},
      {"negative page", With(text, 24, std::int32_t{-1})},
      {"no width", With(draw, 28, std::int32_t{0})},
      {"too wide", With(draw, 28, kMostPageWidth + 1)},
      {"a byte after the width", With(draw, 40, std::uint8_t{1})},
      {"a width to tell facts", With(facts, 28, std::int32_t{100})},
      {"an empty area", With(text, 36, std::uint32_t{1})},
      {"an area upside down", With(With(text, 32, std::uint32_t{500}), 40, std::uint32_t{400})},
      {"an area beyond the page", With(text, 40, kWholePage + 1)},
      {"capitals", WithText(text, 44, "Eng")},
      {"a language ending in '+'", WithText(text, 44, "rus+")},
      {"a language beginning with '+'", WithText(text, 44, "+eng")},
      {"two '+' together", WithText(text, 44, "rus++eng")},
      {"a space", WithText(text, 44, "rus eng")},
      {"bytes after the padding", WithText(text, 44, std::string_view("eng\0x", 5))},
      {"a byte after the languages", With(text, 63, std::uint8_t{1})},
      {"a book from its second page", With(book, 24, std::int32_t{1})},
      {"a book of no first pages", With(book, 28, std::uint32_t{0})},
      {"too many first pages", With(book, 28, kMostBookPages + 1)},
      {"too many last pages", With(book, 32, kMostBookPages + 1)},
      {"a byte between the pages and the languages", With(book, 40, std::uint8_t{1})},
      {"a book's languages in capitals", WithText(book, 44, "ENG")},
  };
  for (const auto& c : requests) {
    EXPECT_FALSE(DecodePageRequest(c.bytes)) << c.label;
  }
  const std::vector<std::uint8_t> drawn = EncodePageReply(DrawnReply());
  const std::vector<std::uint8_t> read = EncodePageReply(TTextReply{kReplyHead, 4});
  const std::vector<std::uint8_t> told = EncodePageReply(TFactsReply{kReplyHead, 4});
  const std::vector<std::uint8_t> failed =
      EncodePageReply(TFailedReply{kReplyHead, TPageFailure::NotReadable});
  const std::vector<std::uint8_t> lines = EncodePageReply(TBookReply{kReplyHead, 4});
  // In a reply the page count is at offset 4 and the fields of its kind start at 16. For a drawing
  // these are width, height, row length and format: 2549 bytes a row is one short of 2550, and
  // 2615 leaves a gap of 65. Bytes that a kind has no use for must be zero, as the cases with a
  // byte after the last field show.
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
  } replies[] = {
      {"a request", draw},
      {"one byte long",
       [&] {
         auto bytes = drawn;
         bytes.push_back(0);
         return bytes;
       }()},
      {"unknown magic", With(drawn, 0, std::uint32_t{5})},
      {"negative pages", With(drawn, 4, std::int32_t{-1})},
      {"too many pages", With(failed, 4, kMostPages + 1)},
      {"no width", With(drawn, 16, std::int32_t{0})},
      {"negative height", With(drawn, 20, std::int32_t{-5})},
      {"too many pixels", With(With(drawn, 16, std::int32_t{16384}), 20, std::int32_t{16384})},
      {"rows overlap", With(drawn, 24, std::int32_t{850 * 3 - 1})},
      {"rows far apart", With(drawn, 24, std::int32_t{850 * 3 + 65})},
      {"unknown format", With(drawn, 28, std::uint32_t{9})},
      {"too much text", With(read, 16, kMostTextBytes + 1)},
      {"an unknown source", With(read, 20, std::uint32_t{2})},
      {"a byte after the source", With(read, 24, std::uint8_t{1})},
      {"too many facts' bytes", With(told, 16, kMostTextBytes + 1)},
      {"a source of facts", With(told, 20, std::uint32_t{1})},
      {"too many bytes of a book's lines", With(lines, 16, kMostTextBytes + 1)},
      {"a byte after a book's lines", With(lines, 20, std::uint8_t{1})},
      {"failed for no reason", With(failed, 16, std::uint32_t{0})},
      {"unknown reason", With(failed, 16, std::uint32_t{99})},
      {"a full size that is not too large", With(failed, 20, std::uint32_t{100})},
      {"a byte after the full size", With(failed, 28, std::uint8_t{1})},
  };
  for (const auto& c : replies) {
    EXPECT_FALSE(DecodePageReply(c.bytes)) << c.label;
  }
}

}  // namespace
