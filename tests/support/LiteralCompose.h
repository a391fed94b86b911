#pragma once

#include <string>

#include "BookDescription.h"

// The name of the book composed the long way, step by step as the rules read:
// each clean-up repeats its replacements while its mask test still finds the
// pattern. Slow on long texts, and exact only for texts without NUL (the mask
// test reads up to the first one); it is the yardstick for ComposeName.
std::string LiteralCompose(const TBookDescription& d);
