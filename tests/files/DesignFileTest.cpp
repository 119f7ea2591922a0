#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/Design.h"
#include "files/DesignFile.h"
#include "platform/Format.h"
#include "platform/RealMath.h"

namespace {

class DesignFile : public ::testing::Test {
 protected:
  void TearDown() override { DecimalSeparator = '.'; }

  // The design after the reset: 100 MHz, Z norm 50, no Fo.
  static Design Fresh() { return ResetDesign(Design()); }

  // Fo as Open takes it back from the lines Save writes.
  static double ReopenedFoOmega(const Design& d) {
    std::vector<std::string> lines(kSchemaLineCount);
    WriteSchema(lines, SchemaTextsOf(d));
    return ReadSchema(lines).foOmega;
  }
};

// The frequency, Z norm and Fo lines hold a text Open takes, or the number
// the program computes with.
TEST_F(DesignFile, FieldLinesAreNumbersOpenTakes) {
  struct Case {
    const char* what;
    char separator;
    std::string freqText, znormText, foText;
    double foMHz;
    std::string freqLine, znormLine, foLine;
  } cases[] = {
      {"texts as typed", '.', "14.2", " 75 ", "7", 7, "14.2", " 75 ", "7"},
      {"words", '.', "abc", "vijftig", "x", 7, "100", "50", "7"},
      {"the other separator", '.', "14,2", "1,5", "7,5", 7.5, "100", "50", "7.5"},
      {"the comma", ',', "14.2x", "1.5.", "", 100, "100", "50", ""},
      {"numbers too large to store", '.', "1e39", "-1e400", "3e38", 1, "100", "50", "1"},
      {"Fo whose angular frequency overflows", '.', "100", "50", "1e35", 12.5, "100", "50", "12.5"},
      // Open would count Fo from this frequency and overflow: Fo is written.
      {"no Fo beside a frequency beyond its range", '.', "1e35", "50", "", 100, "1e35", "50", "100"},
      {"no Fo beside such a word", ',', "1e99999", "50", "", 2.5, "100", "50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecimalSeparator = c.separator;
    Design d = Fresh();
    d.freqText = c.freqText;
    d.znormText = c.znormText;
    d.foText = c.foText;
    d.foOmega = c.foMHz * kTwoPi * 1e6;
    const SchemaTexts t = SchemaTextsOf(d);
    EXPECT_EQ(t.freqText, c.freqLine);
    EXPECT_EQ(t.znormText, c.znormLine);
    EXPECT_EQ(t.foText, c.foLine);
    EXPECT_NEAR(ReopenedFoOmega(d), c.foLine.empty() ? 100 * kTwoPi * 1e6 : double(d.foOmega),
                d.foOmega * 1e-14);
  }
}

// A Fo at the very top of the real range: rounded to 15 digits it would come
// back above the range; what is written comes back a hair below.
TEST_F(DesignFile, FoAtTheTopOfTheRealRangeStillOpens) {
  for (double sign : {1.0, -1.0}) {
    Design d = Fresh();
    // A built string, not the literal: GCC 12 at -O3 warns falsely (-Wrestrict) on assigning "x".
    d.foText = std::string("x");
    d.foOmega = sign * std::nextafter(Real::kMax, 0.0);
    double reopened = 0;
    ASSERT_NO_THROW(reopened = ReopenedFoOmega(d)) << SchemaTextsOf(d).foText;
    EXPECT_NEAR(reopened, d.foOmega, Real::kMax * 1e-13);
  }
}

}  // namespace
