#pragma once

#include <optional>
#include <string_view>

// The number of the edition a text states: "Издание второе, переработанное",
// "Изд. 2-е", "Second edition", "2nd ed.", "3. Auflage", "Wydanie drugie",
// "Deuxième édition" — the word for an edition with a number or an ordinal
// word beside it, within the edition box's range. Nothing for a text that
// states none.
std::optional<int> EditionIn(std::string_view text);
