// Draws the first page of fuzzed bytes as a scan of each kind (the first
// byte picks the kind), read through a file descriptor as the page program
// reads scans, draws its lower right quarter as it is drawn for OCR, tells
// its facts, and reads the text of the whole page and of its upper half; checks that a
// page comes out at the width asked for or a failure says why, that a
// PDF's own resolution is within bounds and its colours told with it
// alone, that the quarter comes out within a page's bound at a resolution or a failure
// says why, that the page's facts (its metadata and its lines) are what
// the window reads or a failure says why, that text read is within what a reply carries (the half's
// no more than the whole's) or a failure says why, that the page files a
// DjVu's index asks for, given, draw its page or say why, that a book's
// pages read from their layers are what the window reads or a failure says
// why, and that the bytes are never written.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "BookReading.h"
#include "FuzzInput.h"
#include "PageServer.h"
#include "ReadOnlyScan.h"
#include "ScanDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  constexpr TScanKind kKinds[] = {TScanKind::DjVu, TScanKind::Pdf, TScanKind::Tiff, TScanKind::Jpeg,
                                  TScanKind::Png};
  const std::size_t kind = input.TakeByte() % std::size(kKinds);
  const std::string bytes(input.Rest());
  TUniqueFd file(memfd_create("scan", MFD_CLOEXEC));
  Require(file.Valid() &&
              write(file.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
          "the scan can be made for the test");
  constexpr int kWidth = 120;
  const TDrawnPage page = TScanDocument(TUniqueFd(dup(file.Get())), kKinds[kind]).Draw(0, kWidth);
  Require(page.image.isNull() ? page.failure != TPageFailure::None : page.image.width() == kWidth,
          "a page at the width asked for, or a reason why there is none");
  TScanDocument document(TUniqueFd(dup(file.Get())), kKinds[kind]);
  constexpr int kDpi = 20;
  const TDrawnPage look = document.LookAt(0, {0, 0, kWholePage / 8, kWholePage / 8}, kDpi);
  Require(kKinds[kind] != TScanKind::Pdf || (look.ownDpi >= 0 && look.ownDpi <= kMostScanDpi &&
                                             (look.ownDpi > 0 || (!look.bitonal && !look.grey))),
          "a PDF's own resolution within bounds, its colours told with it alone");
  const TDrawnPage quarter =
      document.DrawArea(0, {kWholePage / 2, kWholePage / 2, kWholePage, kWholePage}, kDpi);
  Require(quarter.image.isNull()
              ? quarter.failure != TPageFailure::None
              : quarter.dpi > 0 &&
                    static_cast<std::int64_t>(quarter.image.width()) * quarter.image.height() <=
                        kMostPagePixels,
          "a part of the page within bounds at a resolution, or a reason why there is none");
  const TPageFacts facts = document.ReadFacts(0);
  Require(facts.failure != TPageFailure::None || ReadPageInfo(WritePageInfo(facts.info)),
          "a page's facts as the window reads them, or a reason why there are none");
  const TPageText whole = document.ReadText(0, {0, 0, kWholePage, kWholePage});
  const TPageText half = document.ReadText(0, {0, 0, kWholePage, kWholePage / 2});
  for (const TPageText* text : {&whole, &half}) {
    Require(text->failure != TPageFailure::None || text->text.size() <= kMostTextBytes,
            "text within what a reply carries, or a reason why there is none");
    Require(text->failure == TPageFailure::None || text->text.empty(), "no text with a failure");
  }
  Require(whole.failure != half.failure || half.text.size() <= whole.text.size(),
          "the text of half the page is no more than the whole page's");
  // The page files it asks for, as an indirect DjVu's index would, are
  // each given the same bytes, once: the page is then drawn or a failure
  // says why, and what it asks for next is all it may ask for.
  TScanDocument index(TUniqueFd(dup(file.Get())), kKinds[kind]);
  TDrawnPage paged = index.Draw(0, kWidth);
  for (int round = 0; paged.failure == TPageFailure::NeedsFiles && round < 4; ++round) {
    const std::vector<std::string> needed = index.NeededFiles();
    Require(!needed.empty() && kKinds[kind] == TScanKind::DjVu,
            "a DjVu alone needs page files, and names them");
    TPageFiles files;
    for (const std::string& name : needed) {
      Require(PageFileName(name), "a page file needed is named as the window opens it");
      files.emplace_back(name, TUniqueFd(dup(file.Get())));
    }
    index.TakePageFiles(std::move(files));
    paged = index.Draw(0, kWidth);
  }
  Require(
      paged.image.isNull() ? paged.failure != TPageFailure::None : paged.image.width() == kWidth,
      "a page drawn from page files at the width asked for, or a reason why there is none");
  // The book's pages from their layers of text, as the page program
  // answers a request for them: its reply, or a failure.
  TPageAnswerer answerer("");
  const TBookRequest book{{static_cast<std::uint32_t>(kKinds[kind]), 1, 1, 0}, 2, 1, {}};
  const TPageAnswer answer =
      answerer.Answer(book, TUniqueFd(dup(file.Get())), {}, [] { return true; });
  if (const auto* lines = std::get_if<TBookReply>(&answer.reply)) {
    std::string text(lines->bytes, '\0');
    Require(lines->bytes <= kMostTextBytes &&
                pread(answer.memory.Get(), text.data(), text.size(), 0) ==
                    static_cast<ssize_t>(text.size()) &&
                ReadBookPages(text),
            "a book's pages as the window reads them");
  } else {
    Require(std::holds_alternative<TFailedReply>(answer.reply) ||
                std::holds_alternative<TFilesReply>(answer.reply),
            "a book's pages, or a reason why there are none");
  }
  std::string after(bytes.size(), '\0');
  Require(pread(file.Get(), after.data(), after.size(), 0) == static_cast<ssize_t>(after.size()) &&
              after == bytes,
          "the scan is never written");
  return 0;
}
