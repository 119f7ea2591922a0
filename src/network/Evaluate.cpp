#include "rf/Evaluate.h"

#include <cmath>
#include <complex>
#include <iterator>
#include <string>

#include "chart/Overlay.h"
#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "platform/RealMath.h"

namespace {

// The one text for a readout that has no value.
const std::string kCannotCompute = "Kan niet berekend worden";

// Fixed and general readout formats: four significant digits, decimals by size.
std::string Fx(double v) { return FloatToStrF(v, ffFixed, 4, DecimalsFor(v)); }
std::string Gx(double v) { return FloatToStrF(v, ffGeneral, 4, DecimalsFor(v)); }

// Z_in as resistance plus reactance, with the capacitance or inductance of that reactance.
std::string SeriesReadout(double r, double x, double omega) {
  if (x < 0) {
    const Real cs = -1e12 / (omega * x);
    return Fx(r) + " " + Gx(x) + " j ohm (Cs=" + Fx(cs) + " pF)";
  }
  const Real ls = x * 1e6 / omega;
  return Fx(r) + " +" + Gx(x) + " j ohm (Ls=" + Fx(ls) + " uH)";
}

// Z_in as a parallel resistance and reactance; the 1e-10 offsets keep a zero
// part from dividing by zero (a pure resistance gets a huge parallel reactance).
std::string ParallelReadout(double r, double x, double omega) {
  const Real rp = r + x * x / (r + 1e-10);
  const Real xp = x + r * r / (x + 1e-10);
  if (x < 0) {
    const Real cp = -1e12 / (omega * xp);
    return Fx(rp) + " // " + Gx(xp) + " j ohm (Cp=" + Fx(cp) + " pF)";
  }
  const Real lp = xp * 1e6 / omega;
  return Fx(rp) + " // " + Gx(xp) + " j ohm (Lp=" + Fx(lp) + " uH)";
}

// A row that still shows only its kind's name has no value entered yet.
bool ShowsOnlyKindName(const std::string& rowText, int kind) {
  if (rowText == " geen" || kind < 0 || kind >= static_cast<int>(std::size(ElementType))) return false;
  return rowText == " " + ElementType[kind];
}

}  // namespace

std::int16_t DecimalsFor(double V) {
  std::int16_t decimals = 3;
  if (V > 10) decimals = 2;
  if (V > 100) decimals = 1;
  if (V > 1000) decimals = 0;
  return decimals;
}

namespace {

Ladder LadderOf(const VorlekModule& m) {
  Ladder ladder;
  for (int i = 1; i <= 3; ++i) {
    Element& e = ladder.At(i);
    e.kind = m.ElementKinds[i];
    e.value = m.ElementValues[i];
    e.lineZ0 = m.LineZ0[i];
  }
  return ladder;
}

std::string SwrText(const NodeMark& mark) {
  if (!mark.placed) return kCannotCompute;
  if (!mark.swr) return "oneindig";
  return FloatToStrF(*mark.swr, ffGeneral, 3, 1);
}

}  // namespace

void VorlekModule::EvaluateNetwork() {
  DrawSmithChart();
  Omega = AngularFrequencyOf(FreqMHz);
  const Evaluation e = Evaluate(LadderOf(*this), {ZLoadRe, ZLoadIm}, Omega, FoOmega, Znorm);
  DrawEvaluation(View().ChartCanvas(), {ChartCenterX, ChartCenterY, ChartRadius}, e);
  NodeRe[0] = e.load.real();
  NodeIm[0] = e.load.imag();
  for (std::size_t i = 0; i < e.steps.size(); ++i) {
    const ElementStep& step = e.steps[i];
    // A zero capacitor or inductor value stays replaced, as the old steps left it.
    if (step.valueUsed != ElementValues[i + 1]) ElementValues[i + 1] = step.valueUsed;
    if (!step.node) continue;
    NodeRe[i + 1] = step.node->real();
    NodeIm[i + 1] = step.node->imag();
  }
  if (const NodeMark* last = e.LastMark()) View().SetText(Field::SWRedit, SwrText(*last));
  e.ThrowIfFailed();

  const std::complex<double> input = RoundedForReadout(*e.Node(3));
  ZRe = input.real();
  ZIm = input.imag();
  View().SetText(Field::Edit5, SeriesReadout(ZRe, ZIm, Omega));
  View().SetText(Field::Edit6, ParallelReadout(ZRe, ZIm, Omega));
  for (int i = 1; i <= 3; ++i) {
    if (ShowsOnlyKindName(View().Text(ValueEdits[i]), ElementKinds[i])) {
      View().SetText(Field::Edit5, kCannotCompute);
      View().SetText(Field::Edit6, kCannotCompute);
    }
  }
}

void VorlekModule::ScrollBar1Scroll(int& ScrollPos) {
  // FoOmega / (2 pi 1e8) is Fo in MHz per percent of the bar.
  FreqMHz = FoOmega * ScrollPos / 628318530.7179587;
  View().SetText(Field::FreqText, FloatToStrF(FreqMHz, ffFixed, 4, DecimalsFor(FreqMHz)));
  EvaluateNetwork();
}

void VorlekModule::FoEditChange() { View().SetScrollPosition(100); }

void VorlekModule::SetFoEditText(const std::string& text) {
  View().SetText(Field::FoEdit, text);
  FoEditChange();
}
