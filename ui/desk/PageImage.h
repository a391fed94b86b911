#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "PageMessages.h"

// The page that a reply says was drawn, read from the memory that came
// with it, `memory`. A null image when the memory is not what the reply
// says: not sealed against shrinking and writing, smaller than the page's
// rows, or not memory at all. Whatever the page program sent, reading it
// cannot crash the window. Leaves `memory` open.
QImage PageImageOf(const TDrawnReply& reply, int memory);

// The `bytes` of text that a reply says were read, or of the facts it
// tells, from the memory that came with it (none for no text), in the same
// way; nothing when the memory is not what the reply says.
std::optional<std::string> PageTextOf(std::uint32_t bytes, int memory);
