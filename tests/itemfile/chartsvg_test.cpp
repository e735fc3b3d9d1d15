// The Balance Chart's SVG: the escaping of the texts it holds.

#include "itemfile/chartsvg.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tarvoss {
namespace {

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
