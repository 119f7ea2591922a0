#include <cmath>
#include <iterator>
#include <string>

#include "network/Kinds.h"
#include "network/TraceGeometry.h"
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

void VorlekModule::EvaluateNetwork() {
  DrawSmithChart();
  ZRe = ZLoadRe;
  ZIm = ZLoadIm;
  NodeRe[0] = ZRe;
  NodeIm[0] = ZIm;
  Omega = FreqMHz * kTwoPi * 1e6;
  if (Omega == 0) Omega = 1e-14;
  MarkNode(ZRe, ZIm, 1);

  using Step = void (VorlekModule::*)();
  static constexpr Step kSteps[9] = {nullptr,
                                     nullptr,
                                     &VorlekModule::ApplySeriesCapacitor,
                                     &VorlekModule::ApplyParallelCapacitor,
                                     &VorlekModule::ApplyTransmissionLine,
                                     &VorlekModule::ApplySeriesInductor,
                                     &VorlekModule::ApplyParallelInductor,
                                     &VorlekModule::ApplySeriesResistor,
                                     &VorlekModule::ApplyParallelResistor};
  for (ElementIndex = 1; ElementIndex <= 3; ++ElementIndex) {
    // The steps divide by both parts, so neither may be zero.
    if (std::fabs(ZRe) < 1e-14) ZRe = 1e-14;
    if (std::fabs(ZIm) < 1e-14) ZIm = 1e-14;
    View().ChartCanvas().Pen.Width = 2;
    NormaliseWorkingImpedance(*this);
    const int kind = ElementKinds[ElementIndex];
    if (kind >= kSerieCondensator && kind <= kParallelWeerstand) (this->*kSteps[kind])();
    MarkNode(ZRe, ZIm, ElementIndex == 3 ? 0 : 1);
    NodeRe[ElementIndex] = ZRe;
    NodeIm[ElementIndex] = ZIm;
  }

  if (std::fabs(ZRe) < 0.0001) ZRe = 0;
  if (std::fabs(ZIm) < 0.0001) ZIm = 0;
  View().SetText(Field::Edit5, SeriesReadout(ZRe, ZIm, Omega));
  View().SetText(Field::Edit6, ParallelReadout(ZRe, ZIm, Omega));
  for (int i = 1; i <= 3; ++i) {
    if (ShowsOnlyKindName(View().Text(ValueEdits[i]), ElementKinds[i])) {
      View().SetText(Field::Edit5, kCannotCompute);
      View().SetText(Field::Edit6, kCannotCompute);
    }
  }
}

void VorlekModule::MarkNode(double R, double X, std::int16_t Kind) {
  Canvas& canvas = View().ChartCanvas();
  // With Znorm = 0 or at z = -1 (D = 0) the node has no reflection
  // coefficient: no SWR and no place on the chart.
  bool placed = false;
  Real a, b;
  if (Znorm != 0) {
    const Real r = R / Znorm;
    const Real x = -X / Znorm;
    const Real d = (r + 1) * (r + 1) + x * x;
    if (d != 0) {
      a = (r * r + x * x - 1) / d;
      b = 2 * x / d;
      placed = true;
    }
  }
  if (placed) {
    ReflMag = std::sqrt(a * a + b * b);
    if (ReflMag < 0.99) {
      const Real swr = (1 + ReflMag) / (1 - ReflMag);
      View().SetText(Field::SWRedit, FloatToStrF(swr, ffGeneral, 3, 1));
    } else {
      View().SetText(Field::SWRedit, "oneindig");
    }
  } else {
    View().SetText(Field::SWRedit, kCannotCompute);
  }

  canvas.Pen.Mode = PenMode::pmCopy;
  canvas.Pen.Width = 1;
  if (placed) {
    const ChartFrame f = FrameOf(*this);
    const int ax = static_cast<int>(OffsetPixel(f.cx, -(a * f.rc)));
    const int ay = static_cast<int>(OffsetPixel(f.cy, -(b * f.rc)));
    canvas.Pen.Color = Kind == 1 ? clBlue : clGreen;
    canvas.Brush.SetColor(clWhite);
    canvas.Ellipse(ax - 3, ay - 3, ax + 3, ay + 3);

    const int zx = static_cast<int>(OffsetPixel(f.cx, a * f.rc));
    const int zy = static_cast<int>(OffsetPixel(f.cy, b * f.rc));
    canvas.Pen.Color = Kind == 1 ? clRed : clGreen;
    canvas.Brush.SetColor(Kind == 1 ? clRed : clLime);
    canvas.Ellipse(zx - 3, zy - 3, zx + 3, zy + 3);
  }
  canvas.Pen.Color = clBlack;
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
