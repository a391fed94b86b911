#pragma once

#include <string>
#include <string_view>

#include "Message.h"
#include "TakePlan.h"

// What the desk says under the page after a take, in the reader's
// language.
std::string TakeNoteText(const TTakeNote& note, const TTranslate& translate);

// Why nothing was taken from `text`, in the reader's language.
std::string TakeRefusalText(const TTakeRefusal& refusal, std::string_view text,
                            const TTranslate& translate);
