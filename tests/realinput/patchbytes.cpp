// Writes the bytes a save is expected to leave in an item file, so the
// real-input test can build the expected file from the original on its own,
// without the editor's writers. Each value goes at the position given, as
// the file stores it: int32 and float32 little-endian, a text followed by one
// zero byte. A position is a byte offset in the file, or RECORD:FIELD, a
// field of a record by its name (Damage) or its offset in the record, placed
// by the tests' own statement of the format; --at prints the offset of one.
//
// Usage: realinput_patchbytes FILE POSITION int32|float32|float32-nearest|text VALUE
//        realinput_patchbytes --at POSITION

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "recordoffsets.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "realinput_patchbytes: %s\n", message.c_str());
  return 2;
}

template <class T>
bool Parse(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string LittleEndian(std::uint32_t word) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<char>((word >> shift) & 0xFFu));
  }
  return bytes;
}

// The offset in the file of POSITION (see above), if it names one.
bool ParsePosition(std::string_view text, long long& offset) {
  using namespace tarvoss::testing::offsets;
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return Parse(text, offset) && offset >= 0;
  long long record = 0;
  if (!Parse(text.substr(0, colon), record) || record < 0) return false;
  const std::string_view field = text.substr(colon + 1);
  struct Named {
    std::string_view name;
    std::size_t at;
  };
  const Named fields[] = {
      {"Name", NameAt},
      {"Object", ObjectAt},
      {"RecoilStyle", RecoilStyleAt},
      {"SoundType", SoundTypeAt},
      {"HoldingType", HoldingTypeAt},
      {"RoundsPerClip", RoundsPerClipAt},
      {"TotalRounds", TotalRoundsAt},
      {"Range", RangeAt},
      {"Damage", DamageAt},
      {"BurstRateMS", BurstRateMSAt},
      {"ReloadRateMS", ReloadRateMSAt},
  };
  long long inRecord = -1;
  for (const Named& named : fields) {
    if (named.name == field) inRecord = static_cast<long long>(named.at);
  }
  if (inRecord < 0 && (!Parse(field, inRecord) || inRecord < 0 ||
                       inRecord >= static_cast<long long>(FixtureRecordSize))) {
    return false;
  }
  offset = static_cast<long long>(
      At(static_cast<std::size_t>(record), static_cast<std::size_t>(inRecord)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long long offset = 0;
  if (argc == 3 && std::string_view(argv[1]) == "--at") {
    if (!ParsePosition(argv[2], offset)) return Fail(std::string("bad position ") + argv[2]);
    std::printf("%lld\n", offset);
    return 0;
  }
  if (argc != 5) {
    return Fail(
        "usage: realinput_patchbytes FILE POSITION int32|float32|float32-nearest|text VALUE\n"
        "       realinput_patchbytes --at POSITION");
  }
  const std::string path = argv[1];
  const std::string_view kind = argv[3];
  const std::string_view value = argv[4];

  if (!ParsePosition(argv[2], offset)) return Fail(std::string("bad position ") + argv[2]);

  std::string bytes;
  if (kind == "int32") {
    std::int32_t number = 0;
    if (!Parse(value, number)) return Fail("bad int32 " + std::string(value));
    bytes = LittleEndian(static_cast<std::uint32_t>(number));
  } else if (kind == "float32") {
    // Exactly representable values only, so no rounding question arises.
    double number = 0;
    if (!Parse(value, number)) return Fail("bad float32 " + std::string(value));
    const auto single = static_cast<float>(number);
    if (static_cast<double>(single) != number) {
      return Fail(std::string(value) + " is not exact as a float32");
    }
    bytes = LittleEndian(std::bit_cast<std::uint32_t>(single));
  } else if (kind == "float32-nearest") {
    // The nearest float32 of a double given with all its digits: what a
    // product computed in double becomes when stored.
    double number = 0;
    if (!Parse(value, number)) return Fail("bad float32 " + std::string(value));
    bytes = LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(number)));
  } else if (kind == "text") {
    bytes = std::string(value);
    bytes.push_back('\0');
  } else {
    return Fail("unknown kind " + std::string(kind));
  }

  // Never creates or extends the file: the bytes must lie inside it.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return Fail("cannot open " + path);
  file.seekg(0, std::ios::end);
  const auto size = static_cast<long long>(file.tellg());
  if (offset + static_cast<long long>(bytes.size()) > size) {
    return Fail("offset " + std::to_string(offset) + " lies past the end of " + path);
  }
  file.seekp(offset);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) return Fail("cannot write " + path);
  return 0;
}
