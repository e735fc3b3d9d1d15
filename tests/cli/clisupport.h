#pragma once

// What the black-box tests of tarvoss-weapons share: item files of built
// weapons, bytes put at a position (the positions are recordoffsets.h's),
// the lines and cells of its output, and a way to run it where file
// permissions hold.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "fixturefiles.h"
#include "itemfixture.h"
#include "recordoffsets.h"
#include "weaponbuilder.h"

namespace tarvoss::testing {

// A run that fails: its arguments and the error it prints.
struct ErrorCase {
  std::vector<std::string> args;
  std::string err;
};

inline void Put(Bytes& bytes, std::size_t at, std::initializer_list<std::uint8_t> values) {
  for (const std::uint8_t value : values) bytes.at(at++) = value;
}

// An item file's bytes: 35 weapons named "Weapon i", record i built from the
// builder's values (seed i + 1) after `adjust` changed them, then
// `tailBytes` patterned bytes after the weapons.
inline Bytes WeaponFileBytes(
    const std::function<void(std::uint32_t, examples::WeaponValues&)>& adjust,
    std::size_t tailBytes = 100) {
  Bytes bytes;
  for (std::uint32_t i = 0; i < 35; ++i) {
    examples::WeaponValues values;
    values.name = "Weapon " + std::to_string(i);
    adjust(i, values);
    const WeaponRecord record = examples::MakeWeaponRecord(values, i + 1);
    bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
  }
  const Bytes tail = PatternBytes(tailBytes, 7);
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// A file built into the tests (tests/cli/CMakeLists.txt): the demo file, the
// tool's guide, the tables of tables/.
inline std::string Fixture(std::string_view name) {
  for (const auto& file : FixtureFiles) {
    if (file.name == name) return std::string(file.bytes);
  }
  ADD_FAILURE() << "no fixture " << name;
  return {};
}

// The lines of the output, which must end with a line break.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "output does not end with a line break";
  return lines;
}

// The cells of one line of list's CSV that has no comma in a cell, the
// quotes of its quoted cells kept.
inline std::vector<std::string> PlainCells(const std::string& line) {
  std::vector<std::string> cells(1);
  for (const char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// UTF-8 -> UTF-16, with its byte order mark as Excel's "Unicode Text" and
// other Windows programs write it, or without, as Gnumeric does.
inline std::string Utf16(std::string_view utf8, bool bigEndian, bool byteOrderMark = true) {
  std::string bytes = !byteOrderMark ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto unit = [&](std::uint32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    i += length;
    if (code >= 0x10000) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code);
    }
  }
  return bytes;
}

// What runs the tool where file permissions hold: root passes them, so as
// root it runs as nobody (uid 65534) through setpriv. Empty when permissions
// already hold; nullopt when they cannot be made to.
inline std::optional<std::vector<std::string>> UnprivilegedPrefix() {
#ifdef _WIN32
  return std::vector<std::string>{};
#else
  if (geteuid() != 0) return std::vector<std::string>{};
  if (std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true >/dev/null 2>&1") != 0) {
    return std::nullopt;
  }
  return std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
#endif
}

}  // namespace tarvoss::testing
