#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "BookDescription.h"

// The fixed words and tags a name is written with: the composer writes them
// and the name reader reads them back.

// After an edition's number: "2ed.", or "2e izd." for a Russian book.
constexpr std::string_view EditionMark(TBookLanguage language) {
  return language == blRussian ? "e izd." : "ed.";
}

// After the names, when there are more authors: " et al.", or " i dr." for
// a Russian book.
constexpr std::string_view OthersMark(TBookLanguage language) {
  return language == blRussian ? " i dr." : " et al.";
}

// After the names of editors: " (red.)" for a Russian or French book,
// otherwise " (eds.)" when a second name was typed and " (ed.)" when not.
constexpr std::string_view EditorsMark(TBookLanguage language, bool second) {
  if (language == blRussian || language == blFrench) {
    return " (red.)";
  }
  return second ? " (eds.)" : " (ed.)";
}

// The scan's flags and their tags, in the order the tags are written.
using TFlag = bool TBookDescription::*;
inline constexpr std::array<std::pair<std::string_view, TFlag>, 4> kFlagTags = {{
    {"(L)", &TBookDescription::Landscape},
    {"(T)", &TBookDescription::Ocr},
    {"(C)", &TBookDescription::Color},
    {"(K)", &TBookDescription::Kromsated},
}};
