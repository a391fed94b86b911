/*
 * Looks up a language by its box index, relying on a compile-time check that the table's order
 * matches the enum.
 */
#include "Languages.h"

#include <cstddef>

namespace {

constexpr bool InBoxOrder() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (static_cast<std::size_t>(kLanguages[i].language) != i) {
      return false;
    }
  }
  return true;
}
static_assert(InBoxOrder(), "entry i of the table is language i");

}  // namespace

const TLanguage& LanguageAt(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kLanguages.size()) {
    // An enumerator can index the table because of the assertion above.
    return kLanguages[blEnglish];
  }
  return kLanguages[static_cast<std::size_t>(index)];
}
