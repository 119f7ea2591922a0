#pragma once
#include <gtest/gtest.h>

#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "support/FakeView.h"

// A module after the reset, in front of a fake window. The decimal separator
// goes back to '.' after every test, since some tests change it.
class SchematicTest : public ::testing::Test {
 protected:
  void SetUp() override { m.LoadPictureClick(); }
  void TearDown() override { DecimalSeparator = '.'; }

  // The offset at which the box last drew the tile strip: -50 times the tile.
  int LastTileOffset(Box box) {
    auto draws = view.boxes[static_cast<int>(box)].Of(RecordingCanvas::Op::Draw);
    return draws.empty() ? 1 : draws.back().a[0];
  }
  // True when an evaluation redrew the chart since the last call.
  bool Evaluated() {
    const bool drawn = !view.chart.calls.empty();
    view.chart.Clear();
    return drawn;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& msg : view.messages) out.push_back(msg.text);
    return out;
  }

  FakeView view;
  VorlekModule m{view};
};
