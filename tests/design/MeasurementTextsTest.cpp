#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/MeasurementTexts.h"

namespace {

// The measured range in the unit that suits its top, as a network analyser
// names it.
TEST(MeasurementTexts, OutsideTheRangeNamesTheRange) {
  const struct {
    double lowHz, highHz;
    const char* text;
  } rows[] = {
      {75e9, 110e9, "Buiten het meetbereik van 75 tot 110 GHz"},
      {50e6, 150e6, "Buiten het meetbereik van 50 tot 150 MHz"},
      {500e3, 30e6, "Buiten het meetbereik van 0.5 tot 30 MHz"},
      {1e6, 1e9, "Buiten het meetbereik van 0.001 tot 1 GHz"},
      {10e3, 999e3, "Buiten het meetbereik van 10 tot 999 kHz"},
      {100, 900, "Buiten het meetbereik van 100 tot 900 Hz"},
      {14.0e6, 14.35e6, "Buiten het meetbereik van 14 tot 14.35 MHz"},
  };
  for (const auto& r : rows) EXPECT_EQ(measurement_text::OutsideRange(r.lowHz, r.highHz), r.text);
}

}  // namespace
