/*
 * Decodes UTF-16 input to UTF-8 and prepares texts for messages. Utf16FormOf tells the form, which
 * DecodeUtf16 then needs to skip the mark and order the bytes. Printable and Echo do separate
 * jobs, escaping and shortening, so a caller that needs both must use both.
 */
#include "itemfile/textsafety.h"

#include "itemfile/fieldtexts.h"
#include "os/codepage.h"

namespace tarvoss {

namespace {

bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::optional<Utf16Form> Utf16FormOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16Form{false, true};
  if (bytes.starts_with("\xFE\xFF")) return Utf16Form{true, true};
  // Exactly one of the two bytes must be zero: 41 00 is little-endian, 00 41 big-endian, and 00 00
  // is neither.
  if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
    return Utf16Form{bytes[0] == '\0', false};
  }
  return std::nullopt;
}

std::optional<std::string> DecodeUtf16(std::string_view bytes, Utf16Form form, std::string& text) {
  if (form.byteOrderMark) bytes.remove_prefix(2);
  if (bytes.size() % 2 != 0) return std::string("UTF-16 text with an odd number of bytes");
  const auto unit = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(form.bigEndian ? first << 8 | second : second << 8 | first);
  };
  text.reserve(bytes.size() / 2 * 3);  // the longest decoding: three bytes a unit
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    char32_t code = unit(at);
    // The bound makes sure a whole second unit follows before it is read.
    if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    // A joined pair is at least 0x10000, so only an unpaired half is still in this range.
    if (code >= 0xD800 && code <= 0xDFFF) {
      return "not valid UTF-16: a lone surrogate at byte " + std::to_string(at);
    }
    text += os::Utf8Of(code);
  }
  return std::nullopt;
}

std::string_view Utf16Name(Utf16Form form) { return form.bigEndian ? "UTF-16BE" : "UTF-16LE"; }

std::size_t DisplayWidth(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), IsLeadByte));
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
    // Stopping at the 41st lead byte keeps the continuation bytes of the 40th character, so none
    // is cut in two.
    if (IsLeadByte(text[end]) && characters++ == Shown) break;
  }
  return "'" + std::string(text.substr(0, end)) + "...' (" + std::to_string(text.size()) +
         " bytes)";
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

}  // namespace tarvoss
