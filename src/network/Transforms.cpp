#include <cmath>
#include <optional>
#include <stdexcept>

#include "network/TraceGeometry.h"
#include "network/VorlekModule.h"
#include "platform/RealMath.h"

// Each step replaces the working impedance ZRe + j ZIm by the one seen after
// the element at ElementIndex and draws the path between the two on the chart.

namespace {

// The square a chart circle is inscribed in, corners in the order the arc takes them.
struct Square {
  double x1, y1, x2, y2;
};

// Constant resistance r: centre (r/(r+1), 0), radius 1/(r+1).
Square ResistanceSquare(const ChartFrame& f, double r) {
  return {f.cx + f.rc * (1 - 2 / (r + 1)), f.cy + f.rc / (r + 1), f.cx + f.rc, f.cy - f.rc / (r + 1)};
}

// Constant conductance g: the mirror of the resistance circle through the centre.
Square ConductanceSquare(const ChartFrame& f, double g) {
  return {f.cx - f.rc * (1 - 2 / (g + 1)), f.cy - f.rc / (g + 1), f.cx - f.rc, f.cy + f.rc / (g + 1)};
}

// Constant reactance through n (minus the normalised reactance).
Square ReactanceSquare(const ChartFrame& f, double n) {
  return {f.cx + f.rc * (1 - 1 / n), f.cy, f.cx + f.rc * (1 + 1 / n), f.cy + 2 * f.rc / n};
}

// Constant normalised susceptance b.
Square SusceptanceSquare(const ChartFrame& f, double b) {
  return {f.cx + f.rc * (-1 - 1 / b), f.cy, f.cx + f.rc * (1 / b - 1), f.cy + 2 * f.rc / b};
}

// The resistor circles grow without bound as the reactance vanishes; from this
// size on they are drawn as the straight line they approach.
bool TooLargeToDraw(const Square& q) { return std::fabs(std::nearbyint(q.y2)) >= 8000; }

// The trace from s to e: an arc of the square's circle, counter-clockwise on
// the screen, or a straight line when p0 and p1 are at most sqrt(10) pixels
// apart (an arc between nearly equal ends would come out as a whole circle).
void DrawTrace(Canvas& c, const Square& q, TracePoint p0, TracePoint p1, TracePoint s, TracePoint e,
               bool straight) {
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  if (!straight && dx * dx + dy * dy > 10) {
    c.Arc(PixelRound(q.x1), PixelRound(q.y1), PixelRound(q.x2), PixelRound(q.y2), PixelRound(s.x),
          PixelRound(s.y), PixelRound(e.x), PixelRound(e.y));
  } else {
    c.MoveTo(PixelRound(s.x), PixelRound(s.y));
    c.LineTo(PixelRound(e.x), PixelRound(e.y));
  }
}

// The trace of a capacitor or inductor. Its ends have no place when the
// impedance is exactly -Znorm, and then nothing is drawn.
void DrawCircleTrace(VorlekModule& m, const Square& q, std::optional<TracePoint> p0,
                     std::optional<TracePoint> p1, bool startAtP0) {
  Canvas& c = m.View().ChartCanvas();
  c.Pen.Color = clRed;
  if (!ChartDefined(m) || !p0 || !p1) return;
  DrawTrace(c, q, *p0, *p1, startAtP0 ? *p0 : *p1, startAtP0 ? *p1 : *p0, false);
}

// The position being evaluated; the arrays are indexed by it.
int Position(std::int16_t index) {
  if (index < 1 || index > 3) throw std::out_of_range("element position out of range");
  return index;
}

// The series resistor's chart point, kept unrounded until it is drawn.
TracePoint ExactPoint(const ChartFrame& f, double r, double n, double d) {
  return {f.cx + f.rc * ((n * n + r * r - 1) / d), f.cy + f.rc * (2 * n / d)};
}

double GuardedAtZero(double d, double substitute) { return d == 0 ? substitute : d; }
double GuardedBelow(double d, double limit) { return std::fabs(d) < limit ? limit : d; }

}  // namespace

void VorlekModule::InvertWorkingImpedance() {
  if (ZRe > 1e14) ZRe = 1e14;
  if (ZIm > 1e14) ZIm = 1e14;
  Real d = ZIm * ZIm + ZRe * ZRe;
  if (d == 0) d = 1e-12;
  ZRe = ZRe / d;
  ZIm = -ZIm / d;
}

void VorlekModule::ApplySeriesCapacitor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  const Square q = ResistanceSquare(f, NormR);
  const auto p0 = RoundedPoint(f, NormR, NegNormX);
  if (ElementValues[i] == 0) ElementValues[i] = 1e-12;
  ZIm = ZIm - 1 / (Omega * ElementValues[i] * 1e-12);
  if (ChartDefined(*this)) NegNormX = -ZIm / Znorm;
  DrawCircleTrace(*this, q, p0, RoundedPoint(f, NormR, NegNormX), true);
}

void VorlekModule::ApplySeriesInductor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  const Square q = ResistanceSquare(f, NormR);
  const auto p0 = RoundedPoint(f, NormR, NegNormX);
  ZIm = ZIm + Omega * ElementValues[i] * 1e-6;
  if (ChartDefined(*this)) NegNormX = -ZIm / Znorm;
  DrawCircleTrace(*this, q, p0, RoundedPoint(f, NormR, NegNormX), false);
}

void VorlekModule::ApplyParallelCapacitor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  const double g = NormR / (NormR * NormR + NegNormX * NegNormX);
  const Square q = ConductanceSquare(f, g);
  const auto p0 = RoundedPoint(f, NormR, NegNormX);
  InvertWorkingImpedance();
  ZIm = ZIm + Omega * ElementValues[i] * 1e-12;
  InvertWorkingImpedance();
  NormaliseWorkingImpedance(*this);
  DrawCircleTrace(*this, q, p0, RoundedPoint(f, NormR, NegNormX), false);
}

void VorlekModule::ApplyParallelInductor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  const double g = NormR / (NormR * NormR + NegNormX * NegNormX);
  const Square q = ConductanceSquare(f, g);
  const auto p0 = RoundedPoint(f, NormR, NegNormX);
  if (ElementValues[i] == 0) ElementValues[i] = 1e-12;
  InvertWorkingImpedance();
  ZIm = ZIm - 1 / (Omega * ElementValues[i] * 1e-6);
  InvertWorkingImpedance();
  NormaliseWorkingImpedance(*this);
  DrawCircleTrace(*this, q, p0, RoundedPoint(f, NormR, NegNormX), true);
}

void VorlekModule::ApplySeriesResistor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  if (NegNormX == 0) NegNormX = 1e-12;
  const Square q = ReactanceSquare(f, NegNormX);
  const TracePoint p0 =
      ExactPoint(f, NormR, NegNormX, GuardedAtZero(GammaDenominator(NormR, NegNormX), 1e-6));
  ZRe = ZRe + ElementValues[i];
  NormaliseWorkingImpedance(*this);
  const TracePoint p1 =
      ExactPoint(f, NormR, NegNormX, GuardedAtZero(GammaDenominator(NormR, NegNormX), 1e-12));
  Canvas& c = View().ChartCanvas();
  c.Pen.Color = clRed;
  if (!ChartDefined(*this)) return;
  // A resistance moves inductive and capacitive impedances round their circle in opposite senses.
  const bool capacitive = ZIm < 0;
  DrawTrace(c, q, p0, p1, capacitive ? p1 : p0, capacitive ? p0 : p1, TooLargeToDraw(q));
}

void VorlekModule::ApplyParallelResistor() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  InvertWorkingImpedance();
  double b = ZIm * Znorm;
  if (std::fabs(b) < 1e-15) b = 1e-15;
  const Square q = SusceptanceSquare(f, b);
  const TracePoint p0 =
      RoundedPoint(f, NormR, NegNormX, GuardedBelow(GammaDenominator(NormR, NegNormX), 1e-15));
  ZRe = ZRe + 1 / (ElementValues[i] + 1e-12);
  InvertWorkingImpedance();
  NormaliseWorkingImpedance(*this);
  const TracePoint p1 =
      RoundedPoint(f, NormR, NegNormX, GuardedBelow(GammaDenominator(NormR, NegNormX), 1e-15));
  Canvas& c = View().ChartCanvas();
  c.Pen.Color = clRed;
  if (!ChartDefined(*this)) return;
  const bool capacitive = ZIm < 0;
  DrawTrace(c, q, p0, p1, capacitive ? p0 : p1, capacitive ? p1 : p0, TooLargeToDraw(q));
}

void VorlekModule::ApplyTransmissionLine() {
  const int i = Position(ElementIndex);
  const ChartFrame f = FrameOf(*this);
  Canvas& c = View().ChartCanvas();
  const bool draw = ChartDefined(*this);
  // A point at z = -1 has no place on the chart; the polyline is broken there.
  bool penDown = false;
  if (draw) {
    const TracePoint p0 =
        RoundedPoint(f, NormR, NegNormX, GuardedAtZero(GammaDenominator(NormR, NegNormX), 1e-14));
    c.MoveTo(PixelRound(p0.x), PixelRound(p0.y));
    penDown = true;
  }
  // The entering impedance is the line's load for the whole sweep.
  const Real rl = ZRe;
  const Real xl = ZIm;
  const Real z0 = LineZ0[i];
  const Real length = ElementValues[i] * Omega / FoOmega;  // wavelengths at the analysis frequency
  for (int k = 1; k <= 360; ++k) {
    const Real theta = kTwoPi * length * k / 360;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    // Zin = Z0 (ZL + j Z0 tan t) / (Z0 + j ZL tan t), both sides times cos t so that 90 degrees needs no
    // care.
    const Real nr = z0 * rl * cosT;
    const Real ni = z0 * z0 * sinT + z0 * xl * cosT;
    const Real mr = z0 * cosT - xl * sinT;
    const Real mi = rl * sinT;
    Real q = mr * mr + mi * mi;
    if (q == 0) q = 1e-10;
    ZRe = (nr * mr + ni * mi) / q;
    ZIm = (ni * mr - nr * mi) / q;
    NormaliseWorkingImpedance(*this);
    if (!draw) continue;
    c.Pen.Color = clRed;
    const auto p = RoundedPoint(f, NormR, NegNormX);
    if (!p) {
      penDown = false;
    } else if (penDown) {
      c.LineTo(PixelRound(p->x), PixelRound(p->y));
    } else {
      c.MoveTo(PixelRound(p->x), PixelRound(p->y));
      penDown = true;
    }
  }
}
