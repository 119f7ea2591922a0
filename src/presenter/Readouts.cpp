#include "presenter/Readouts.h"

#include "design/Decimals.h"
#include "platform/Format.h"
#include "platform/Real.h"
#include "platform/Translation.h"

const std::string kCannotCompute = VORLEK_TEXT("Vorlek", "Kan niet berekend worden");
const std::string kNotYetComputed = VORLEK_TEXT("Vorlek", " Nog niet berekend");

namespace {

// Fixed and general readout formats: four significant digits, decimals by size.
std::string Fx(double v) { return FloatToStrF(v, ffFixed, 4, DecimalsFor(v)); }
std::string Gx(double v) { return FloatToStrF(v, ffGeneral, 4, DecimalsFor(v)); }

}  // namespace

std::string SwrText(const NodeMark& mark) {
  if (!mark.placed) return kCannotCompute;
  if (!mark.swr) return VORLEK_TEXT("Vorlek", "oneindig");
  return FloatToStrF(*mark.swr, ffGeneral, 3, 1);
}

std::string SeriesReadout(std::complex<double> z, double omega) {
  const double r = z.real(), x = z.imag();
  if (x < 0) {
    const Real cs = -1e12 / (omega * x);
    return Fx(r) + " " + Gx(x) + " j ohm (Cs=" + Fx(cs) + " pF)";
  }
  const Real ls = x * 1e6 / omega;
  return Fx(r) + " +" + Gx(x) + " j ohm (Ls=" + Fx(ls) + " uH)";
}

// The 1e-10 offsets keep a zero part from dividing by zero (a pure resistance
// gets a huge parallel reactance).
std::string ParallelReadout(std::complex<double> z, double omega) {
  const double r = z.real(), x = z.imag();
  const Real rp = r + x * x / (r + 1e-10);
  const Real xp = x + r * r / (x + 1e-10);
  if (x < 0) {
    const Real cp = -1e12 / (omega * xp);
    return Fx(rp) + " // " + Gx(xp) + " j ohm (Cp=" + Fx(cp) + " pF)";
  }
  const Real lp = xp * 1e6 / omega;
  return Fx(rp) + " // " + Gx(xp) + " j ohm (Lp=" + Fx(lp) + " uH)";
}
