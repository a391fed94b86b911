#include "BookSources.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kFieldOrder = {TSource::TitlePage, TSource::CatalogueCard, TSource::Cover,
                                    TSource::Imprint};
constexpr std::array kPageCountOrder = {TSource::CatalogueCard, TSource::Imprint,
                                        TSource::TitlePage, TSource::Cover};

// The letters and digits of a reading, in small letters.
icu::UnicodeString Compared(const std::string& value) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(value);
  icu::UnicodeString kept;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_isalnum(c) != 0) {
      kept.append(c);
    }
  }
  return kept.foldCase();
}

}  // namespace

TChosenReading CrossCheck(const std::vector<TReading>& readings, bool pageCount, bool cardCase) {
  TChosenReading chosen;
  const auto& order = pageCount ? kPageCountOrder : kFieldOrder;
  const TReading* taken = nullptr;
  for (const TSource source : order) {
    const auto found = std::find_if(readings.begin(), readings.end(), [source](const TReading& r) {
      return r.source == source && !r.value.empty();
    });
    if (found != readings.end()) {
      taken = &*found;
      break;
    }
  }
  if (taken == nullptr) {
    return chosen;
  }
  chosen.reading = *taken;
  chosen.certainty = TCertainty::Single;
  const icu::UnicodeString value = Compared(taken->value);
  for (const TSource source : order) {
    for (const TReading& other : readings) {
      if (&other == taken || other.source != source || other.value.empty()) {
        continue;
      }
      if (Compared(other.value) != value) {
        if (chosen.disagreeing == TSource::None) {
          chosen.disagreeing = source;
        }
        continue;
      }
      if (chosen.certainty == TCertainty::Single) {
        chosen.certainty = TCertainty::Confirmed;
      }
      if (cardCase && taken->source == TSource::TitlePage && source == TSource::CatalogueCard) {
        chosen.reading.value = other.value;
      }
    }
  }
  if (chosen.disagreeing != TSource::None) {
    chosen.certainty = TCertainty::Disputed;
  }
  return chosen;
}
