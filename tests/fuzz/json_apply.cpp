// JSON tables into apply: an array of objects, one object, or JSON Lines.

#include "applycheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvoss::fuzz::CheckApply(data, size, "table.json");
  return 0;
}
