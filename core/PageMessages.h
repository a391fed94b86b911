#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The messages between the window and its page program, which draws the
// pages of scans in a process of its own. They travel over a pair of
// SOCK_SEQPACKET sockets, one message to a packet, in this machine's byte
// order (both ends run on the same machine, from the same build).
//
// A request, 64 bytes, from the window; the scan comes with it as an open,
// read-only file descriptor (SCM_RIGHTS), never as a path:
//
//   offset size  field
//   0      4     magic     'Q' 'P' 'R' '1' to draw a page, 'Q' 'P' 'T' '1'
//                          to read the text of an area of it, 'Q' 'P' 'I'
//                          '1' to tell what PageInfo.h tells of it
//   4      4     kind      the scan's kind, TScanKind as a number (1 to 5)
//   8      8     serial    numbers the request; the reply repeats it
//   16     8     document  the window's number for the open scan: a request
//                          with the number of the last one is the same file
//   24     4     page      from 0
//   28     4     width     pixels, 1 to kMostPageWidth
//   32     16    area      to read text: left, top, right and bottom, each
//                          4 bytes, in kWholePage parts of the page's width
//                          and height from its top left corner, left before
//                          right and top above bottom; zeros to draw
//   48     16    languages to read text: the languages to recognise it in
//                          where the page has no layer of text, as OCR
//                          names them, joined by '+' ("rus+eng"), padded
//                          with zeros; all zeros for the layer alone
//
// A reply, 48 bytes, from the page program, one to each request, in the
// order asked; a drawn page comes with a sealed memfd (F_SEAL_SHRINK,
// F_SEAL_GROW, F_SEAL_WRITE) holding its rows, `stride` bytes apart, and
// text read comes in one holding its UTF-8 bytes (none when there are no
// bytes), and so do a page's facts:
//
//   0      4     magic     'Q' 'P' 'A' '1'
//   4      4     outcome   TPageOutcome
//   8      8     serial    the request's
//   16     4     pages     how many pages the scan has; 0 while unknown
//   20     4     width     the page's pixels across (Drawn)
//   24     4     height    and down (Drawn)
//   28     4     stride    bytes from one row to the next (Drawn)
//   32     4     format    TPixelFormat (Drawn)
//   36     4     reason    TPageFailure (Failed)
//   40     4     detail1   the page's full width, for TooLarge; the text's
//                          bytes, for Text and Info
//   44     4     detail2   and its full height, for TooLarge; 1 for Text
//                          recognised by OCR, 0 for a layer's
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

// The most bytes the languages of a request to read text take.
inline constexpr std::size_t kMostLanguagesBytes = 16;

inline constexpr std::size_t kPageRequestSize = 64;
inline constexpr std::size_t kPageReplySize = 48;

// What was done: a page drawn, the text of an area read (and maybe none
// there), a page's facts told, or none of them.
enum class TPageOutcome : std::uint32_t { Drawn = 1, Failed = 2, Text = 3, Info = 4 };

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
  // Bigger than kMostImagePixels at its full size (detail1 × detail2).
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
};

// An area of a page, in kWholePage parts of its width and height.
struct TPageArea {
  std::uint32_t left = 0;
  std::uint32_t top = 0;
  std::uint32_t right = 0;
  std::uint32_t bottom = 0;

  bool operator==(const TPageArea&) const = default;
};

struct TPageRequest {
  std::uint32_t kind = 0;
  std::uint64_t serial = 0;
  std::uint64_t document = 0;
  std::int32_t page = 0;
  std::int32_t width = 0;
  // Set to read the text of the area instead of drawing the page.
  std::optional<TPageArea> area;
  // What OCR recognises the area's text in when the page has no layer of
  // text: "rus+eng"; empty for none.
  std::string languages;
  // Set to tell the page's facts (PageInfo.h) instead of drawing it.
  bool info = false;
};

struct TPageReply {
  TPageOutcome outcome = TPageOutcome::Failed;
  std::uint64_t serial = 0;
  std::int32_t pages = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t stride = 0;
  TPixelFormat format = TPixelFormat::Rgb32;
  TPageFailure reason = TPageFailure::None;
  std::uint32_t detail1 = 0;
  std::uint32_t detail2 = 0;
};

// The bytes a pixel takes in `format`.
int BytesPerPixel(TPixelFormat format);

std::vector<std::uint8_t> EncodePageRequest(const TPageRequest& request);
std::vector<std::uint8_t> EncodePageReply(const TPageReply& reply);

// The request in `bytes`, or nothing when they are not a well-formed one:
// a wrong size or magic, a kind out of range, a negative page, a width out
// of range, an area to read that is empty or beyond the page, languages
// that are not names of lower-case letters and '_' joined by '+', or
// languages to draw a page.
std::optional<TPageRequest> DecodePageRequest(std::span<const std::uint8_t> bytes);

// The reply in `bytes`, or nothing when they are not a well-formed one. A
// drawn page must have a known format, a width and a height from 1 with no
// more than kMostPagePixels in all, and a stride that holds a row; text at
// most kMostTextBytes; a failure a known reason; every reply a page count
// from 0 to kMostPages.
std::optional<TPageReply> DecodePageReply(std::span<const std::uint8_t> bytes);
