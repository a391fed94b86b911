#pragma once

#include <optional>
#include <string>
#include <string_view>

// One person's name as a title page, a catalogue card or a CIP block prints
// it, as a cataloguer types it: the surname, a blank, the initials joined
// ("Колмогоров А.Н."). Given names become initials ("Margaret J. Smith" →
// "Smith M.J.", "Hans-Jürgen Müller" → "Müller H.-J.", "Smith, Margaret
// J." → "Smith M.J."); a Russian or Ukrainian name with a patronymic is
// read in either order ("Андрей Николаевич Колмогоров", "Колмогоров Андрей
// Николаевич"). A surname printed in capitals or letter-spaced ("К О Л М О
// Г О Р О В") is given in running case by the letter case of `locale` (a
// BCP 47 code), each part of a double surname with its capital; one in
// mixed case ("McDonald") is kept. Ranks and degrees are left out
// («академик», «проф.», «д-р физ.-мат. наук», "Prof. Dr.", "Ph.D."), and so
// are small words before the surname ("van der Waals A."). Nothing for a
// text without a surname.
std::optional<std::string> CatalogueName(std::string_view printed, std::string_view locale);
