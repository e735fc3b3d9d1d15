#pragma once

// Builds weapon records from plain values: the demo file is made this way,
// and so are the tests' fixtures.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "itemfile/weaponrecord.h"

namespace tarvoss::examples {

struct WeaponValues {
  std::string name = "Pistol";
  std::string object = "pistol.4ds";
  std::int32_t roundsPerClip = 6;
  std::int32_t totalRounds = 48;
  float range = 150.75f;
  float damage = 25.0f;
  std::int32_t burstRateMS = 300;
  std::int32_t reloadRateMS = 1800;
  std::int32_t recoilStyle = 2;
  std::int32_t soundType = 67;
  std::int32_t holdingType = 1;
};

// Deterministic filler without zero bytes in the words the editor does not
// interpret, different for every seed, so a byte a save should have left
// alone shows at once when it changed.
void FillWords(WeaponRecord& record, std::uint32_t seed);

// A text field holding `text` and zeros after it.
void PutCleanText(WeaponRecord& record, int offset, int width, const std::string& text);

WeaponRecord MakeWeaponRecord(const WeaponValues& weapon, std::uint32_t seed);

// Writes records back to back; false when the file could not be written.
bool WriteRecords(const std::filesystem::path& path, const std::vector<WeaponRecord>& records);

}  // namespace tarvoss::examples
