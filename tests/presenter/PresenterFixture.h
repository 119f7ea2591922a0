#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/Mapping.h"
#include "design/KindLabels.h"
#include "platform/Format.h"
#include "presenter/Presenter.h"
#include "support/FakeView.h"

// The presenter after the reset, in front of a fake window with a 400 x 400
// chart: centre (200, 200), radius 185, Z norm 50, 100 MHz, Fo 100 MHz. The
// decimal separator is '.' at the start and goes back to it at the end.
class PresenterTest : public ::testing::Test {
 protected:
  using Call = RecordingCanvas::Call;
  using Op = RecordingCanvas::Op;

  void SetUp() override {
    DecimalSeparator = '.';
    m.LoadPictureClick();
  }
  void TearDown() override { DecimalSeparator = '.'; }

  const Design& D() const { return m.CurrentDesign(); }
  // A state set up as the test needs it: the change committed without an
  // evaluation.
  template <class Change>
  void Set(Change change) {
    Design d = m.CurrentDesign();
    change(d);
    m.CommitDesign(std::move(d), Presenter::Change::kOther, Presenter::Shown::kNotYet);
  }
  void SetLoad(double re, double im) {
    Set([&](Design& d) {
      d.loadRe = re;
      d.loadIm = im;
    });
  }
  // An element at one position; the others keep the kind the reset gave them, "geen".
  void SetElement(int position, std::int16_t kind, double value) {
    Set([&](Design& d) {
      d.Kind(position) = kind;
      d.Value(position) = value;
    });
  }
  void Evaluate() {
    view.chart.Clear();
    m.EvaluateNetwork();
  }
  // "&Bewaren" and "&Openen" with the file dialog answered by this path.
  void Save(const std::string& path) {
    view.chosenFiles = {path};
    m.BewarenClick();
  }
  void Open(const std::string& path) {
    view.chosenFiles = {path};
    m.Openen1Click();
  }

  // ---- The chart ----
  ChartGeometry Geometry() const { return m.Chart(); }
  PixelPoint PixelOf(double R, double X) const {
    return ::PixelOf(Geometry(), *GammaOfImpedance({R, X}, D().znorm));
  }
  void MoveTo(PixelPoint p) { m.SmithPboxMouseMove(p.x, p.y); }
  void MoveTo(int x, int y) { m.SmithPboxMouseMove(x, y); }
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
  // Node 0..3 of the last evaluation.
  std::complex<double> Node(int index) const { return *m.LastEvaluation().Node(index); }

  // ---- The schematic ----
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

  std::string Text(Field f) const { return view.Text(f); }

  FakeView view;
  Presenter m{view};
};
