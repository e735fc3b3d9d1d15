// Table bytes into apply, the format told by the text alone (a name with no
// extension), as a table piped in or saved without one is read.

#include "applycheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvoss::fuzz::CheckApply(data, size, "table");
  return 0;
}
