#include "LetterCase.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

enum class TLetterCase { First, Lower, Upper };

icu::UnicodeString Unicode(std::u16string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

std::u16string Utf16(const icu::UnicodeString& text) {
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

// Where each sentence of `text` begins, the text's end last.
std::unique_ptr<icu::BreakIterator> Sentences(const icu::UnicodeString& text,
                                              const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> bounds(
      icu::BreakIterator::createSentenceInstance(locale, status));
  if (U_FAILURE(status)) {
    throw std::runtime_error(u_errorName(status));
  }
  // A line break inside a title is no end of a sentence; a blank in its
  // place keeps every position where it is.
  icu::UnicodeString looked(text);
  looked.findAndReplace(u"\n", u" ").findAndReplace(u"\r", u" ");
  bounds->setText(looked);
  return bounds;
}

icu::UnicodeString Capital(const icu::UnicodeString& piece, int32_t at, int32_t size,
                           const icu::Locale& locale) {
  icu::UnicodeString capital(piece, at, size);
  return capital.toTitle(nullptr, locale,
                         U_TITLECASE_NO_LOWERCASE | U_TITLECASE_NO_BREAK_ADJUSTMENT);
}

bool InWord(UChar32 c) {
  return u_isalpha(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

// Lowered, with a capital at the start of each run of letters: "J.K." and
// "O'Brien" keep theirs.
icu::UnicodeString EachWordCapitalised(const icu::UnicodeString& text, const icu::Locale& locale) {
  icu::UnicodeString lowered(text);
  lowered.toLower(locale);
  icu::UnicodeString result;
  bool inWord = false;
  for (int32_t at = 0; at < lowered.length(); at = lowered.moveIndex32(at, 1)) {
    const UChar32 c = lowered.char32At(at);
    const int32_t size = U16_LENGTH(c);
    if (!inWord && u_hasBinaryProperty(c, UCHAR_CASED)) {
      result += Capital(lowered, at, size, locale);
    } else {
      result.append(lowered, at, size);
    }
    inWord = InWord(c);
  }
  return result;
}

// Each sentence lowered, and its first letter or digit made a capital when
// it is a letter that has one: "«теория»" gives "«Теория»", and "2nd
// edition" stays as it is.
icu::UnicodeString SentencesCapitalised(const icu::UnicodeString& text, const icu::Locale& locale) {
  const std::unique_ptr<icu::BreakIterator> bounds = Sentences(text, locale);
  icu::UnicodeString result;
  for (int32_t start = bounds->first(), end = bounds->next(); end != icu::BreakIterator::DONE;
       start = end, end = bounds->next()) {
    icu::UnicodeString piece(text, start, end - start);
    piece.toLower(locale);
    for (int32_t at = 0; at < piece.length(); at = piece.moveIndex32(at, 1)) {
      const UChar32 c = piece.char32At(at);
      if (!u_isalnum(c)) {
        continue;
      }
      if (u_hasBinaryProperty(c, UCHAR_CASED)) {
        const int32_t size = U16_LENGTH(c);
        piece.replace(at, size, Capital(piece, at, size, locale));
      }
      break;
    }
    result += piece;
  }
  return result;
}

icu::UnicodeString InCase(const icu::UnicodeString& text, TLetterCase to, const icu::Locale& locale,
                          bool eachWord) {
  icu::UnicodeString changed(text);
  switch (to) {
    case TLetterCase::First:
      return eachWord ? EachWordCapitalised(text, locale) : SentencesCapitalised(text, locale);
    case TLetterCase::Lower:
      return changed.toLower(locale);
    case TLetterCase::Upper:
      return changed.toUpper(locale);
  }
  return changed;
}

}  // namespace

std::u16string NextLetterCase(std::u16string_view text, std::string_view locale, bool eachWord) {
  const icu::UnicodeString original = Unicode(text);
  const icu::Locale where(std::string(locale).c_str());
  constexpr std::array kCycle = {TLetterCase::First, TLetterCase::Lower, TLetterCase::Upper};
  std::array<icu::UnicodeString, kCycle.size()> cased;
  // The case the text is in; mixed case counts as the one before the first.
  std::size_t current = kCycle.size() - 1;
  bool inCase = false;
  for (std::size_t i = 0; i < kCycle.size(); ++i) {
    cased[i] = InCase(original, kCycle[i], where, eachWord);
    if (!inCase && cased[i] == original) {
      current = i;
      inCase = true;
    }
  }
  for (std::size_t step = 1; step <= kCycle.size(); ++step) {
    const icu::UnicodeString& next = cased[(current + step) % kCycle.size()];
    if (next != original) {
      return Utf16(next);
    }
  }
  return std::u16string(text);
}
