#pragma once

#include <string>

#include "BookDescription.h"

// The standardised file name of the book: the body (author list with its
// marks, transcription block, title, publication block), transliterated,
// followed directly by the tag run, the whole trimmed. Every text is first
// brought to Unicode Normalization Form C.
std::string ComposeName(const TBookDescription& description);
