// Composes a whole book description read from the fuzzer's bytes and checks
// what must hold for every name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ComposeName.h"
#include "FuzzInput.h"
#include "LiteralCompose.h"
#include "TextRoutines.h"
#include "Title.h"
#include "Transliterate.h"
#include "UnicodeForm.h"
#include "Utf8.h"

namespace {

// The order of the Take calls decides which input bytes feed which field, so changing it gives
// saved inputs another meaning.
TBookDescription ReadDescription(TFuzzInput& input) {
  TBookDescription d;
  d.Language = static_cast<TBookLanguage>(input.TakeByte() % 8);
  // One byte carries six switches: 5 is binary 101 and so sets crEditor and Landscape.
  const unsigned flags = input.TakeByte();
  d.Role = (flags & 1U) != 0 ? crEditor : crAuthor;
  d.AndOthers = (flags & 2U) != 0;
  d.Landscape = (flags & 4U) != 0;
  d.Ocr = (flags & 8U) != 0;
  d.Color = (flags & 16U) != 0;
  d.Kromsated = (flags & 32U) != 0;
  // The numbers are not clamped here, so the composer also meets values outside a spin box's
  // range.
  d.Year = input.TakeInt();
  d.Pages = input.TakeInt();
  d.Edition = input.TakeInt();
  for (std::string& author : d.Authors) {
    author = input.TakeText();
  }
  for (std::string& transcription : d.Transcriptions) {
    transcription = input.TakeText();
  }
  d.TitleLines.clear();
  const std::string title = input.TakeText();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = title.find('\n', start);
    // When no break is left, substr cuts the oversized count down to the rest of the text. Unlike
    // SplitTitleLines, this loop gives "" one empty line and "a\n" a second, empty one.
    d.TitleLines.push_back(title.substr(start, end - start));
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  d.Dpi = input.TakeText();
  d.Publisher = input.TakeText();
  d.TopicCode = input.TakeText();
  return d;
}

bool HoldsRussianOrColon(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    pos += c.size;
    // U+0410 to U+044F is one unbroken range, but Ё (U+0401) and ё (U+0451) lie outside it and
    // need tests of their own.
    const bool russian = (c.code >= U'А' && c.code <= U'я') || c.code == U'Ё' || c.code == U'ё';
    if (c.valid && (russian || c.code == U':')) {
      return true;
    }
  }
  return false;
}

bool HoldsNul(const TBookDescription& d) {
  // find searches the string's full length, so it sees a NUL in the middle, where a C string would
  // end.
  const auto nul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
  for (std::size_t i = 0; i < 4; ++i) {
    if (nul(d.Authors[i]) || nul(d.Transcriptions[i])) {
      return true;
    }
  }
  for (const std::string& line : d.TitleLines) {
    if (nul(line)) {
      return true;
    }
  }
  return nul(d.Dpi) || nul(d.Publisher) || nul(d.TopicCode);
}

std::string CollapseBlanks(std::string text) {
  std::size_t pos;
  // Each pass removes one blank and searches again from the front, so three blanks in a row take
  // two passes to become one.
  while ((pos = text.find("  ")) != std::string::npos) {
    text.erase(pos, 1);
  }
  return text;
}

// An empty `part` is found in every text, so the title and publisher checks below hold trivially
// when those fields come out empty.
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const TBookDescription typed = ReadDescription(input);
  const std::string name = ComposeName(typed);
  // The composer reads every text in Normalization Form C; the properties
  // below hold of the texts in that form.
  const TBookDescription d = ToNfc(typed);

  Require(IsNfc(d), "the normalised texts are in Form C");
  Require(ComposeName(d) == name, "the texts in Form C give the same name");
  Require(ComposeName(typed) == name, "composing twice gives the same name");
  // The casts matter where char is signed: a byte of 0x80 or more would be negative and fail the
  // comparison.
  Require(name.empty() || (static_cast<unsigned char>(name.front()) > 0x20 &&
                           static_cast<unsigned char>(name.back()) > 0x20),
          "no blank or control character at either end");
  if (!HoldsNul(d)) {
    Require(name == LiteralCompose(d), "equals the step-by-step composition");
  }
  // The resolution and the topic code enter the name as typed, so double blanks inside them may
  // show up there. The next check excepts the same two fields for the same reason.
  if (!Contains(d.Dpi, "  ") && !Contains(d.TopicCode, "  ")) {
    Require(!Contains(name, "  "), "no two blanks in a row");
  }
  if (!HoldsRussianOrColon(d.Dpi) && !HoldsRussianOrColon(d.TopicCode)) {
    Require(!HoldsRussianOrColon(name), "no Russian letter and no colon left");
  }
  if (!d.TopicCode.empty()) {
    const std::string topic = "_" + d.TopicCode + "_";
    // The size is compared first, because the subtraction would wrap for a name shorter than the
    // topic.
    Require(name.size() >= topic.size() &&
                name.compare(name.size() - topic.size(), topic.size(), topic) == 0,
            "the name ends with the topic code as typed");
  }
  if (!d.Dpi.empty()) {
    Require(Contains(name, "(" + d.Dpi + "dpi)"), "the resolution tag is kept");
  }
  // The expected text repeats the steps on the title alone: join the lines, collapse blanks,
  // transliterate, trim. Trimming comes last because blanks at the title's ends need not survive
  // in the name.
  Require(Contains(name, TrimText(Transliterate(CollapseBlanks(ComposeTitle(d.TitleLines))))),
          "the title is kept");
  Require(Contains(name, TrimText(Transliterate(CollapseBlanks(TrimText(d.Publisher))))),
          "the publisher is kept");
  return 0;
}
