// The Balance Chart's Qt-free parts: the change in percent beside a bar, and
// the escaping of the texts its SVG holds.

#include "itemfile/chartsvg.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tarvoss {
namespace {

TEST(PercentChange, AsTheChartShowsIt) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value, baseline;
    std::optional<std::string> change;
  } cases[] = {
      {400.0 / 3, 120, "+11.1%"},
      {60, 120, "-50%"},
      {2000, 100, "+1900%"},
      {-50, 100, "-150%"},
      {50, -100, "+150%"},  // from a baseline below zero, up is still up
      {120, 120, std::nullopt},
      {100.04, 100, std::nullopt},  // rounds to 0.0
      {100.06, 100, "+0.1%"},
      {100, 0, std::nullopt},  // no percent of nothing
      {0, 100, "-100%"},
      {NaN, 100, std::nullopt},
      {100, NaN, std::nullopt},
      {Infinity, 100, std::nullopt},
      // The largest figure against the smallest: no digits by the hundred.
      {7.30751e47, 3.3e-52, "+2.21e+101%"},
      {99999.9 + 100, 100, "+99999.9%"},
      {100000 + 100, 100, "+1.00e+05%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentChange(c.value, c.baseline), c.change) << c.value << " from " << c.baseline;
  }
}

TEST(XmlEscaped, MarkupAndWhatXmlCannotHold) {
  EXPECT_EQ(XmlEscaped("Heavy <Revolver> & \"Co\" 'x'"),
            "Heavy &lt;Revolver&gt; &amp; &quot;Co&quot; &apos;x&apos;");
  // A name from the file may hold control bytes, which no XML may.
  EXPECT_EQ(XmlEscaped("a\x01"
                       "b\tc\nd\x1F"),
            "a\xEF\xBF\xBD"
            "b\tc\nd\xEF\xBF\xBD");
  EXPECT_EQ(XmlEscaped("Caf\xC3\xA9"), "Caf\xC3\xA9");
  EXPECT_EQ(XmlEscaped(""), "");
}

}  // namespace
}  // namespace tarvoss
