#pragma once
#include <gtest/gtest.h>

#include "chart/Mapping.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "support/FakeView.h"

// A module after the reset (Z norm 50 ohm, 100 MHz, chart 400 x 400) in front
// of a fake window, with helpers to put the mouse on a given impedance.
class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override { m.LoadPictureClick(); }
  void TearDown() override { DecimalSeparator = '.'; }

  ChartGeometry Geometry() const { return {m.ChartCenterX, m.ChartCenterY, m.ChartRadius}; }
  PixelPoint PixelOf(double R, double X) const {
    return ::PixelOf(Geometry(), *GammaOfImpedance({R, X}, m.Znorm));
  }
  void MoveTo(PixelPoint p) { m.SmithPboxMouseMove(p.x, p.y); }
  void MoveTo(int x, int y) { m.SmithPboxMouseMove(x, y); }

  FakeView view;
  VorlekModule m{view};
};
