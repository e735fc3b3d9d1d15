/*
 * Builds an SVG document by appending markup to one string, body_. The constructor writes the XML
 * header, the opening svg tag and a white background, so it comes before all shapes. Rect and Text
 * each append one element, and since SVG paints in document order, a later call covers an earlier
 * one. Text and colours handed in pass through XmlEscaped, while class names come from a fixed
 * table indexed by ChartPart.
 */
#include "itemfile/chartsvg.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvoss {

namespace {

// A coordinate to one decimal, '.' whatever the locale.
std::string Number(double value, int decimals = 1) {
  // to_chars rounds to the given number of decimals and keeps trailing zeros: 12.34 gives "12.3"
  // and 5 gives "5.0".
  std::array<char, 64> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  return std::string(digits.data(), end);
}

// Each part's class, in the order of ChartPart.
constexpr std::array<const char*, 7> PartClasses = {"title", "legend",   "pending", "name",
                                                    "bar",   "baseline", "value"};
// Works only while Value is the last part: one inserted before it stops the build until the table
// grows too. The order of the names is not checked.
static_assert(PartClasses.size() == static_cast<std::size_t>(ChartPart::Value) + 1);

const char* ClassOf(ChartPart part) { return PartClasses[static_cast<std::size_t>(part)]; }

}  // namespace

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        // Without the cast, a signed char would make the bytes of a multi-byte UTF-8 character
        // negative, hence below 0x20, and each would be replaced.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

SvgPicture::SvgPicture(double width, double height, std::string_view fontFamily, double fontSize) {
  body_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  body_ += " width=\"" + Number(width) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " +
           Number(width) + " " + Number(height) + "\" font-family=\"" + XmlEscaped(fontFamily) +
           "\" font-size=\"" + Number(fontSize) + "\">\n";
  body_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
}

void SvgPicture::Rect(ChartPart part, double x, double y, double width, double height,
                      std::string_view fill, double opacity) {
  body_ += "<rect class=\"" + std::string(ClassOf(part)) + "\" x=\"" + Number(x) + "\" y=\"" +
           Number(y) + "\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
           "\" fill=\"" + XmlEscaped(fill) + "\"";
  // Full opacity is SVG's default and is left out. Three decimals keep a value such as 0.125,
  // which one decimal would round away.
  if (opacity != 1) body_ += " fill-opacity=\"" + Number(opacity, 3) + "\"";
  body_ += "/>\n";
}

void SvgPicture::Text(ChartPart part, double x, double y, std::string_view text,
                      std::string_view fill, bool bold, bool italic, bool anchorEnd) {
  body_ += "<text class=\"" + std::string(ClassOf(part)) + "\" x=\"" + Number(x) + "\" y=\"" +
           Number(y) + "\" fill=\"" + XmlEscaped(fill) + "\"";
  if (anchorEnd) body_ += " text-anchor=\"end\"";
  if (bold) body_ += " font-weight=\"bold\"";
  if (italic) body_ += " font-style=\"italic\"";
  // Spaces kept as they are, as the window draws them.
  body_ += " xml:space=\"preserve\">" + XmlEscaped(text) + "</text>\n";
}

// The closing tag goes on a copy, so body_ stays open and shapes can still be added after a call.
std::string SvgPicture::Document() const { return body_ + "</svg>\n"; }

}  // namespace tarvoss
