#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a title page's publisher line gives: "Москва «Просвещение» 1986",
// "М.: Наука, 1990", "New York: Acme Press, 1987", "Berlin · Springer ·
// 1965". The publisher is what stands between the innermost quotation
// marks («Издательство «Наука»» gives Наука); an unquoted one is the first
// part of the line, cut at its separators, that is not a city or a year,
// kept whole ("Издательство Ленинградского университета"). A publisher in
// capitals is given in running case, by the letter case of `locale` (a BCP
// 47 code). The city is left out.
struct TPublisherLine {
  std::string publisher;    // empty when the line names none
  std::optional<int> year;  // the first year of four digits on it
};
TPublisherLine ReadPublisherLine(std::string_view text, std::string_view locale);
