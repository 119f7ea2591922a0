// Feeds arbitrary Touchstone text to the window's logic as its measured load:
// whatever the reader accepts, the frequency bar from end to end, the locus
// over a band and a click on the chart show the load inside the measured
// range and "Buiten het meetbereik" outside it; only the platform's errors
// (an overflow of a readout) may escape, and letting the measurement go
// brings back exactly the typed load's window.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "Require.h"
#include "design/MeasurementEdit.h"
#include "files/MeasurementFile.h"
#include "platform/Exceptions.h"
#include "platform/NullCanvas.h"
#include "presenter/Presenter.h"
#include "support/FakeWindow.h"

namespace {

struct FuzzWindow : FakeWindow {
  FuzzWindow() {
    chartCanvas = &canvas;
    messageAnswer = ModalResult::mrNo;
  }
  NullCanvas canvas{400, 400};
};

const std::string kOutside = "Buiten het meetbereik";

// The load row and the readouts at one place of the bar.
void CheckAt(Presenter& m, FuzzWindow& v, int percent) {
  try {
    m.ScrollBar1Scroll(percent);
  } catch (const Exception&) {
    return;  // a readout beyond the stored reals, as with a typed load
  }
  const Design& d = m.CurrentDesign();
  const bool covered = d.measurement.curve->Covers(d.freqMHz * 1e6);
  Require(m.LastEvaluation().loadKnown == covered, "a load outside the range or none inside it");
  Require(v.Text(Field::Edit4).starts_with(" " + d.measurement.name + ": "), "the load row names no file");
  // "Buiten het meetbereik van 75 tot 110 GHz": the range follows.
  Require(v.Text(Field::SWRedit).starts_with(kOutside) == !covered, "the SWR does not follow the range");
  Require(v.Text(Field::Edit5).starts_with(kOutside) == !covered, "Z in does not follow the range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string text =
      "# MHz S RI R 50\n" + std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  const TouchstoneResult read = ParseTouchstone(text, 1 + (data[0] & 1));
  const auto* network = std::get_if<TouchstoneNetwork>(&read);
  if (network == nullptr) return 0;

  FuzzWindow view;
  Presenter m(view);
  m.LoadPictureClick();
  // A series capacitor and a line, so that the load travels through the ladder.
  Design d = m.CurrentDesign();
  d.Kind(1) = kSeriesCapacitor;
  d.Value(1) = 10 + data[0];
  d.Kind(2) = kTransmissionLine;
  d.Value(2) = 0.1;
  d.LineZ0(2) = 75;
  m.CommitDesign(d, Presenter::Change::kOther);
  const std::string typed = view.Text(Field::Edit4) + view.Text(Field::Edit5) + view.Text(Field::SWRedit);

  const Measurement measurement{"/fuzz.s1p", "fuzz.s1p", LoadCurveOf(*network)};
  m.CommitDesign(design::WithMeasurement(m.CurrentDesign(), measurement), Presenter::Change::kMeasurement);
  for (int percent = 20; percent <= 500; percent += 37) CheckAt(m, view, percent);
  m.ShowMeasuredLocusOver(
      Band{network->frequencyHz.front() / 1e6 * 0.5, network->frequencyHz.back() / 1e6, 21});
  m.ShowMeasuredLocusOver(std::nullopt);

  // Back at 100 % and let go: the typed load's window as before.
  int centre = 100;
  try {
    m.ScrollBar1Scroll(centre);
  } catch (const Exception&) {
  }
  m.MetingLoslaten1Click();
  Require(view.Text(Field::Edit4) + view.Text(Field::Edit5) + view.Text(Field::SWRedit) == typed,
          "letting go does not bring back the typed load");

  // A click that places the capacitor from the measured load.
  m.CommitDesign(design::WithMeasurement(m.CurrentDesign(), measurement), Presenter::Change::kMeasurement);
  view.SetFocus(Field::Edit1);
  m.SmithPboxMouseMove(150 + data[0] % 100, 200);
  try {
    m.SmithPboxMouseDown(MouseButton::mbLeft, 0, 0);
  } catch (const Exception&) {
  }
  return 0;
}
