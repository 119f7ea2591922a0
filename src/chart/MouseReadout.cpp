#include <cmath>
#include <complex>
#include <string>

#include "chart/Mapping.h"
#include "network/VorlekModule.h"
#include "platform/Format.h"
#include "platform/RealMath.h"

namespace {

bool FitsReal(double v) { return std::fabs(v) < Real::kMax; }

// The phase of rho = u - jv in whole degrees, -180..180, positive in the
// inductive upper half. The arctangent is not used on the centre row.
int AngleDegrees(double u, double v, double reactance) {
  int a;
  if (v == 0)
    a = u >= 0 ? 0 : 180;
  else
    a = Round(std::atan(u / v) * 360 / kTwoPi) + 90;
  return reactance >= 0 ? a : a - 180;
}

std::string ImpedanceText(double r, double x) {
  return FloatToStrF(r, ffFixed, 4, 2) + (x >= 0 ? " +" : " ") + FloatToStrF(x, ffGeneral, 4, 2) + " j ohm";
}

std::string RhoText(double magnitude, int angle) {
  return FloatToStrF(magnitude, ffFixed, 3, 2) + "  hoek: " + IntToStr(angle) + " graden";
}

}  // namespace

void VorlekModule::SmithPboxMouseMove(int X, int Y) {
  FormView& v = View();
  // The blue row is the one a click on the chart sets.
  for (int i = 1; i <= 4; ++i) v.SetFontColor(ValueEdits[i], v.Focused(ValueEdits[i]) ? clBlue : clBlack);

  const auto p = GammaAt({ChartCenterX, ChartCenterY, ChartRadius}, X, Y);
  const std::complex<double> z = p ? ImpedanceOf(*p, Znorm) : std::complex<double>();
  std::string impedance, rho;
  // Without a drawn chart, or with an impedance too large to keep, there is
  // nothing under the cursor to show or to place.
  CursorInChart = false;
  if (p && FitsReal(z.real()) && FitsReal(z.imag())) {
    CursorInChart = InsideChart(*p);
    CursorR = z.real();
    CursorX = z.imag();
    if (CursorInChart) {
      impedance = ImpedanceText(CursorR, CursorX);
      rho = RhoText(std::sqrt(p->re * p->re + p->im * p->im), AngleDegrees(p->re, -p->im, CursorX));
    }
  }
  v.SetText(Field::MuisPosEdit, impedance);
  v.SetText(Field::RhoEdit, rho);
}
