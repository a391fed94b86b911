/*
 * Finds a field's rules by using its enum value as the table index, which a compile-time check of
 * the table's order makes valid.
 */
#include "TextFields.h"

#include <cstddef>

namespace {

constexpr bool InFieldOrder() {
  for (std::size_t i = 0; i < kTextFields.size(); ++i) {
    if (static_cast<std::size_t>(kTextFields[i].field) != i) {
      return false;
    }
  }
  return true;
}
static_assert(InFieldOrder(), "entry i of the table is field i");

}  // namespace

const TTextFieldRules& RulesOf(TTextField field) {
  return kTextFields[static_cast<std::size_t>(field)];
}
