#pragma once

#include <optional>
#include <string>
#include <vector>

// What the imprint at the end of a Soviet, Russian or Ukrainian book gives:
// «Подписано в печать 20.06.89. Формат 60×90 1/16. … Объем 20 печ. л. …
// Тираж 1 000 000 экз.», with the authors' full names above it.
struct TImprint {
  // The names printed with given name and patronymic, as printed
  // («Андрей Николаевич Колмогоров»).
  std::vector<std::string> fullNames;
  // The printed sheets times the parts of its sheet the format gives («Объем
  // 20 печ. л.» in «Формат 60×90 1/16» is 320 pages).
  std::optional<int> pages;
  std::optional<long> copies;  // «Тираж 1 000 000 экз.»
};

// The imprint on a page whose lines are `lines`: a page with at least two of
// its marks («Подписано в печать», «Сдано в набор», «Формат», «Объем»,
// «Тираж», «Заказ», «Підписано до друку», «Наклад», «Обсяг»). Nothing for
// any other page.
std::optional<TImprint> ReadImprint(const std::vector<std::string>& lines);
