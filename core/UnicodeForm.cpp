#include "UnicodeForm.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <bitset>
#include <stdexcept>

#include "Utf8.h"

namespace {

// ICU owns the instance and shares it, so callers must not delete it.
const icu::Normalizer2& Nfc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status) || nfc == nullptr) {
    throw std::runtime_error("Unicode normalisation is not available");
  }
  return *nfc;
}

// The characters below U+0800 that Form C keeps as they are wherever they
// stand: quick check Yes and combining class 0. A following character can
// only compose with one of them if it is not itself such a character.
constexpr char32_t kTwoByteEnd = 0x800;

const std::bitset<kTwoByteEnd>& KeptCharacters() {
  static const std::bitset<kTwoByteEnd> kept = [] {
    std::bitset<kTwoByteEnd> table;
    for (char32_t c = 0; c < kTwoByteEnd; ++c) {
      const auto code = static_cast<UChar32>(c);
      table[c] = u_getIntPropertyValue(code, UCHAR_NFC_QUICK_CHECK) == UNORM_YES &&
                 u_getCombiningClass(code) == 0;
    }
    return table;
  }();
  return kept;
}

// Whether `text` is made of such characters alone, and so in Form C
// without asking ICU: ASCII, Latin, Greek and Cyrillic letters as typed.
bool IsPlainlyNfc(std::string_view text) {
  const std::bitset<kTwoByteEnd>& kept = KeptCharacters();
  for (std::size_t pos = AsciiRunEnd(text, 0); pos < text.size(); pos = AsciiRunEnd(text, pos)) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    if (!c.valid || c.code >= kTwoByteEnd || !kept[c.code]) {
      return false;
    }
    pos += c.size;
  }
  return true;
}

// The length of the well-formed UTF-8 that starts at `pos`.
std::size_t WellFormedRun(std::string_view text, std::size_t pos) {
  const std::size_t start = pos;
  while (pos < text.size()) {
    const TUtf8Char c = DecodeUtf8Char(text, pos);
    if (!c.valid) {
      break;
    }
    pos += c.size;
  }
  return pos - start;
}

// The cast to 32 bits relies on ForEachRun, which hands over at most 1 << 30 bytes at a time.
icu::StringPiece Piece(std::string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

// Calls `run` for each stretch of well-formed UTF-8 and `invalid` for each
// byte between them, in order; stops when either returns false.
template <typename Run, typename Invalid>
bool ForEachRun(const icu::Normalizer2& nfc, std::string_view text, Run run, Invalid invalid) {
  // ICU measures a text in 32-bit lengths; longer runs go in pieces, each
  // cut before a character that nothing before it combines with.
  constexpr std::size_t kMaxPiece = std::size_t{1} << 30U;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t length = std::min(WellFormedRun(text, pos), kMaxPiece);
    // No well-formed character starts at this byte. It is handed over alone and the scan resumes
    // right after it, so a combining mark behind a broken byte does not join a letter before it.
    if (length == 0) {
      if (!invalid(text.substr(pos, 1))) {
        return false;
      }
      ++pos;
      continue;
    }
    std::size_t end = pos + length;
    if (length == kMaxPiece) {
      const auto startsCharacter = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U;
      };
      while (end > pos + 1 &&
             (!startsCharacter(end) ||
              nfc.hasBoundaryBefore(static_cast<UChar32>(DecodeUtf8Char(text, end).code)) == 0)) {
        --end;
      }
    }
    if (!run(text.substr(pos, end - pos))) {
      return false;
    }
    pos = end;
  }
  return true;
}

}  // namespace

bool IsNfc(std::string_view text) {
  if (IsPlainlyNfc(text)) {
    return true;
  }
  const icu::Normalizer2& nfc = Nfc();
  return ForEachRun(
      nfc, text,
      [&nfc](std::string_view run) {
        UErrorCode status = U_ZERO_ERROR;
        const bool normal = nfc.isNormalizedUTF8(Piece(run), status) != 0;
        return U_SUCCESS(status) && normal;
      },
      [](std::string_view) { return true; });
}

namespace {

// `text` in Form C, without first asking whether it already is.
std::string Normalize(std::string_view text) {
  const icu::Normalizer2& nfc = Nfc();
  std::string out;
  out.reserve(text.size());
  ForEachRun(
      nfc, text,
      [&nfc, &out](std::string_view run) {
        UErrorCode status = U_ZERO_ERROR;
        // The sink appends to `out`, so runs and invalid bytes end up in their original order.
        icu::StringByteSink<std::string> sink(&out);
        nfc.normalizeUTF8(0, Piece(run), sink, nullptr, status);
        if (U_FAILURE(status)) {
          throw std::runtime_error(u_errorName(status));
        }
        return true;
      },
      [&out](std::string_view byte) {
        out.append(byte);
        return true;
      });
  return out;
}

}  // namespace

std::string ToNfc(std::string_view text) {
  return IsNfc(text) ? std::string(text) : Normalize(text);
}

namespace {

// `Texts` is deduced as const or not, so one visitor serves both the test and the conversion. A
// text left out here would be skipped by both.
template <typename Texts, typename Action>
void ForEachText(Texts& d, Action action) {
  for (auto& author : d.Authors) {
    action(author);
  }
  for (auto& transcription : d.Transcriptions) {
    action(transcription);
  }
  for (auto& line : d.TitleLines) {
    action(line);
  }
  action(d.Dpi);
  action(d.Publisher);
  action(d.TopicCode);
}

}  // namespace

TBookDescription ToNfc(const TBookDescription& description) {
  TBookDescription normal = description;
  ForEachText(normal, [](std::string& text) {
    // Normalize is called directly, because ToNfc would repeat the test just made.
    if (!IsNfc(text)) {
      text = Normalize(text);
    }
  });
  return normal;
}

bool IsNfc(const TBookDescription& description) {
  bool normal = true;
  // Once one text fails, the && skips the ICU work for the remaining ones, though the visit itself
  // runs to the end.
  ForEachText(description, [&normal](const std::string& text) { normal = normal && IsNfc(text); });
  return normal;
}
