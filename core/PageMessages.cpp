/*
 * Turns requests and replies into bytes and back, and refuses bytes that do not make a well-formed
 * message. Encoding goes by the variant's alternative: it writes that kind's magic, head and
 * fields at fixed offsets into zeroed bytes, and a request then gets its page file names appended.
 * Decoding checks the size first, since the field readers copy from fixed offsets without a bounds
 * check, then reads the head and lets the magic choose the remaining checks. Ranges are enforced
 * in decoding alone. The offsets appear in both halves, so a field that moves must be changed in
 * both.
 */
#include "PageMessages.h"

#include "ReadOnlyScan.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// The first letter goes into the lowest byte, so 'Q' 'P' 'D' '2' gives 0x32445051, which a
// little-endian machine stores in reading order. Going through unsigned char keeps a negative char
// from spreading its sign over the higher bytes. It has to be constexpr because DecodePageReply
// uses the magics as case labels.
constexpr std::uint32_t Magic(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

constexpr std::uint32_t kDrawMagic = Magic('Q', 'P', 'D', '2');
constexpr std::uint32_t kTextMagic = Magic('Q', 'P', 'T', '2');
constexpr std::uint32_t kFactsMagic = Magic('Q', 'P', 'F', '2');
constexpr std::uint32_t kBookMagic = Magic('Q', 'P', 'B', '2');
constexpr std::uint32_t kDrawnMagic = Magic('Q', 'P', 'D', 'A');
constexpr std::uint32_t kTextReadMagic = Magic('Q', 'P', 'T', 'A');
constexpr std::uint32_t kFactsToldMagic = Magic('Q', 'P', 'F', 'A');
constexpr std::uint32_t kBookReadMagic = Magic('Q', 'P', 'B', 'A');
constexpr std::uint32_t kFilesMagic = Magic('Q', 'P', 'N', 'A');
constexpr std::uint32_t kFailedMagic = Magic('Q', 'P', 'X', 'A');
// Where the fields of each kind of message begin, after those they share.
constexpr std::size_t kRequestFields = 28;
// Where the languages of a request that has them begin.
constexpr std::size_t kLanguagesAt = kRequestFields + 16;
// The shared part of a reply is 4 bytes of magic, 4 of page count and 8 of serial, which makes 16.
// A request adds the document and the page, hence its 28.
constexpr std::size_t kReplyFields = 16;
// The kinds of TScanKind that are scans: DjVu to PNG.
constexpr std::uint32_t kFirstKind = 1;
constexpr std::uint32_t kLastKind = 5;
// The most a row may hold beyond its pixels, for alignment.
constexpr std::int64_t kMostRowPadding = 64;

// Writes and reads the fields of a message at their offsets.
class TFields {
 public:
  // The vector starts filled with zeros, which is what lets the encoders skip unused fields: the
  // decoders refuse a message with a stray byte there.
  explicit TFields(std::size_t size) : bytes_(size) {}

  // Writes as many bytes as T has, so the type of the argument decides the width of the field: an
  // enum is cast to its 32-bit number first, and a char takes one byte. The offset plus that width
  // must stay within the size given to the constructor.
  template <typename T>
  void Put(std::size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
  }

  // Moves the bytes out, so the object must not be written to afterwards.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Whether `bytes` hold nothing but zeros from `from` on.
bool ZerosFrom(std::span<const std::uint8_t> bytes, std::size_t from) {
  // An empty range counts as zeros, so `from` may equal the size, but it must not exceed it.
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                     [](std::uint8_t byte) { return byte == 0; });
}

template <typename T>
T Get(std::span<const std::uint8_t> bytes, std::size_t offset) {
  T value;
  // Copying, rather than casting the pointer, keeps the read valid at an offset that is not
  // aligned for T. The caller makes sure that the bytes reach that far.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

bool KnownFormat(std::uint32_t format) {
  // The range test relies on the formats being numbered without a gap, 1 to 4. A format added
  // after the last one needs the upper bound moved.
  return format >= static_cast<std::uint32_t>(TPixelFormat::Rgb888) &&
         format <= static_cast<std::uint32_t>(TPixelFormat::Grayscale8);
}

bool KnownFailure(std::uint32_t reason) {
  // None (0) and NeedsFiles (8) fall just outside the range, so a failure reply that carries
  // either is refused.
  return reason >= static_cast<std::uint32_t>(TPageFailure::NotReadable) &&
         reason <= static_cast<std::uint32_t>(TPageFailure::NoTextLayer);
}

// Whether `languages` are names of lower-case letters and '_', joined by
// single '+'.
bool LanguageList(std::string_view languages) {
  // True while the last character read belongs to a name. A '+' needs it true and clears it, so
  // "+rus" and "rus++eng" fail inside the loop, and "rus+" fails at the end. An empty list gives
  // false too, which is why LanguagesField tests for it separately.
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

const TRequestHead& HeadOf(const TPageRequest& request) {
  // The lambda spells out its return type because a plain one would return a copy, and the
  // function would then hand out a reference to a dead temporary. The reference is good only while
  // the request lives and keeps its alternative.
  return std::visit([](const auto& asked) -> const TRequestHead& { return asked.head; }, request);
}

const TReplyHead& HeadOf(const TPageReply& reply) {
  return std::visit([](const auto& told) -> const TReplyHead& { return told.head; }, reply);
}

int BytesPerPixel(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::Rgb888:
      return 3;
    case TPixelFormat::Grayscale8:
      return 1;
    case TPixelFormat::Rgb32:
    case TPixelFormat::Argb32:
      // Both 32-bit layouts leave the switch for the shared 4 below.
      break;
  }
  return 4;
}

namespace {

// The offsets follow from the widths of the head's members: 4 + 4 + 8 + 8 + 4 bytes end at 28,
// where kRequestFields begins. The head's files are not written here, since they follow the fixed
// part.
void PutHead(TFields& fields, std::uint32_t magic, const TRequestHead& head) {
  fields.Put(0, magic);
  fields.Put(4, head.kind);
  fields.Put(8, head.serial);
  fields.Put(16, head.document);
  fields.Put(24, head.page);
}

void PutLanguages(TFields& fields, const std::string& languages) {
  // Cuts the list at the 16 bytes of its field, 44 to 59, so that it cannot run past them. A
  // shorter list leaves zeros behind it, and these mark its end for LanguagesField.
  const std::size_t size = std::min(languages.size(), kMostLanguagesBytes);
  for (std::size_t i = 0; i < size; ++i) {
    fields.Put(kLanguagesAt + i, languages[i]);
  }
}

void PutHead(TFields& fields, std::uint32_t magic, const TReplyHead& head) {
  fields.Put(0, magic);
  fields.Put(4, head.pages);
  fields.Put(8, head.serial);
}

}  // namespace

std::vector<std::uint8_t> EncodePageRequest(const TPageRequest& request) {
  TFields fields(kPageRequestSize);
  if (const auto* draw = std::get_if<TDrawRequest>(&request)) {
    PutHead(fields, kDrawMagic, draw->head);
    fields.Put(kRequestFields, draw->width);
  } else if (const auto* text = std::get_if<TTextRequest>(&request)) {
    PutHead(fields, kTextMagic, text->head);
    fields.Put(kRequestFields, text->area.left);
    fields.Put(kRequestFields + 4, text->area.top);
    fields.Put(kRequestFields + 8, text->area.right);
    fields.Put(kRequestFields + 12, text->area.bottom);
    PutLanguages(fields, text->languages);
  } else if (const auto* book = std::get_if<TBookRequest>(&request)) {
    PutHead(fields, kBookMagic, book->head);
    fields.Put(kRequestFields, book->first);
    fields.Put(kRequestFields + 4, book->last);
    PutLanguages(fields, book->languages);
  } else {
    // A facts request has no fields past its head, so the remaining 36 bytes stay zero, as the
    // decoder demands.
    PutHead(fields, kFactsMagic, std::get<TFactsRequest>(request).head);
  }
  // The names can only be added once the fixed part is complete, as they start right at byte 64.
  // The line break after each is required: FileNames refuses a last name without one.
  std::vector<std::uint8_t> bytes = fields.Take();
  for (const std::string& file : HeadOf(request).files) {
    bytes.insert(bytes.end(), file.begin(), file.end());
    bytes.push_back('\n');
  }
  return bytes;
}

std::vector<std::uint8_t> EncodePageReply(const TPageReply& reply) {
  TFields fields(kPageReplySize);
  // The order of these tests does not matter, as a variant holds one alternative at a time. The
  // last branch uses std::get, which throws if a newly added alternative reaches it without a
  // branch of its own.
  if (const auto* drawn = std::get_if<TDrawnReply>(&reply)) {
    PutHead(fields, kDrawnMagic, drawn->head);
    fields.Put(kReplyFields, drawn->width);
    fields.Put(kReplyFields + 4, drawn->height);
    fields.Put(kReplyFields + 8, drawn->stride);
    fields.Put(kReplyFields + 12, static_cast<std::uint32_t>(drawn->format));
  } else if (const auto* text = std::get_if<TTextReply>(&reply)) {
    PutHead(fields, kTextReadMagic, text->head);
    fields.Put(kReplyFields, text->bytes);
    fields.Put(kReplyFields + 4, static_cast<std::uint32_t>(text->source));
  } else if (const auto* facts = std::get_if<TFactsReply>(&reply)) {
    PutHead(fields, kFactsToldMagic, facts->head);
    fields.Put(kReplyFields, facts->bytes);
  } else if (const auto* book = std::get_if<TBookReply>(&reply)) {
    PutHead(fields, kBookReadMagic, book->head);
    fields.Put(kReplyFields, book->bytes);
  } else if (const auto* files = std::get_if<TFilesReply>(&reply)) {
    PutHead(fields, kFilesMagic, files->head);
    fields.Put(kReplyFields, files->bytes);
  } else {
    const auto& failed = std::get<TFailedReply>(reply);
    PutHead(fields, kFailedMagic, failed.head);
    fields.Put(kReplyFields, static_cast<std::uint32_t>(failed.reason));
    // Written whatever the reason is, so the sizes must be zero unless it is TooLarge, or
    // DecodeFailedReply refuses the reply.
    fields.Put(kReplyFields + 4, failed.fullWidth);
    fields.Put(kReplyFields + 8, failed.fullHeight);
  }
  return fields.Take();
}

namespace {

// The languages at the end of a request, then nothing but the zeros that
// pad them; nothing when they are not a list of languages.
std::optional<std::string> LanguagesField(std::span<const std::uint8_t> bytes) {
  const std::string_view field(reinterpret_cast<const char*>(bytes.data()) + kLanguagesAt,
                               kMostLanguagesBytes);
  // When all 16 bytes are letters there is no zero to find, and substr with npos then takes the
  // whole field.
  const std::string_view languages = field.substr(0, field.find('\0'));
  // The zeros are checked to the end of the message, not just of the field: for "rus+eng", 7 bytes
  // long, that is from byte 51 to 63, which also covers the 4 bytes after the languages.
  if (!ZerosFrom(bytes, kLanguagesAt + languages.size()) ||
      (!languages.empty() && !LanguageList(languages))) {
    return std::nullopt;
  }
  return std::string(languages);
}

std::optional<TPageRequest> DecodeTextRequest(std::span<const std::uint8_t> bytes,
                                              const TRequestHead& head) {
  const TPageArea area{Get<std::uint32_t>(bytes, kRequestFields),
                       Get<std::uint32_t>(bytes, kRequestFields + 4),
                       Get<std::uint32_t>(bytes, kRequestFields + 8),
                       Get<std::uint32_t>(bytes, kRequestFields + 12)};
  // The strict comparisons rule out an empty area, and with the upper bounds on right and bottom
  // they limit left and top as well. The whole page is 0, 0, 65536, 65536, so the far edges may
  // equal kWholePage.
  if (area.left >= area.right || area.top >= area.bottom || area.right > kWholePage ||
      area.bottom > kWholePage) {
    return std::nullopt;
  }
  std::optional<std::string> languages = LanguagesField(bytes);
  if (!languages) {
    return std::nullopt;
  }
  return TTextRequest{head, area, std::move(*languages)};
}

std::optional<TPageRequest> DecodeBookRequest(std::span<const std::uint8_t> bytes,
                                              const TRequestHead& head) {
  const auto first = Get<std::uint32_t>(bytes, kRequestFields);
  const auto last = Get<std::uint32_t>(bytes, kRequestFields + 4);
  std::optional<std::string> languages = LanguagesField(bytes);
  // The span is cut at byte 44 so that only the gap from 36 to 43 must be zero here; the languages
  // may follow it, and LanguagesField has already checked the bytes from there on. `last` may be
  // 0, `first` may not.
  if (head.page != 0 || first < 1 || first > kMostBookPages || last > kMostBookPages ||
      !languages || !ZerosFrom(bytes.first(kLanguagesAt), kRequestFields + 8)) {
    return std::nullopt;
  }
  return TBookRequest{head, first, last, std::move(*languages)};
}

}  // namespace

namespace {

// The request in the first kPageRequestSize bytes of `bytes`, naming no
// page files yet.
std::optional<TPageRequest> DecodeRequestFields(std::span<const std::uint8_t> bytes) {
  const auto magic = Get<std::uint32_t>(bytes, 0);
  // The values stand in the order of TRequestHead's members, not of the offsets' meaning in some
  // other struct, so reordering those members would break this.
  const TRequestHead head{Get<std::uint32_t>(bytes, 4),
                          Get<std::uint64_t>(bytes, 8),
                          Get<std::uint64_t>(bytes, 16),
                          Get<std::int32_t>(bytes, 24),
                          {}};
  if (head.kind < kFirstKind || head.kind > kLastKind || head.page < 0) {
    return std::nullopt;
  }
  if (magic == kDrawMagic) {
    const auto width = Get<std::int32_t>(bytes, kRequestFields);
    // Draw uses only bytes 28 to 31 beyond the head, so the zeros must begin at 32.
    if (width < 1 || width > kMostPageWidth || !ZerosFrom(bytes, kRequestFields + 4)) {
      return std::nullopt;
    }
    return TDrawRequest{head, width};
  }
  if (magic == kTextMagic) {
    return DecodeTextRequest(bytes, head);
  }
  if (magic == kBookMagic) {
    return DecodeBookRequest(bytes, head);
  }
  if (magic == kFactsMagic && ZerosFrom(bytes, kRequestFields)) {
    return TFactsRequest{head};
  }
  return std::nullopt;
}

// The names of page files in `text`, each followed by a line break, or
// nothing when they are not such names or more than `most`.
std::optional<std::vector<std::string>> FileNames(std::string_view text, std::size_t most) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The count is tested before a name is added, so exactly `most` names pass and one more fails
    // the whole list. A text with no bytes is no failure: it gives an empty list.
    if (end == std::string_view::npos || !PageFileName(text.substr(0, end)) ||
        names.size() == most) {
      return std::nullopt;
    }
    names.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return names;
}

}  // namespace

std::optional<std::vector<std::string>> PageFileNames(std::string_view text) {
  // Even an empty name would take one byte for its line break, so a text within kMostTextBytes
  // cannot exceed this count.
  return FileNames(text, kMostTextBytes);
}

std::optional<TPageRequest> DecodePageRequest(std::span<const std::uint8_t> bytes) {
  // Must come before any field is read: it guarantees the 64 bytes that the fixed offsets need.
  // The upper limit is 64 + 16 × 256 = 4160 bytes.
  if (bytes.size() < kPageRequestSize || bytes.size() > kMostPageRequestSize) {
    return std::nullopt;
  }
  // Only the fixed part is passed on, because the checks for zeros run to the end of their span
  // and would otherwise trip over the file names.
  std::optional<TPageRequest> request = DecodeRequestFields(bytes.first(kPageRequestSize));
  const std::span<const std::uint8_t> named = bytes.subspan(kPageRequestSize);
  std::optional<std::vector<std::string>> files = FileNames(
      std::string_view(reinterpret_cast<const char*>(named.data()), named.size()), kMostPageFiles);
  if (!request || !files) {
    return std::nullopt;
  }
  // Puts the names into the head of whichever kind was decoded, once both parts have proved good.
  std::visit([&](auto& asked) { asked.head.files = std::move(*files); }, *request);
  return request;
}

namespace {

std::optional<TPageReply> DecodeDrawnReply(std::span<const std::uint8_t> bytes,
                                           const TReplyHead& head) {
  const auto format = Get<std::uint32_t>(bytes, kReplyFields + 12);
  // Rgb32 only holds the place until the number read has passed KnownFormat.
  TDrawnReply drawn{head, Get<std::int32_t>(bytes, kReplyFields),
                    Get<std::int32_t>(bytes, kReplyFields + 4),
                    Get<std::int32_t>(bytes, kReplyFields + 8), TPixelFormat::Rgb32};
  // Both sides must be at least 1 before the product means anything, and it is taken in 64 bits
  // because 65536 × 65536 would overflow 32.
  if (!KnownFormat(format) || drawn.width < 1 || drawn.height < 1 ||
      static_cast<std::int64_t>(drawn.width) * drawn.height > kMostPagePixels) {
    return std::nullopt;
  }
  drawn.format = static_cast<TPixelFormat>(format);
  const std::int64_t row = static_cast<std::int64_t>(drawn.width) * BytesPerPixel(drawn.format);
  // An Rgb888 page 1001 pixels wide needs rows of 3003 bytes, so a stride from 3003 to 3067
  // passes. A smaller one would make rows overlap.
  if (drawn.stride < row || drawn.stride > row + kMostRowPadding) {
    return std::nullopt;
  }
  return drawn;
}

std::optional<TPageReply> DecodeFailedReply(std::span<const std::uint8_t> bytes,
                                            const TReplyHead& head) {
  const auto reason = Get<std::uint32_t>(bytes, kReplyFields);
  const TFailedReply failed{head, static_cast<TPageFailure>(reason),
                            Get<std::uint32_t>(bytes, kReplyFields + 4),
                            Get<std::uint32_t>(bytes, kReplyFields + 8)};
  // One non-zero side is enough to count as a size. TooLarge itself may come without one, as two
  // zeros pass for any known reason.
  const bool sized = failed.fullWidth != 0 || failed.fullHeight != 0;
  if (!KnownFailure(reason) || (sized && failed.reason != TPageFailure::TooLarge) ||
      !ZerosFrom(bytes, kReplyFields + 12)) {
    return std::nullopt;
  }
  return failed;
}

}  // namespace

std::optional<TPageReply> DecodePageReply(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kPageReplySize) {
    return std::nullopt;
  }
  const auto magic = Get<std::uint32_t>(bytes, 0);
  // TReplyHead has the serial first, while the message has the page count first, hence the crossed
  // offsets.
  const TReplyHead head{Get<std::uint64_t>(bytes, 8), Get<std::int32_t>(bytes, 4)};
  if (head.pages < 0 || head.pages > kMostPages) {
    return std::nullopt;
  }
  // Read before the kind is known, as four kinds keep their byte count here. For a drawn or failed
  // reply the same bytes are the width or the reason, and their own decoders read them again.
  const auto textBytes = Get<std::uint32_t>(bytes, kReplyFields);
  switch (magic) {
    case kDrawnMagic:
      return DecodeDrawnReply(bytes, head);
    case kTextReadMagic: {
      const auto source = Get<std::uint32_t>(bytes, kReplyFields + 4);
      // The source is unsigned and Layer is 0, so an upper bound is enough.
      if (textBytes > kMostTextBytes ||
          source > static_cast<std::uint32_t>(TTextSource::Recognised) ||
          !ZerosFrom(bytes, kReplyFields + 8)) {
        return std::nullopt;
      }
      return TTextReply{head, textBytes, static_cast<TTextSource>(source)};
    }
    case kFactsToldMagic:
      if (textBytes > kMostTextBytes || !ZerosFrom(bytes, kReplyFields + 4)) {
        return std::nullopt;
      }
      return TFactsReply{head, textBytes};
    case kBookReadMagic:
      if (textBytes > kMostTextBytes || !ZerosFrom(bytes, kReplyFields + 4)) {
        return std::nullopt;
      }
      return TBookReply{head, textBytes};
    case kFilesMagic:
      if (textBytes > kMostTextBytes || !ZerosFrom(bytes, kReplyFields + 4)) {
        return std::nullopt;
      }
      return TFilesReply{head, textBytes};
    case kFailedMagic:
      return DecodeFailedReply(bytes, head);
    default:
      break;
  }
  return std::nullopt;
}
