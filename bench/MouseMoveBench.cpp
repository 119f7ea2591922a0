#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/FormView.h"
#include "platform/RealMath.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"

namespace {

constexpr int kSide = 1000;

// A window whose chart is a 1000 x 1000 image and whose fields keep their
// texts and colours, as the readout writes both on every move.
class MouseView : public FormView {
 public:
  MouseView() : image_(kSide, kSide, QImage::Format_RGB32), chart_(&image_), box_(50, 89) {}

  std::string Text(Field f) const override {
    auto it = texts_.find(f);
    return it == texts_.end() ? std::string() : it->second;
  }
  void SetText(Field f, const std::string& text) override { texts_[f] = text; }
  Color FontColor(Field f) const override {
    auto it = colors_.find(f);
    return it == colors_.end() ? clBlack : it->second;
  }
  void SetFontColor(Field f, Color c) override { colors_[f] = c; }
  bool Focused(Field f) const override { return f == focus_; }
  void SetFocus(Field f) override { focus_ = f; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void LayOutWindow() override {}
  Canvas& ChartCanvas() override { return chart_; }
  Canvas& BoxCanvas(Box) override {
    box_.Clear();
    return box_;
  }
  void SetScrollBarRange(int, int, int, int) override {}
  void SetScrollPosition(int position) override { scroll_ = position; }
  int ScrollPosition() const override { return scroll_; }
  std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override {
    return defaultText;
  }
  ModalResult MessageDlg(const std::string&, MsgDlgType, MsgDlgButtons) override { return ModalResult::mrOk; }
  bool ExecuteOpenDialog(std::string&) override { return false; }
  bool ExecuteSaveDialog(std::string&) override { return false; }

 private:
  QImage image_;
  QImageCanvas chart_;
  RecordingCanvas box_;
  std::map<Field, std::string> texts_;
  std::map<Field, Color> colors_;
  Field focus_ = Field::Edit4;
  std::string caption_;
  int scroll_ = 100;
};

// Load 10 - j20 ohm through a series capacitor, a line and a parallel
// inductor at 100 MHz, element 2 selected, the chart drawn once.
void PrepareLadder(VorlekModule& m, MouseView& view) {
  m.LoadPictureClick();
  m.ZLoadRe = 10;
  m.ZLoadIm = -20;
  m.ElementKinds[1] = kSerieCondensator;
  m.ElementValues[1] = 50;
  m.ElementKinds[2] = kTransmissielijn;
  m.ElementValues[2] = 0.1;
  m.LineZ0[2] = 50;
  m.ElementKinds[3] = kParallelSpoel;
  m.ElementValues[3] = 0.1;
  view.SetFocus(Field::Edit2);
  m.EvaluateNetwork();
}

// Cursor positions on a spiral from the centre out past the rim, so that the
// moves meet every quadrant, both texts and the empty readout outside.
std::vector<std::pair<int, int>> Path(const VorlekModule& m) {
  std::vector<std::pair<int, int>> path;
  for (int i = 0; i < 256; ++i) {
    const double r = 1.05 * m.ChartRadius * i / 255, angle = 0.37 * i;
    path.emplace_back(m.ChartCenterX + Round(r * std::cos(angle)),
                      m.ChartCenterY + Round(r * std::sin(angle)));
  }
  return path;
}

void BM_SmithPboxMouseMove(benchmark::State& state) {
  MouseView view;
  VorlekModule m(view);
  PrepareLadder(m, view);
  const auto path = Path(m);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [x, y] = path[i++ % path.size()];
    m.SmithPboxMouseMove(x, y);
  }
  benchmark::DoNotOptimize(view.Text(Field::MuisPosEdit));
}
BENCHMARK(BM_SmithPboxMouseMove)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The evaluation on the same window and ladder, to read the ratio of the two.
void BM_EvaluateNetworkUnderTheMouse(benchmark::State& state) {
  MouseView view;
  VorlekModule m(view);
  PrepareLadder(m, view);
  for (auto _ : state) m.EvaluateNetwork();
  benchmark::DoNotOptimize(view.Text(Field::Edit5));
}
BENCHMARK(BM_EvaluateNetworkUnderTheMouse)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace
