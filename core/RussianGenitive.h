#pragma once

#include <string>
#include <string_view>

// A Russian name in the genitive, as "под редакцией" prints it, given back
// in the nominative by the endings of surnames ("Колмогорова" →
// "Колмогоров", "Смирновой" → "Смирнова", "Белого" → "Белый"). Initials are
// kept, and so is a surname whose ending does not change ("Шмидт",
// "Шевченко", "Черных"). An ending that could be either case or either
// form ("Толстой", "Дуды") keeps the whole name as printed, and `certain`
// says so.
struct TNominative {
  std::string name;
  bool certain = true;
};
TNominative NominativeOf(std::string_view name);
