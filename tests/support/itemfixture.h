#pragma once

// Test helpers for item files made on the spot: a private temporary folder
// and whole-file reads and writes. Standard library only, so any test
// (core or window) can use it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "recordoffsets.h"

namespace tarvoss::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto candidate =
          base / ("tarvoss-test-" + std::to_string(random()) + "-" + std::to_string(counter++));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) {
        path_ = candidate;
        return;
      }
    }
    throw std::runtime_error("cannot create a temporary folder");
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + path.string());
}

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read fixture " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How many entries a folder holds, to show that nothing was left behind.
inline std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator()));
}

// `count` deterministic, irregular bytes; different seeds give different
// runs, so a byte that moves or changes shows.
inline Bytes PatternBytes(std::size_t count, std::uint32_t seed = 1) {
  Bytes bytes(count);
  std::uint32_t state = seed * 2654435761u + 12345u;
  for (auto& b : bytes) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

// An item file of `records` records of patterned bytes (the 35 weapons and
// whatever follows), plus `extraBytes` after them.
inline Bytes ItemFileBytes(std::size_t records = FixtureWeaponCount, std::uint32_t seed = 1,
                           std::size_t extraBytes = 0) {
  return PatternBytes(records * FixtureRecordSize + extraBytes, seed);
}

// A text file of 15,200 bytes and more, lines of notes such as a file picked
// by mistake holds: no item file, though long enough to be read as one.
inline Bytes TextFileBytes() {
  std::string text;
  for (int line = 0; text.size() < 15200; ++line) {
    text += "Notes on the weapons, line " + std::to_string(line) + ": Damage 22.5, Range 25.75\n";
  }
  return Bytes(text.begin(), text.end());
}

// Byte positions where `a` and `b` differ; a size difference counts every
// position past the shorter one.
inline std::vector<std::size_t> DifferingBytes(const Bytes& a, const Bytes& b) {
  std::vector<std::size_t> positions;
  const std::size_t longest = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < longest; ++i) {
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) positions.push_back(i);
  }
  return positions;
}

}  // namespace tarvoss::testing
