#pragma once

// The Qt-free part of the editor's Balance Chart: the chart as an SVG
// document. The change in percent beside a bar is itemfile/figurechange's.

#include <string>
#include <string_view>
#include <vector>

namespace tarvoss {

// What a shape is in the chart, the class of its SVG element, so that a
// reader of the SVG finds the bars ("bar"), the baseline's bars
// ("baseline") and the weapons' names ("name").
enum class ChartPart { Title, Legend, Pending, Name, Bar, Baseline, Value };

// An SVG document of rectangles and texts, written by hand: see ChartSvg in
// ui/balancechart.cpp for why. Coordinates in pixels, colours as "#rrggbb".
class SvgPicture {
 public:
  SvgPicture(double width, double height, std::string_view fontFamily, double fontSize);
  void Rect(ChartPart part, double x, double y, double width, double height, std::string_view fill,
            double opacity = 1);
  // A line of text whose baseline starts at (x, y), or ends there when
  // `anchorEnd`; the text is UTF-8.
  void Text(ChartPart part, double x, double y, std::string_view text, std::string_view fill,
            bool bold, bool italic, bool anchorEnd);
  // The whole document, closed.
  std::string Document() const;

 private:
  std::string body_;
};

// The text as XML character data or an attribute's value: &, <, >, " and '
// as references, and what XML cannot hold at all (control characters but
// tab and line feed) as U+FFFD.
std::string XmlEscaped(std::string_view text);

}  // namespace tarvoss
