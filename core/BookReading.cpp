/*
 * Writes what was read of a book as lines of text, reads such text back, and turns its pages into
 * the lines a proposal is made from. The two directions treat trouble differently: the writer
 * leaves out what is empty or does not fit and goes on or stops, while the reader gives up the
 * whole text at the first line that is malformed or out of place. Both use the same tables of
 * words.
 */
#include "BookReading.h"

#include <array>

#include "PageInfo.h"

namespace {

// The place of a word is the value of its enumerator, cast in both directions, so this table and
// the next must keep the order of TScanColour and TPageReader: "ocr" stands where Recognised does.
constexpr std::array<std::string_view, 3> kColours = {"bitonal", "grey", "colour"};
constexpr std::array<std::string_view, 3> kReaders = {"layer", "ocr", "failed"};

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names,
                                   std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) {
      return i;
    }
  }
  return std::nullopt;
}

// The number in `text`, written as std::to_string writes it, up to `most`.
std::optional<int> ReadCount(std::string_view text, std::uint32_t most) {
  std::uint32_t number = 0;
  // The limit is tested while the number is still unsigned, so that one too large for an int is
  // refused before the cast.
  if (!ReadNumbers(text, std::span(&number, 1)) || number > most) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

// `line` cut at its first tab into what comes before and after.
std::optional<std::pair<std::string_view, std::string_view>> CutAtTab(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    return std::nullopt;
  }
  return std::pair{line.substr(0, tab), line.substr(tab + 1)};
}

std::optional<TBookLine> ReadLine(std::string_view value) {
  const auto cut = CutAtTab(value);
  std::array<std::uint32_t, 5> numbers{};
  if (!cut || !ReadNumbers(cut->first, numbers) || !IsCleanFact(cut->second)) {
    return std::nullopt;
  }
  TBookLine line{
      {numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4], std::string(cut->second)};
  // LinesOf subtracts left from right and top from bottom in unsigned numbers; an upside-down box
  // let through here would wrap round to a huge size.
  if (!BoxOnPage(line.box) || line.height > kWholePage) {
    return std::nullopt;
  }
  return line;
}

}  // namespace

std::string WriteBookPages(const TBookPages& book) {
  std::string text = "scan\t" + std::to_string(book.dpi) + '\t' +
                     std::string(kColours[static_cast<std::size_t>(book.colour)]) + '\n';
  for (const TBookPage& page : book.pages) {
    const std::string head = "page\t" + std::to_string(page.number) + '\t' +
                             std::string(kReaders[static_cast<std::size_t>(page.reader)]) + '\n';
    // Stops altogether instead of passing over the page: without its head, its lines would be read
    // as belonging to the page before.
    if (text.size() + head.size() > kMostTextBytes) {
      break;
    }
    text += head;
    for (const TBookLine& line : page.lines) {
      const std::string words = CleanedFact(line.text, kMostTextBytes);
      const std::string written =
          "line\t" + std::to_string(line.box.left) + ' ' + std::to_string(line.box.top) + ' ' +
          std::to_string(line.box.right) + ' ' + std::to_string(line.box.bottom) + ' ' +
          std::to_string(line.height) + '\t' + words + '\n';
      // A line that does not fit is passed over alone, so a shorter one after it may still go in.
      if (!words.empty() && text.size() + written.size() <= kMostTextBytes) {
        text += written;
      }
    }
  }
  return text;
}

std::optional<TBookPages> ReadBookPages(std::string_view text) {
  if (!ValidUtf8(text)) {
    return std::nullopt;
  }
  TBookPages book;
  bool scanRead = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Even the last line must end in a line break, so a text cut off in the middle of a line is
    // refused.
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    const auto cut = CutAtTab(text.substr(0, end));
    // Only the start of the view moves; the pieces in `cut` still point into the same text.
    text.remove_prefix(end + 1);
    if (!cut) {
      return std::nullopt;
    }
    const auto& [kind, value] = *cut;
    // The conditions keep the order: a second scan, a page before the scan, or a line before any
    // page or under a failed one falls through to the last branch and is refused.
    if (kind == "scan" && !scanRead) {
      const auto fields = CutAtTab(value);
      const std::optional<int> dpi = fields ? ReadCount(fields->first, kMostScanDpi) : std::nullopt;
      const std::optional<std::size_t> colour =
          fields ? IndexOf(kColours, fields->second) : std::nullopt;
      if (!dpi || !colour) {
        return std::nullopt;
      }
      book.dpi = *dpi;
      book.colour = static_cast<TScanColour>(*colour);
      scanRead = true;
    } else if (kind == "page" && scanRead) {
      const auto fields = CutAtTab(value);
      const std::optional<int> number =
          fields ? ReadCount(fields->first, kMostPages) : std::nullopt;
      const std::optional<std::size_t> reader =
          fields ? IndexOf(kReaders, fields->second) : std::nullopt;
      // Numbers must rise but may leave gaps: 0, 1, 8 is taken, 0, 1, 1 is not.
      if (!number || !reader || (!book.pages.empty() && *number <= book.pages.back().number)) {
        return std::nullopt;
      }
      book.pages.push_back({*number, static_cast<TPageReader>(*reader), {}});
    } else if (kind == "line" && !book.pages.empty() &&
               book.pages.back().reader != TPageReader::Failed) {
      std::optional<TBookLine> line = ReadLine(value);
      if (!line) {
        return std::nullopt;
      }
      book.pages.back().lines.push_back(std::move(*line));
    } else {
      return std::nullopt;
    }
  }
  // An empty text never enters the loop and is refused here.
  if (!scanRead) {
    return std::nullopt;
  }
  return book;
}

// Edges become a corner and a size, as fractions of the page: a left edge at a quarter of
// kWholePage and a right one at three quarters give 0.25 and a width of 0.5.
TPageLines LinesOf(const TBookPage& page) {
  TPageLines lines;
  const auto part = [](std::uint32_t at) { return static_cast<double>(at) / kWholePage; };
  for (const TBookLine& line : page.lines) {
    lines.lines.push_back(
        {line.text,
         {part(line.box.left), part(line.box.top), part(line.box.right - line.box.left),
          part(line.box.bottom - line.box.top)},
         part(line.height)});
  }
  return lines;
}
