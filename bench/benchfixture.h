#pragma once

// What the benchmarks share: the item file they work on, and the failure
// flag that main turns into the exit status.

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>

#include "uitest.h"

namespace bench {

// Two weapons that differ in every one of the ten values, so alternating
// between them changes every control and every written field.
inline uitest::Weapon FirstWeapon() { return {}; }

inline uitest::Weapon SecondWeapon() {
  uitest::Weapon w;
  w.name = "Rifle";
  w.object = "rifle.4ds";
  w.roundsPerClip = 5;
  w.totalRounds = 60;
  w.range = 600.5f;
  w.damage = 80.25f;
  w.burstRateMS = 1200;
  w.reloadRateMS = 3000;
  w.recoilStyle = 4;
  w.soundType = 74;
  w.holdingType = 2;
  return w;
}

// A whole item file: those two weapons first, 35 in all, then other records.
inline void WriteFixture(const std::filesystem::path& path) {
  uitest::WriteItemFile(path, {FirstWeapon(), SecondWeapon()});
}

inline std::atomic<bool> failed{false};

// Stops the benchmark with an error; the program then exits non-zero, so a
// figure from code that did not do its job is never taken for a result.
inline void Fail(benchmark::State& state, const char* why) {
  failed = true;
  state.SkipWithError(why);
}

}  // namespace bench
