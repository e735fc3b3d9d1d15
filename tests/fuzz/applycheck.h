#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvoss::fuzz {

// Applies `table` (named `name`, which may tell its format) to the demo
// file, as a dry run and for real, and checks: both end alike; a refusal
// writes nothing; a save changes only the bytes of the values it reports;
// and the list of the result, as CSV and as JSON, applied unchanged writes
// nothing.
void CheckApply(const std::uint8_t* table, std::size_t size, const std::string& name);

}  // namespace tarvoss::fuzz
