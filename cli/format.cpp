#include "format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace tarvoss::cli {

namespace {

constexpr std::uint32_t ExponentBits = 0x7F800000u;
constexpr std::uint32_t FractionBits = 0x007FFFFFu;
constexpr std::uint32_t SignBit = 0x80000000u;

bool IsFinite(std::uint32_t bits) { return (bits & ExponentBits) != ExponentBits; }

std::string HexDigits(std::uint32_t value, std::size_t width) {
  std::array<char, 8> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16).ptr;
  std::string digits(buffer.data(), end);
  std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// The length of the well-formed UTF-8 sequence that starts at `pos`, or 0
// when none does there (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a cut-off sequence).
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byteAt(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;  // the range of the second byte
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byteAt(pos + i);
    if (next < (i == 1 ? low : 0x80u) || next > (i == 1 ? high : 0xBFu)) return 0;
  }
  return length;
}

// Calls `control(code)` for each control character of `utf8` (C0, DEL, and
// the C1 range U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F) and
// for each byte that is not part of well-formed UTF-8 (a terminal could take
// a lone 0x9B for a C1 control), and `plain(bytes)` for the runs between them.
template <class Plain, class Control>
void SplitControls(std::string_view utf8, Plain plain, Control control) {
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = SequenceLength(utf8, pos);
    bool escaped = length == 0;
    unsigned code = byte;
    if (byte < 0x20 || byte == 0x7F) {
      escaped = true;
    } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(utf8[pos + 1]) <= 0x9F) {
      escaped = true;
      code = static_cast<unsigned char>(utf8[pos + 1]);
    }
    if (!escaped) {
      pos += length;
      continue;
    }
    plain(utf8.substr(start, pos - start));
    control(code);
    pos += std::max<std::size_t>(length, 1);
    start = pos;
  }
  plain(utf8.substr(start));
}

bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Characters a terminal shows, one column each: the UTF-8 lead bytes.
std::size_t DisplayWidth(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), IsLeadByte));
}

}  // namespace

std::string FloatText(std::uint32_t bits) {
  if (!IsFinite(bits)) {
    if ((bits & FractionBits) == 0) return (bits & SignBit) ? "-Infinity" : "Infinity";
    return "NaN(" + Hex32(bits) + ")";
  }
  // Only finite values become a float: loading a NaN could change its bits.
  std::array<char, 32> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::bit_cast<float>(bits)).ptr;
  return std::string(buffer.data(), end);
}

std::string JsonFloat(std::uint32_t bits) {
  return IsFinite(bits) ? FloatText(bits) : JsonString(FloatText(bits));
}

std::string Hex32(std::uint32_t value) { return "0x" + HexDigits(value, 8); }

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  SplitControls(
      utf8,
      [&json](std::string_view run) {
        for (const char c : run) {
          if (c == '"' || c == '\\') json += '\\';
          json += c;
        }
      },
      [&json](unsigned code) { json += "\\u" + HexDigits(code, 4); });
  return json + '"';
}

std::string CsvField(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string field = "\"";
  for (const char c : utf8) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string Printable(std::string_view utf8) {
  std::string text;
  SplitControls(
      utf8, [&text](std::string_view run) { text += run; },
      [&text](unsigned code) { text += "\\x" + HexDigits(code, 2); });
  return text;
}

std::string Quoted(std::string_view utf8) { return '"' + Printable(utf8) + '"'; }

std::string Echo(std::string_view text) {
  constexpr std::size_t Longest = 60;  // characters shown whole
  constexpr std::size_t Shown = 40;    // characters shown of a longer text
  if (DisplayWidth(text) <= Longest) return "'" + std::string(text) + "'";
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size(); ++end) {
    if (IsLeadByte(text[end]) && characters++ == Shown) break;
  }
  return "'" + std::string(text.substr(0, end)) + "...' (" + std::to_string(text.size()) +
         " bytes)";
}

Table::Table(std::vector<Align> columns) : columns_(std::move(columns)) {}

void Table::AddRow(std::vector<std::string> cells) {
  cells.resize(columns_.size());
  rows_.push_back(std::move(cells));
}

void Table::Write(std::ostream& out) const {
  std::vector<std::size_t> widths(columns_.size(), 0);
  for (const auto& row : rows_) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  }
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
      const bool last = c + 1 == row.size();
      if (columns_[c] == Align::Right) {
        line += padding + row[c];
      } else {
        line += row[c];
        if (!last) line += padding;  // no spaces at the end of a line
      }
    }
    out << line << '\n';
  }
}

}  // namespace tarvoss::cli
