#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of a text that holds several ("А. Н. Колмогоров, А. М.
// Абрамов", "J. K. Smith and A. Brown", "Smith J.K.; Brown A."): the text
// is cut at commas, semicolons, line breaks and the words that join names
// (и, і, та, and, und, et, i, y), each name put in the convention's order.
// A part of initials alone belongs to the name before it when that has
// none ("Smith, J.K."), else to the one after it. "и др.", "et al." and
// their kind say there are more names than the page gives.
struct TNameList {
  std::vector<std::string> names;
  std::vector<std::string> printed;  // each name as the page printed it
  bool andOthers = false;
};
TNameList SplitNames(std::string_view text);

// One name in the convention's order, surname then initials joined:
// "А. Н. Колмогоров" and "Колмогоров А. Н." both give "Колмогоров А.Н.".
// A name without initials is kept as it is.
std::string InNameOrder(std::string_view name);
