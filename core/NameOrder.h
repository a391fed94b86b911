#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "SpinRules.h"

// A name written as a title page writes it, initials first ("А. Н.
// Колмогоров", "J. K. Smith", "Ж.-П. Серр"), in the order of the convention:
// the surname, then the initials joined ("Колмогоров А.Н.", "Smith J.K.",
// "Серр Ж.-П."). Nothing for a name that does not begin with initials, or
// has nothing after them.
std::optional<std::string> SurnameFirst(std::string_view name);

// Whether `word` is initials: runs of one or two letters, each closed by a
// full stop, with hyphens between them ("J.", "J.K.", "Ж.-П.", "Th.").
bool AreInitials(std::u32string_view word);

// The first whole number in `text` that lies in `range` and, for a year,
// has four digits: what a title page's area gives the year or pages box.
std::optional<int> NumberIn(std::string_view text, TSpinRange range, bool year);
