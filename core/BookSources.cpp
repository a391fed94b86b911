#include "BookSources.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array kFieldOrder = {TSource::TitlePage, TSource::CatalogueCard, TSource::Cover,
                                    TSource::Imprint};
constexpr std::array kPageCountOrder = {TSource::CatalogueCard, TSource::Imprint,
                                        TSource::TitlePage, TSource::Cover};
// A reading is another misread where the letters to change are at most a
// fifth of the longer.
constexpr std::size_t kMisreadShare = 5;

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

// How many letters of one text must be put in, left out or changed to
// make it the other.
std::size_t EditDistance(const icu::UnicodeString& a, const icu::UnicodeString& b) {
  std::vector<std::size_t> row(static_cast<std::size_t>(b.length()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j) {
    row[j] = j;
  }
  for (int32_t i = 0; i < a.length(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = static_cast<std::size_t>(i) + 1;
    for (int32_t j = 0; j < b.length(); ++j) {
      const std::size_t at = static_cast<std::size_t>(j) + 1;
      const std::size_t changed = diagonal + (a[i] == b[j] ? 0 : 1);
      diagonal = row[at];
      row[at] = std::min({changed, row[at] + 1, row[at - 1] + 1});
    }
  }
  return row.back();
}

// Whether `read` is `agreed` misread: a few letters otherwise, not a
// shorter or longer form of it (a title without its volume, a name list
// without a name).
bool Misread(const icu::UnicodeString& read, const icu::UnicodeString& agreed) {
  if (read.startsWith(agreed) || agreed.startsWith(read)) {
    return false;
  }
  const auto longer = static_cast<std::size_t>(std::max(read.length(), agreed.length()));
  return EditDistance(read, agreed) * kMisreadShare <= longer;
}

// The reading two other sources agree on where `taken` agrees with none
// and is theirs misread; the first of them in `order`, or with `cardCase`
// unset the first that is no catalogue card, since the case is a page's.
const TReading* AgreedOtherwise(const std::vector<TReading>& readings, const TReading& taken,
                                const std::array<TSource, 4>& order, bool cardCase) {
  const icu::UnicodeString value = Compared(taken.value);
  const auto rank = [&order](TSource source) {
    return std::find(order.begin(), order.end(), source) - order.begin();
  };
  const auto others = [&taken](const TReading& other) {
    return &other != &taken && !other.value.empty();
  };
  if (std::any_of(readings.begin(), readings.end(), [&](const TReading& other) {
        return others(other) && Compared(other.value) == value;
      })) {
    return nullptr;
  }
  for (const TReading& one : readings) {
    if (!others(one)) {
      continue;
    }
    const icu::UnicodeString agreed = Compared(one.value);
    std::vector<const TReading*> group;
    for (const TReading& other : readings) {
      if (others(other) && Compared(other.value) == agreed) {
        group.push_back(&other);
      }
    }
    const bool sources = std::any_of(group.begin(), group.end(), [&](const TReading* other) {
      return other->source != one.source;
    });
    if (!sources || !Misread(value, agreed)) {
      continue;
    }
    std::sort(group.begin(), group.end(), [&](const TReading* a, const TReading* b) {
      const bool aCard = !cardCase && a->source == TSource::CatalogueCard;
      const bool bCard = !cardCase && b->source == TSource::CatalogueCard;
      return std::pair(aCard, rank(a->source)) < std::pair(bCard, rank(b->source));
    });
    return group.front();
  }
  return nullptr;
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
  if (const TReading* agreed = AgreedOtherwise(readings, *taken, order, cardCase)) {
    taken = agreed;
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
