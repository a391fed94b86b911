#pragma once

#include <string>

#include "core/BookDescription.h"

// The standardised file name of the book: the body (author list with its
// marks, transcription block, title, publication block), transliterated,
// followed directly by the tag run, the whole trimmed.
std::string ComposeName(const TBookDescription& description);
