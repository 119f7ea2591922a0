#pragma once
#include <QImage>
#include <map>
#include <string>

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/FormView.h"
#include "platform/NullCanvas.h"
#include "platform/qt/QtCanvas.h"

// The window and the ladder the benchmarks share.

constexpr int kBenchChartSide = 1000;

// A window whose chart is a 1000 x 1000 image and whose fields keep their
// texts and colours; the schematic boxes draw nothing.
class BenchView : public FormView {
 public:
  BenchView() : image_(kBenchChartSide, kBenchChartSide, QImage::Format_RGB32), chart_(&image_) {}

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
  Canvas& BoxCanvas(Box) override { return box_; }
  void SetScrollBarRange(int, int, int, int) override {}
  void SetScrollPosition(int position) override { scroll_ = position; }
  int ScrollPosition() const override { return scroll_; }
  std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override {
    return defaultText;
  }
  ModalResult MessageDlg(const std::string&, MsgDlgType, MsgDlgButtons) override { return ModalResult::mrOk; }
  bool ExecuteOpenDialog(std::string&) override { return false; }
  bool ExecuteSaveDialog(std::string&) override { return false; }

  QImageCanvas& Chart() { return chart_; }

 private:
  QImage image_;
  QImageCanvas chart_;
  NullCanvas box_{50, 89};
  std::map<Field, std::string> texts_;
  std::map<Field, Color> colors_;
  Field focus_ = Field::Edit4;
  std::string caption_;
  int scroll_ = 100;
};

// Load 10 - j20 ohm through a series capacitor, a line and a parallel
// inductor at 100 MHz: two arcs, a 360-segment line, eight markers.
inline void SetLadder(VorlekModule& m) {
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
}
