// Decides a fuzzed key in a fuzzed field and checks the decision against the
// characters the field's rules let through.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BookDescription.h"
#include "FilterOracle.h"
#include "FuzzInput.h"
#include "KeystrokeFilter.h"

// The fields are taken in a fixed order, and a byte past the end reads as 0, so an empty input
// still tests field 0, language 0, key 0 with the previous field empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const auto field = static_cast<TTextField>(input.TakeByte() % 11);
  // Going through signed char lets negative languages occur: byte 0xFF gives -1.
  const int language = static_cast<signed char>(input.TakeByte());
  char32_t key = 0;
  for (int i = 0; i < 4; ++i) {
    // The first byte is the most significant: 00 00 04 10 gives key 0x410.
    key = (key << 8) | input.TakeByte();
  }
  const bool previousEmpty = input.TakeByte() % 2 == 0;

  const TKeyDecision decision = FilterKey(field, key, language, previousEmpty);
  const bool russianRules = language == blRussian;
  const std::string prerequisite = PrerequisiteMessage(field);
  const bool locked = !prerequisite.empty() && previousEmpty;

  std::vector<std::string> expected;
  // Key 0 skips the character tests, yet a locked field still expects its prerequisite below. The
  // vectors compare in order, so the refusal must be pushed first.
  if (key != 0 && !PassesCharacterTests(field, russianRules, key)) {
    expected.push_back(RefusalMessage(field, russianRules, key));
  }
  if (locked) {
    expected.push_back(prerequisite);
  }
  Require(KeyWarnings(field, decision, InEnglish) == expected,
          "the warnings of the failed tests, in order");
  Require(decision.key == (expected.empty() ? key : 0), "a refused key is swallowed, others kept");
  return 0;
}
