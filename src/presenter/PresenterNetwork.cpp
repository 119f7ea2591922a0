// The reset, the repaint, the evaluation and the frequency bar.

#include "design/Frequency.h"
#include "presenter/Presenter.h"
#include "presenter/Readouts.h"

void Presenter::LoadPictureClick() {
  view_.LayOutWindow();
  DrawSmithChart();
  view_.SetText(Field::Edit5, kNotYetComputed);
  view_.SetText(Field::Edit6, kNotYetComputed);
  view_.SetFontColor(Field::Edit4, clBlue);
  reset_ = true;
  // Every box gets its tile again, changed or not.
  tilesShown_ = {-1, -1, -1};
  DrawTile(Box::ZlBox, kLoadKind);
  DrawTile(Box::ZinBox, 0);
  view_.SetScrollBarRange(20, 500, 10, 1);
  view_.SetScrollPosition(100);
  CommitDesign(ResetDesign(design_), Change::kReset, Shown::kNotYet);
  view_.SetFocus(RowField(design_.selectedRow));
  FoEditChange();
  view_.SetText(Field::SWRedit, "");
}

void Presenter::FormPaint() {
  if (!reset_) return;
  DrawTile(Box::ZlBox, kLoadKind);
  DrawTile(Box::ZinBox, 0);
  for (int p = 1; p <= 3; ++p) DrawTile(BoxOfPosition(p), design_.Kind(p));
  EvaluateNetwork();
}

void Presenter::DrawSmithChart() { renderer_.DrawGrid(view_.ChartCanvas()); }

// The chart first, then the SWR of the last node marked; an evaluation that
// failed stops there with its error, as the readouts of Z_in cannot be made.
void Presenter::EvaluateNetwork() {
  evaluation_ = design::EvaluateDesign(design_);
  renderer_.Show(view_.ChartCanvas(), OverlayOfEvaluation());
  if (const NodeMark* last = evaluation_.LastMark()) view_.SetText(Field::SWRedit, SwrText(*last));
  evaluation_.ThrowIfFailed();
  ShowReadouts();
}

// Each readout field is written once with its final text; a readout too large
// for a stored real raises its error after the ones before it are written.
void Presenter::ShowReadouts() {
  const std::complex<double> input = RoundedForReadout(*evaluation_.Node(3));
  std::string series = SeriesReadout(input, evaluation_.omega);
  std::string parallel;
  try {
    parallel = ParallelReadout(input, evaluation_.omega);
  } catch (...) {
    view_.SetText(Field::Edit5, series);
    throw;
  }
  // A row that shows only its kind's name has no value entered yet.
  if (design::HasPendingEntry(design_)) series = parallel = kCannotCompute;
  view_.SetText(Field::Edit5, series);
  view_.SetText(Field::Edit6, parallel);
}

void Presenter::ScrollBar1Scroll(int& ScrollPos) {
  Apply(design::SweepTo(WithSelectionShown(), ScrollPos), Change::kFrequency, Shown::kEvaluation);
}

void Presenter::FoEditChange() { view_.SetScrollPosition(100); }
