#pragma once

#include <array>
#include <string_view>

#include "ShownText.h"

// The choices of the role and dpi boxes, in index order. The languages are
// in `Languages.h`.

inline constexpr std::array<std::string_view, 2> kRoleNames = {ShownText("Roles", "Author"),
                                                               ShownText("Roles", "Editor")};

// The empty first item means no resolution.
inline constexpr std::array<std::string_view, 9> kDpiTexts = {"",    "100", "150", "200", "300",
                                                              "400", "600", "800", "1200"};
