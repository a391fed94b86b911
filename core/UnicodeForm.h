#pragma once

#include <string>
#include <string_view>

#include "BookDescription.h"

// Unicode Normalization Form C, so that text typed with precomposed letters
// and text pasted with combining marks (Й as И and U+0306) read alike. Bytes
// that are not well-formed UTF-8 are kept as they are, and the text between
// them is normalised on its own.
std::string ToNfc(std::string_view text);

// True when `text` is already in Form C, so that `ToNfc` would return it
// unchanged.
bool IsNfc(std::string_view text);

// Every text of the description in Form C.
TBookDescription ToNfc(const TBookDescription& description);
bool IsNfc(const TBookDescription& description);
