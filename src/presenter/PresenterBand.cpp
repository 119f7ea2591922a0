// The views that follow every commit, and the chart items of the menu "Beeld".

#include "design/BandSweep.h"
#include "design/MeasurementEdit.h"
#include "presenter/Presenter.h"

void Presenter::AddCommitListener(std::function<void()> listener) {
  commitListeners_.push_back(std::move(listener));
}

void Presenter::NotifyCommit() {
  for (const auto& listener : commitListeners_) listener();
}

ChartOverlay Presenter::OverlayOfEvaluation() {
  measuredLocus_ = locusBand_ ? design::MeasuredLocus(design_, *locusBand_) : std::vector<GammaPoint>{};
  ChartOverlay overlay{&evaluation_, &measuredLocus_};
  overlay.items.admittanceGrid = chartChoice_.admittanceGrid;
  overlay.items.swrCircle = chartChoice_.swrCircle;
  overlay.items.qArcs = chartChoice_.qArcs;
  if (chartChoice_.locusBand) {
    locus_.clear();
    for (const BandSample& s : design::SweepDesign(design_, *chartChoice_.locusBand))
      locus_.push_back({s.gamma.real(), s.gamma.imag()});
    overlay.items.locus = &locus_;
  }
  return overlay;
}
