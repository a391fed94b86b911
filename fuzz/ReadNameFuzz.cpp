// Reads any bytes back as a book's name, which must not fail whatever the
// bytes: a reading without a problem is a book whose name is the name read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ComposeName.h"
#include "FuzzInput.h"
#include "ReadName.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const TNameReading reading = ReadName(name);
  if (reading.problem.empty()) {
    Require(ComposeName(reading.book) == name, "a name read whole composes to itself");
  }
  return 0;
}
