#pragma once

#include <array>
#include <string_view>

// The choices and ranges the window's boxes offer, apart from any toolkit,
// for whatever fills a book description without the window.

// The language box's items, in index order, and the tag of each as the
// name's language tag writes it ("en" has none there).
constexpr std::array<std::string_view, 8> kLanguageNames = {
    "English", "Russian", "German", "French", "Latin", "Spanish", "Polish", "Ukrainian"};
constexpr std::array<std::string_view, 8> kLanguageTags = {"en", "ru", "de", "fr",
                                                           "la", "es", "pl", "ua"};

// The role box's items, in index order.
constexpr std::array<std::string_view, 2> kRoleNames = {"Author", "Editor"};

// The dpi box's items, the empty first one included.
constexpr std::array<std::string_view, 9> kDpiTexts = {"",    "100", "150", "200", "300",
                                                       "400", "600", "800", "1200"};

// The bounds of a spin box.
struct TSpinRange {
  int minValue;
  int maxValue;
};
constexpr TSpinRange kYearRange{0, 2050};
constexpr TSpinRange kPagesRange{0, 9999};
constexpr TSpinRange kEditionRange{1, 99};
