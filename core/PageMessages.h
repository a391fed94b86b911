#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The messages between the window and its page program, which draws the
// pages of scans in a process of its own. They travel over a pair of
// SOCK_SEQPACKET sockets, one message to a packet, in this machine's byte
// order (both ends run on the same machine, from the same build). Every
// field a message does not name below is zero; a message with a byte
// where none belongs is not one.
//
// A request, 64 bytes, from the window, of one of four kinds, each with
// its own magic. The scan comes with it as an open, read-only file
// descriptor (SCM_RIGHTS), never as a path. Every request begins:
//
//   offset size  field
//   0      4     magic     what is asked, below
//   4      4     kind      the scan's kind, TScanKind as a number (1 to 5)
//   8      8     serial    numbers the request; the reply repeats it
//   16     8     document  the window's number for the open scan: a request
//                          with the number of the last one is the same file
//   24     4     page      from 0
//
// 'Q' 'P' 'D' '2', to draw the page:
//   28     4     width     pixels, 1 to kMostPageWidth
//
// 'Q' 'P' 'T' '2', to read the text of an area of the page:
//   28     16    area      left, top, right and bottom, each 4 bytes, in
//                          kWholePage parts of the page's width and height
//                          from its top left corner, left before right and
//                          top above bottom
//   44     16    languages the languages to recognise the text in where
//                          the area holds no word of the page's own layer
//                          of text, as OCR names them, joined by '+'
//                          ("rus+eng"), padded with zeros; all zeros for the
//                          layer alone
//
// 'Q' 'P' 'F' '2', to tell what PageInfo.h tells of the page: nothing more.
//
// 'Q' 'P' 'B' '2', to read the lines of a book's first and last pages (its
// page is 0):
//   28     4     first     how many of the first pages, 1 to kMostBookPages
//   32     4     last      how many of the last pages, 0 to kMostBookPages
//   44     16    languages as for reading text: those to recognise a page
//                          in that has no layer of text of its own
//
// After its 64 bytes, any request may name the page files of a book kept
// as an index beside its pages, up to kMostPageFiles of them, each name
// (PageFileName in ReadOnlyScan.h) followed by a line break; the window
// opens each read-only in the index's folder and sends it after the scan's
// descriptor, in the same order. A page program asks for them as it needs
// them (below), and keeps them for the document.
//
// A reply, 32 bytes, from the page program, one to each request, in the
// order asked, of one of six kinds. Every reply begins:
//
//   0      4     magic     what was done, below
//   4      4     pages     how many pages the scan has; 0 while unknown
//   8      8     serial    the request's
//
// 'Q' 'P' 'D' 'A', the page drawn, with a sealed memfd (F_SEAL_SHRINK,
// F_SEAL_GROW, F_SEAL_WRITE) holding its rows, `stride` bytes apart:
//   16     4     width     the page's pixels across
//   20     4     height    and down
//   24     4     stride    bytes from one row to the next
//   28     4     format    TPixelFormat
//
// 'Q' 'P' 'T' 'A', the text of the area read, with a sealed memfd holding
// its UTF-8 bytes (none when there are no bytes):
//   16     4     bytes     the text's bytes
//   20     4     source    TTextSource: the page's layer, or OCR
//
// 'Q' 'P' 'F' 'A', the page's facts, with their bytes in the same way:
//   16     4     bytes     the facts' bytes
//
// 'Q' 'P' 'B' 'A', the book's pages read, with the lines in a sealed memfd
// in the same way, as BookReading.h writes them:
//   16     4     bytes     their bytes
//
// 'Q' 'P' 'N' 'A', nothing done yet: the page files the scan's index names
// that the page program needs and has not been given, with their names in
// a sealed memfd in the same way, each followed by a line break:
//   16     4     bytes     the names' bytes
//
// 'Q' 'P' 'X' 'A', nothing done, and no descriptor:
//   16     4     reason    TPageFailure
//   20     4     width     the page's full width, for TooLarge alone
//   24     4     height    and its full height
//
// A page asked for while another is drawn makes the earlier one moot: the
// page program gives it up (its reply then says GivenUp) and draws the
// later one.

// The pixels a page may have at the most, drawn: more is a page too huge to
// show, whatever its file claims.
inline constexpr std::int64_t kMostPagePixels = 64LL * 1024 * 1024;
// The pixels an image scan (TIFF, PNG, JPEG) may have at its full size:
// its reader may have to decode it whole, at four bytes a pixel, before it
// is scaled to the size shown. An A2 page at 600 dpi has 139 million.
inline constexpr std::int64_t kMostImagePixels = 160LL * 1000 * 1000;
// The widest a page is drawn.
inline constexpr std::int32_t kMostPageWidth = 16384;
// The most pages a scan is believed to have.
inline constexpr std::int32_t kMostPages = 1000000;

// The parts of a page's width or height an area is given in.
inline constexpr std::uint32_t kWholePage = 65536;

// The pixel at part `part` of a width or height of `whole` pixels, and the
// part at pixel `pixel` of it.
inline constexpr int PixelAtPart(std::uint32_t part, int whole) {
  return static_cast<int>(static_cast<std::int64_t>(part) * whole / kWholePage);
}
inline constexpr std::uint32_t PartAtPixel(int pixel, int whole) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(pixel) * kWholePage / whole);
}
// The most bytes of text the page program sends for one area.
inline constexpr std::uint32_t kMostTextBytes = 1024 * 1024;

// The most of a book's first pages, and of its last, one request reads.
inline constexpr std::uint32_t kMostBookPages = 16;

// The most bytes the languages of a request to read text take.
inline constexpr std::size_t kMostLanguagesBytes = 16;

inline constexpr std::size_t kPageRequestSize = 64;
// The most page files one request names, and the most bytes it then takes.
inline constexpr std::size_t kMostPageFiles = 16;
inline constexpr std::size_t kMostPageRequestSize = kPageRequestSize + kMostPageFiles * 256;
inline constexpr std::size_t kPageReplySize = 32;

// How the rows of a drawn page hold their pixels: the layouts of Qt's
// QImage formats of the same names, in which any bytes are a valid page.
enum class TPixelFormat : std::uint32_t { Rgb888 = 1, Rgb32 = 2, Argb32 = 3, Grayscale8 = 4 };

// Why a page was not drawn, as the page program tells it.
enum class TPageFailure : std::uint32_t {
  None = 0,
  // Damaged, or not what its name says.
  NotReadable = 1,
  // A PDF that needs its password.
  Encrypted = 2,
  // Bigger than kMostImagePixels at its full size.
  TooLarge = 3,
  // A later page was asked for first.
  GivenUp = 4,
  // No kind the page program draws.
  NotAScan = 5,
  // The system refused the page program something it asked for.
  Refused = 6,
  // A page with no text of its own to read: an image, or a page whose
  // layer of text is empty.
  NoTextLayer = 7,
  // Page files of the scan's index are needed first; never sent as a
  // failure, but as the reply that names them.
  NeedsFiles = 8,
};

// An area of a page, in kWholePage parts of its width and height.
struct TPageArea {
  std::uint32_t left = 0;
  std::uint32_t top = 0;
  std::uint32_t right = 0;
  std::uint32_t bottom = 0;

  bool operator==(const TPageArea&) const = default;
};

// What every request says: of which scan, which page.
struct TRequestHead {
  std::uint32_t kind = 0;
  std::uint64_t serial = 0;
  std::uint64_t document = 0;
  std::int32_t page = 0;
  // The page files that come with the request.
  std::vector<std::string> files = {};

  bool operator==(const TRequestHead&) const = default;
};

// To draw the page `width` pixels wide.
struct TDrawRequest {
  TRequestHead head;
  std::int32_t width = 0;

  bool operator==(const TDrawRequest&) const = default;
};

// To read the text of `area` of the page, recognised in `languages`
// ("rus+eng") where the page's layer holds no word there; empty for the
// layer alone.
struct TTextRequest {
  TRequestHead head;
  TPageArea area;
  std::string languages;

  bool operator==(const TTextRequest&) const = default;
};

// To tell the page's facts (PageInfo.h).
struct TFactsRequest {
  TRequestHead head;

  bool operator==(const TFactsRequest&) const = default;
};

// To read the lines of the `first` pages of a book and its `last` ones,
// each from its layer of text or, where it has none, recognised in
// `languages` ("rus+eng"; none: the layers alone), and the scan's
// resolution and colour.
struct TBookRequest {
  TRequestHead head;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::string languages;

  bool operator==(const TBookRequest&) const = default;
};

using TPageRequest = std::variant<TDrawRequest, TTextRequest, TFactsRequest, TBookRequest>;

// What every reply says.
struct TReplyHead {
  std::uint64_t serial = 0;
  std::int32_t pages = 0;

  bool operator==(const TReplyHead&) const = default;
};

struct TDrawnReply {
  TReplyHead head;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
  TPixelFormat format = TPixelFormat::Rgb32;

  bool operator==(const TDrawnReply&) const = default;
};

// What read a text: the page's own layer, or OCR where the layer held no
// word in the area.
enum class TTextSource : std::uint32_t { Layer = 0, Recognised = 1 };

struct TTextReply {
  TReplyHead head;
  std::uint32_t bytes = 0;
  TTextSource source = TTextSource::Layer;

  bool operator==(const TTextReply&) const = default;
};

struct TFactsReply {
  TReplyHead head;
  std::uint32_t bytes = 0;

  bool operator==(const TFactsReply&) const = default;
};

// The lines of a book's pages read, in `bytes` of memory (BookReading.h).
struct TBookReply {
  TReplyHead head;
  std::uint32_t bytes = 0;

  bool operator==(const TBookReply&) const = default;
};

// The page files the page program needs, named in `bytes` of memory.
struct TFilesReply {
  TReplyHead head;
  std::uint32_t bytes = 0;

  bool operator==(const TFilesReply&) const = default;
};

struct TFailedReply {
  TReplyHead head;
  TPageFailure reason = TPageFailure::NotReadable;
  // The page's full size, for TooLarge; zero otherwise.
  std::uint32_t fullWidth = 0;
  std::uint32_t fullHeight = 0;

  bool operator==(const TFailedReply&) const = default;
};

using TPageReply =
    std::variant<TDrawnReply, TTextReply, TFactsReply, TBookReply, TFilesReply, TFailedReply>;

// The parts every request and every reply have.
const TRequestHead& HeadOf(const TPageRequest& request);
const TReplyHead& HeadOf(const TPageReply& reply);

// The bytes a pixel takes in `format`.
int BytesPerPixel(TPixelFormat format);

std::vector<std::uint8_t> EncodePageRequest(const TPageRequest& request);
std::vector<std::uint8_t> EncodePageReply(const TPageReply& reply);

// The names of page files in the memory of a TFilesReply, or nothing when
// one is not a PageFileName or lacks its line break.
std::optional<std::vector<std::string>> PageFileNames(std::string_view text);

// The request in `bytes`, or nothing when they are not a well-formed one:
// a wrong size or magic, a kind out of range, a negative page, a width out
// of range, an area to read that is empty or beyond the page, a book's
// pages out of range or asked from a page but the first, languages
// that are not names of lower-case letters and '_' joined by '+', page
// files that are too many or not PageFileName, or a byte where the request
// has no field.
std::optional<TPageRequest> DecodePageRequest(std::span<const std::uint8_t> bytes);

// The reply in `bytes`, or nothing when they are not a well-formed one. A
// drawn page must have a known format, a width and a height from 1 with no
// more than kMostPagePixels in all, and a stride that holds a row; text,
// facts, a book's lines and the names of page files at most kMostTextBytes, text read by a known
// reader; a failure a known reason and a full size for TooLarge alone; every reply a page count
// from 0 to kMostPages, and no byte where it has no field.
std::optional<TPageReply> DecodePageReply(std::span<const std::uint8_t> bytes);
