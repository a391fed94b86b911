#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "PageMessages.h"
#include "UniqueFd.h"

// Puts the pixels of `image` into a sealed memfd for the window to map:
// grows nothing, shrinks nothing and is written no more once sealed, so that
// what the window reads cannot change or vanish under it. Fills in the
// page's size, stride and format in `reply`. An invalid descriptor when the
// memory cannot be had.
TUniqueFd SharePage(const QImage& image, TDrawnReply& reply);

// Puts `text` into a sealed memfd in the same way, and its size into
// `textBytes`: no descriptor for no text, and nothing at all when the
// memory cannot be had.
std::optional<TUniqueFd> ShareText(const std::string& text, std::uint32_t& textBytes);
