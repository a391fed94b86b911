#pragma once

#include <string_view>

// Whether `name`, in small letters, is a city where books are published, or
// the abbreviation a publisher's line gives it ("москва", "м.", "спб.",
// "new york", "n.y.").
bool IsCity(std::u32string_view name);

// How many characters of `text`, in small letters, a city's name takes at
// its start when a blank follows it ("москва наука"): 0 for none.
std::size_t CityAtStart(std::u32string_view text);
