#include <cmath>
#include <optional>
#include <string>

#include "network/Kinds.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "platform/RealMath.h"
#include "rf/Gamma.h"

namespace {

constexpr double kPi = kTwoPi / 2;

const std::string kSeriesCapacitorRefused = "Negatieve condensatoren bestaan niet, gebruik een serie SPOEL";
const std::string kParallelCapacitorRefused =
    "Negatieve condensatoren bestaan niet, gebruik een parallel SPOEL";
const std::string kSeriesInductorRefused = "Negatieve spoelen bestaan niet, gebruik een serie CONDENSATOR";
const std::string kParallelInductorRefused =
    "Negatieve spoelen bestaan niet, gebruik een parallel CONDENSATOR";
const std::string kResistorRefused = "Negatieve weerstanden bestaan niet!";

// What a click asks of an element: a value to place, a refusal with the
// warning that names the kind to use instead, or nothing at all.
struct Placement {
  std::optional<double> value;
  std::string refusal;
};

Placement Refused(const std::string& text) { return {std::nullopt, text}; }
Placement Place(double value) { return {value, ""}; }
Placement Nothing() { return {}; }

// Placement needs a positive quantity d; otherwise the element would have to
// be negative or zero.
Placement IfPositive(double d, double value, const std::string& refusal) {
  return d <= 0 ? Refused(refusal) : Place(value);
}

double Susceptance(double r, double x) {
  double m = r * r + x * x;
  if (m == 0) m = 1e-12;
  return -x / m;
}

double ParallelResistance(double r, double x) { return r + x * x / (r + 1e-12); }

// The angle of the point's reflection coefficient against z0, measured
// clockwise from the short-circuit direction, in (0, 2 pi]. A point that
// matches the line (rho = 0) has no direction and gives none.
std::optional<double> LineAngle(double resistance, double reactance, double z0) {
  const auto gamma = GammaOf(resistance / z0, reactance / z0);
  if (!gamma) return std::nullopt;
  const double re = gamma->re, im = gamma->im;
  if (!std::isfinite(re) || !std::isfinite(im) || (re == 0 && im == 0)) return std::nullopt;
  // On the imaginary axis the arctangent takes its limit.
  const double alpha = re == 0 ? kPi / 2 : std::atan(std::fabs(im / re));
  if (im > 0) return re > 0 ? kPi - alpha : alpha;
  return re > 0 ? kPi + alpha : kTwoPi - alpha;
}

// The line turns rho clockwise, a full turn per half wavelength: its length in
// wavelengths is the turn from node b to the clicked direction, 0 <= L < 0.5.
Placement LineLength(double rb, double xb, double rc, double xc, double z0) {
  const auto tb = LineAngle(rb, xb, z0), tc = LineAngle(rc, xc, z0);
  if (!tb || !tc) return Nothing();
  const double turn = *tc < *tb ? *tc + kTwoPi - *tb : *tc - *tb;
  return Place(turn / (2 * kTwoPi));
}

Placement ParallelResistor(double rb, double xb, double rc, double xc) {
  const double pb = ParallelResistance(rb, xb), pc = ParallelResistance(rc, xc);
  // The clicked conductance is that of node b: only an open circuit gets there.
  if (pb == pc) return Nothing();
  const double r = pb * pc / (pb - pc);
  return IfPositive(r, r, kResistorRefused);
}

// The value that takes node b (rb + j xb) to the clicked impedance along the
// one coordinate the element can change.
Placement ElementValueFor(int kind, double rb, double xb, double rc, double xc, double omega, double z0) {
  switch (kind) {
    case kSerieCondensator:
      return IfPositive(xb - xc, 1e12 / (omega * (xb - xc)), kSeriesCapacitorRefused);
    case kParallelCondensator: {
      const double d = Susceptance(rc, xc) - Susceptance(rb, xb);
      return IfPositive(d, d * 1e12 / omega, kParallelCapacitorRefused);
    }
    case kTransmissielijn:
      return LineLength(rb, xb, rc, xc, z0);
    case kSerieSpoel:
      return IfPositive(xc - xb, (xc - xb) * 1e6 / omega, kSeriesInductorRefused);
    case kParallelSpoel: {
      const double d = Susceptance(rb, xb) - Susceptance(rc, xc);
      return IfPositive(d, 1e6 / (omega * d), kParallelInductorRefused);
    }
    case kSerieWeerstand:
      return IfPositive(rc - rb, rc - rb, kResistorRefused);
    case kParallelWeerstand:
      return ParallelResistor(rb, xb, rc, xc);
    default:
      return Nothing();
  }
}

// Only a value that can be stored is placed; anything else would end in an
// error or in garbage on the chart.
bool Storable(double v) { return std::fabs(v) < Real::kMax; }

}  // namespace

namespace {

// The load takes the clicked impedance itself, and the frequency it was
// clicked at becomes the design frequency.
void PlaceLoad(VorlekModule& m) {
  m.ZLoadReText = FloatToStrF(m.CursorR, ffFixed, 4, 2);
  m.ZLoadImText = FloatToStrF(m.CursorX, ffFixed, 4, 2);
  m.FoOmega = kTwoPi * m.FreqMHz * 1e6;
  m.ParseElementText(4);
}

// The value travels as text, exactly as if it had been typed.
void PlaceElement(VorlekModule& m, int k) {
  const Placement p = ElementValueFor(m.ElementKinds[k], m.NodeRe[k - 1], m.NodeIm[k - 1], m.CursorR,
                                      m.CursorX, m.Omega, m.LineZ0[k]);
  if (!p.refusal.empty()) {
    m.View().MessageDlg(p.refusal, MsgDlgType::mtWarning, mbOK);
    return;
  }
  if (!p.value || !Storable(*p.value)) return;
  m.ElementTexts[k] = FloatToStrF(*p.value, ffFixed, 4, DecimalsFor(*p.value));
  // The line's own impedance is read back unchanged from the shared text.
  if (m.ElementKinds[k] == kTransmissielijn) m.LineZ0Text = FloatToStr(m.LineZ0[k]);
  m.ParseElementText(k);
}

}  // namespace

// The clicked impedance is the one the last mouse move found. The evaluation
// before the placement brings the node impedances up to date; the one after
// it draws the new path.
void VorlekModule::SmithPboxMouseDown(MouseButton, int, int) {
  EvaluateNetwork();
  FormView& v = View();
  if (v.Focused(ValueEdits[4]) && CursorInChart) PlaceLoad(*this);
  for (int k = 1; k <= 3; ++k) {
    if (!v.Focused(ValueEdits[k])) continue;
    PlacePos = static_cast<std::int16_t>(k);
    PlaceElement(*this, PlacePos);
  }
  EvaluateNetwork();
}
