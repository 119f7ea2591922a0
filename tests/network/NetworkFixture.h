#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "support/FakeView.h"

// A module after the reset on a 400 x 400 chart: centre (200, 200), radius
// 185, Znorm 50, 100 MHz, Fo 100 MHz.
class NetworkTest : public ::testing::Test {
 protected:
  using Call = RecordingCanvas::Call;
  using Op = RecordingCanvas::Op;

  void SetUp() override {
    DecimalSeparator = '.';
    m.LoadPictureClick();
  }

  void SetLoad(double re, double im) {
    m.ZLoadRe = re;
    m.ZLoadIm = im;
  }
  // An element at one position; the others keep the kind the reset gave them, "geen".
  void SetElement(int position, std::int16_t kind, double value) {
    m.ElementKinds[position] = kind;
    m.ElementValues[position] = value;
  }
  void Evaluate() {
    view.chart.Clear();
    m.EvaluateNetwork();
  }

  // What the evaluation drew after the grid, whose last call is the legend's last word.
  std::vector<Call> AfterGrid() const {
    const auto& calls = view.chart.calls;
    std::size_t start = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].op == Op::TextOut) start = i + 1;
    return {calls.begin() + static_cast<long>(start), calls.end()};
  }
  std::vector<Call> MarkersDrawn() const { return Only(AfterGrid(), Op::Ellipse); }
  // The trace of position 1: what lies between the load's two markers and node 1's.
  std::vector<Call> FirstTrace() const {
    std::vector<Call> out;
    int ellipses = 0;
    for (const auto& c : AfterGrid()) {
      if (c.op == Op::Ellipse) {
        if (++ellipses > 2) break;
      } else if (ellipses == 2) {
        out.push_back(c);
      }
    }
    return out;
  }
  static std::vector<Call> Only(const std::vector<Call>& calls, Op op) {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  // The centre of a marker's 6 x 6 box.
  static std::pair<int, int> Centre(const Call& c) { return {c.a[0] + 3, c.a[1] + 3}; }

  std::string Text(Field f) const { return view.Text(f); }

  FakeView view;
  VorlekModule m{view};
};
