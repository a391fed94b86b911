#include "PageMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

TPageReply DrawnReply() {
  TPageReply reply;
  reply.outcome = TPageOutcome::Drawn;
  reply.serial = 0x0102030405060708ULL;
  reply.pages = 300;
  reply.width = 850;
  reply.height = 1100;
  reply.stride = 850 * 3;
  reply.format = TPixelFormat::Rgb888;
  return reply;
}

template <typename T>
std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

std::vector<std::uint8_t> WithText(std::vector<std::uint8_t> bytes, std::size_t offset,
                                   std::string_view text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

TEST(PageMessagesTest, RequestsAndRepliesReadBackAsSent) {
  const TPageRequest request{2, 7, 3, 299, 850, std::nullopt, {}};
  const std::optional<TPageRequest> read = DecodePageRequest(EncodePageRequest(request));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kind, 2U);
  EXPECT_EQ(read->serial, 7U);
  EXPECT_EQ(read->document, 3U);
  EXPECT_EQ(read->page, 299);
  EXPECT_EQ(read->width, 850);
  EXPECT_FALSE(read->area);

  const TPageArea area{1, 2, kWholePage - 1, kWholePage};
  const std::optional<TPageRequest> text =
      DecodePageRequest(EncodePageRequest({1, 8, 3, 0, 850, area, {}}));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->area, area);
  EXPECT_EQ(text->languages, "");
  EXPECT_FALSE(text->info);
  TPageRequest facts{1, 9, 3, 4, 1, std::nullopt, {}};
  facts.info = true;
  const std::optional<TPageRequest> told = DecodePageRequest(EncodePageRequest(facts));
  ASSERT_TRUE(told);
  EXPECT_TRUE(told->info);
  EXPECT_FALSE(told->area);
  EXPECT_EQ(told->page, 4);
  for (const std::string languages : {"rus+eng", "chi_sim", "abcdefgh+ijklmno"}) {
    const std::optional<TPageRequest> recognised =
        DecodePageRequest(EncodePageRequest({1, 8, 3, 0, 850, area, languages}));
    ASSERT_TRUE(recognised) << languages;
    EXPECT_EQ(recognised->languages, languages);
  }
  TPageReply words;
  words.outcome = TPageOutcome::Text;
  words.serial = 8;
  words.detail1 = kMostTextBytes;
  const std::optional<TPageReply> textReply = DecodePageReply(EncodePageReply(words));
  ASSERT_TRUE(textReply);
  EXPECT_EQ(textReply->outcome, TPageOutcome::Text);
  EXPECT_EQ(textReply->detail1, kMostTextBytes);

  const std::optional<TPageReply> drawn = DecodePageReply(EncodePageReply(DrawnReply()));
  ASSERT_TRUE(drawn);
  EXPECT_EQ(EncodePageReply(*drawn), EncodePageReply(DrawnReply()));

  TPageReply failed;
  failed.serial = 9;
  failed.reason = TPageFailure::TooLarge;
  failed.detail1 = 100000;
  failed.detail2 = 70000;
  const std::optional<TPageReply> tooLarge = DecodePageReply(EncodePageReply(failed));
  ASSERT_TRUE(tooLarge);
  EXPECT_EQ(tooLarge->reason, TPageFailure::TooLarge);
  EXPECT_EQ(tooLarge->detail1, 100000U);
}

TEST(PageMessagesTest, AMessageThatIsNoneIsRefused) {
  const std::vector<std::uint8_t> request = EncodePageRequest({1, 1, 1, 0, 100, std::nullopt, {}});
  const std::vector<std::uint8_t> text =
      EncodePageRequest({1, 1, 1, 0, 100, TPageArea{0, 0, kWholePage, kWholePage}, {}});
  const std::vector<std::uint8_t> reply = EncodePageReply(DrawnReply());
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
  } requests[] = {
      {"empty", {}},
      {"one byte short", {request.begin(), request.end() - 1}},
      {"wrong magic", With(request, 0, std::uint32_t{0})},
      {"kind 0", With(request, 4, std::uint32_t{0})},
      {"kind 6", With(request, 4, std::uint32_t{6})},
      {"negative page", With(request, 24, std::int32_t{-1})},
      {"no width", With(request, 28, std::int32_t{0})},
      {"too wide", With(request, 28, kMostPageWidth + 1)},
      {"an empty area", With(text, 40, std::uint32_t{0})},
      {"an area upside down", With(With(text, 36, std::uint32_t{500}), 44, std::uint32_t{400})},
      {"an area beyond the page", With(text, 44, kWholePage + 1)},
      {"languages to draw", WithText(request, 48, "eng")},
      {"languages to tell facts", WithText(With(request, 0, std::uint32_t{0x31495051}), 48, "eng")},
      {"capitals", WithText(text, 48, "Eng")},
      {"a language ending in '+'", WithText(text, 48, "rus+")},
      {"a language beginning with '+'", WithText(text, 48, "+eng")},
      {"two '+' together", WithText(text, 48, "rus++eng")},
      {"a space", WithText(text, 48, "rus eng")},
      {"bytes after the padding", WithText(text, 48, std::string_view("eng\0x", 5))},
  };
  for (const auto& c : requests) {
    EXPECT_FALSE(DecodePageRequest(c.bytes)) << c.label;
  }
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
  } replies[] = {
      {"a request", request},
      {"one byte long",
       [&] {
         auto bytes = reply;
         bytes.push_back(0);
         return bytes;
       }()},
      {"unknown outcome", With(reply, 4, std::uint32_t{5})},
      {"too many facts' bytes", With(With(reply, 4, static_cast<std::uint32_t>(TPageOutcome::Info)),
                                     40, kMostTextBytes + 1)},
      {"too much text", With(With(reply, 4, static_cast<std::uint32_t>(TPageOutcome::Text)), 40,
                             kMostTextBytes + 1)},
      {"negative pages", With(reply, 16, std::int32_t{-1})},
      {"too many pages", With(reply, 16, kMostPages + 1)},
      {"no width", With(reply, 20, std::int32_t{0})},
      {"negative height", With(reply, 24, std::int32_t{-5})},
      {"too many pixels", With(With(reply, 20, std::int32_t{16384}), 24, std::int32_t{16384})},
      {"rows overlap", With(reply, 28, std::int32_t{850 * 3 - 1})},
      {"rows far apart", With(reply, 28, std::int32_t{850 * 3 + 65})},
      {"unknown format", With(reply, 32, std::uint32_t{9})},
      {"failed for no reason", With(reply, 4, static_cast<std::uint32_t>(TPageOutcome::Failed))},
      {"unknown reason", With(With(reply, 4, static_cast<std::uint32_t>(TPageOutcome::Failed)), 36,
                              std::uint32_t{99})},
  };
  for (const auto& c : replies) {
    EXPECT_FALSE(DecodePageReply(c.bytes)) << c.label;
  }
}

}  // namespace
