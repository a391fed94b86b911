#include "PageMessages.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::uint32_t Magic(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

constexpr std::uint32_t kRequestMagic = Magic('Q', 'P', 'R', '1');
constexpr std::uint32_t kTextRequestMagic = Magic('Q', 'P', 'T', '1');
constexpr std::uint32_t kInfoRequestMagic = Magic('Q', 'P', 'I', '1');
constexpr std::uint32_t kReplyMagic = Magic('Q', 'P', 'A', '1');
// The kinds of TScanKind that are scans: DjVu to PNG.
constexpr std::uint32_t kFirstKind = 1;
constexpr std::uint32_t kLastKind = 5;
// The most a row may hold beyond its pixels, for alignment.
constexpr std::int64_t kMostRowPadding = 64;

// Writes and reads the fields of a message at their offsets.
class TFields {
 public:
  explicit TFields(std::size_t size) : bytes_(size) {}

  template <typename T>
  void Put(std::size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
  }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

template <typename T>
T Get(std::span<const std::uint8_t> bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

bool KnownFormat(std::uint32_t format) {
  return format >= static_cast<std::uint32_t>(TPixelFormat::Rgb888) &&
         format <= static_cast<std::uint32_t>(TPixelFormat::Grayscale8);
}

bool KnownFailure(std::uint32_t reason) {
  return reason >= static_cast<std::uint32_t>(TPageFailure::NotReadable) &&
         reason <= static_cast<std::uint32_t>(TPageFailure::NoTextLayer);
}

// Whether `languages` are names of lower-case letters and '_', joined by
// single '+'.
bool LanguageList(std::string_view languages) {
  bool nameBegun = false;
  for (const char c : languages) {
    if (c == '+') {
      if (!nameBegun) {
        return false;
      }
      nameBegun = false;
    } else if ((c >= 'a' && c <= 'z') || c == '_') {
      nameBegun = true;
    } else {
      return false;
    }
  }
  return nameBegun;
}

}  // namespace

int BytesPerPixel(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::Rgb888:
      return 3;
    case TPixelFormat::Grayscale8:
      return 1;
    case TPixelFormat::Rgb32:
    case TPixelFormat::Argb32:
      break;
  }
  return 4;
}

std::vector<std::uint8_t> EncodePageRequest(const TPageRequest& request) {
  TFields fields(kPageRequestSize);
  fields.Put(0, request.info   ? kInfoRequestMagic
                : request.area ? kTextRequestMagic
                               : kRequestMagic);
  fields.Put(4, request.kind);
  fields.Put(8, request.serial);
  fields.Put(16, request.document);
  fields.Put(24, request.page);
  fields.Put(28, request.width);
  const TPageArea area = request.area.value_or(TPageArea{});
  fields.Put(32, area.left);
  fields.Put(36, area.top);
  fields.Put(40, area.right);
  fields.Put(44, area.bottom);
  const std::size_t languages = std::min(request.languages.size(), kMostLanguagesBytes);
  for (std::size_t i = 0; i < languages; ++i) {
    fields.Put(48 + i, request.languages[i]);
  }
  return fields.Take();
}

std::vector<std::uint8_t> EncodePageReply(const TPageReply& reply) {
  TFields fields(kPageReplySize);
  fields.Put(0, kReplyMagic);
  fields.Put(4, static_cast<std::uint32_t>(reply.outcome));
  fields.Put(8, reply.serial);
  fields.Put(16, reply.pages);
  fields.Put(20, reply.width);
  fields.Put(24, reply.height);
  fields.Put(28, reply.stride);
  fields.Put(32, static_cast<std::uint32_t>(reply.format));
  fields.Put(36, static_cast<std::uint32_t>(reply.reason));
  fields.Put(40, reply.detail1);
  fields.Put(44, reply.detail2);
  return fields.Take();
}

std::optional<TPageRequest> DecodePageRequest(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kPageRequestSize) {
    return std::nullopt;
  }
  const auto magic = Get<std::uint32_t>(bytes, 0);
  if (magic != kRequestMagic && magic != kTextRequestMagic && magic != kInfoRequestMagic) {
    return std::nullopt;
  }
  TPageRequest request{Get<std::uint32_t>(bytes, 4),
                       Get<std::uint64_t>(bytes, 8),
                       Get<std::uint64_t>(bytes, 16),
                       Get<std::int32_t>(bytes, 24),
                       Get<std::int32_t>(bytes, 28),
                       std::nullopt,
                       {},
                       magic == kInfoRequestMagic};
  if (request.kind < kFirstKind || request.kind > kLastKind || request.page < 0 ||
      request.width < 1 || request.width > kMostPageWidth) {
    return std::nullopt;
  }
  if (magic == kTextRequestMagic) {
    const TPageArea area{Get<std::uint32_t>(bytes, 32), Get<std::uint32_t>(bytes, 36),
                         Get<std::uint32_t>(bytes, 40), Get<std::uint32_t>(bytes, 44)};
    if (area.left >= area.right || area.top >= area.bottom || area.right > kWholePage ||
        area.bottom > kWholePage) {
      return std::nullopt;
    }
    request.area = area;
  }
  // The languages, then nothing but the zeros that pad them.
  const std::string_view field(reinterpret_cast<const char*>(bytes.data()) + 48,
                               kMostLanguagesBytes);
  const std::string_view languages = field.substr(0, field.find('\0'));
  if (field.substr(languages.size()).find_first_not_of('\0') != std::string_view::npos ||
      (!languages.empty() && (!request.area || !LanguageList(languages)))) {
    return std::nullopt;
  }
  request.languages = std::string(languages);
  return request;
}

std::optional<TPageReply> DecodePageReply(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kPageReplySize || Get<std::uint32_t>(bytes, 0) != kReplyMagic) {
    return std::nullopt;
  }
  TPageReply reply;
  const auto outcome = Get<std::uint32_t>(bytes, 4);
  const auto format = Get<std::uint32_t>(bytes, 32);
  const auto reason = Get<std::uint32_t>(bytes, 36);
  reply.serial = Get<std::uint64_t>(bytes, 8);
  reply.pages = Get<std::int32_t>(bytes, 16);
  reply.width = Get<std::int32_t>(bytes, 20);
  reply.height = Get<std::int32_t>(bytes, 24);
  reply.stride = Get<std::int32_t>(bytes, 28);
  reply.detail1 = Get<std::uint32_t>(bytes, 40);
  reply.detail2 = Get<std::uint32_t>(bytes, 44);
  if (reply.pages < 0 || reply.pages > kMostPages) {
    return std::nullopt;
  }
  if (outcome == static_cast<std::uint32_t>(TPageOutcome::Failed)) {
    if (!KnownFailure(reason)) {
      return std::nullopt;
    }
    reply.outcome = TPageOutcome::Failed;
    reply.reason = static_cast<TPageFailure>(reason);
    return reply;
  }
  if (outcome == static_cast<std::uint32_t>(TPageOutcome::Text) ||
      outcome == static_cast<std::uint32_t>(TPageOutcome::Info)) {
    if (reply.detail1 > kMostTextBytes) {
      return std::nullopt;
    }
    reply.outcome = static_cast<TPageOutcome>(outcome);
    return reply;
  }
  if (outcome != static_cast<std::uint32_t>(TPageOutcome::Drawn) || !KnownFormat(format) ||
      reply.width < 1 || reply.height < 1 ||
      static_cast<std::int64_t>(reply.width) * reply.height > kMostPagePixels) {
    return std::nullopt;
  }
  reply.outcome = TPageOutcome::Drawn;
  reply.format = static_cast<TPixelFormat>(format);
  const std::int64_t row = static_cast<std::int64_t>(reply.width) * BytesPerPixel(reply.format);
  if (reply.stride < row || reply.stride > row + kMostRowPadding) {
    return std::nullopt;
  }
  return reply;
}
