#pragma once
#include <optional>

#include "network/VorlekModule.h"
#include "platform/RealMath.h"

// Chart geometry shared by the evaluation and the element steps. Positions
// are kept as doubles and become pixels only through PixelRound, so that a
// point far off the chart is clamped instead of overflowing an int.

// The chart's centre and outer radius in pixels, from the last redraw.
struct ChartFrame {
  double cx, cy, rc;
};

inline ChartFrame FrameOf(const VorlekModule& m) {
  return {static_cast<double>(m.ChartCenterX), static_cast<double>(m.ChartCenterY),
          static_cast<double>(m.ChartRadius)};
}

// A point on the chart box, in pixels (rounded or not, as the caller needs).
struct TracePoint {
  double x, y;
};

// (r + 1)^2 + n^2 for the normalised impedance r - j*n; zero only at z = -1.
inline double GammaDenominator(double r, double n) { return (r + 1) * (r + 1) + n * n; }

// centre + Round(offset): the offset is rounded first and then added to the
// integer centre; the sum stays within the pixel limit.
inline double OffsetPixel(double centre, double offset) {
  return PixelRound(centre + static_cast<double>(PixelRound(offset)));
}

// The rounded pixel of r - j*n with the denominator d already guarded by the
// caller: (cx + Round(Rc * Re rho), cy + Round(Rc * -Im rho)), inductive up.
inline TracePoint RoundedPoint(const ChartFrame& f, double r, double n, double d) {
  return {OffsetPixel(f.cx, f.rc * ((n * n + r * r - 1) / d)), OffsetPixel(f.cy, f.rc * (2 * n / d))};
}

// The same pixel, or nothing at z = -1, which has no place on the chart.
inline std::optional<TracePoint> RoundedPoint(const ChartFrame& f, double r, double n) {
  const double d = GammaDenominator(r, n);
  if (d == 0) return std::nullopt;
  return RoundedPoint(f, r, n, d);
}

// The chart shows impedances normalised to Znorm; with Znorm = 0 nothing has a
// position on it, so no trace or marker is drawn.
inline bool ChartDefined(const VorlekModule& m) { return m.Znorm != 0; }

// NormR and NegNormX of the working impedance. Both are left at 0 when Znorm
// is 0, where the normalised impedance does not exist.
inline void NormaliseWorkingImpedance(VorlekModule& m) {
  if (!ChartDefined(m)) {
    m.NormR = 0;
    m.NegNormX = 0;
    return;
  }
  m.NormR = m.ZRe / m.Znorm;
  m.NegNormX = -m.ZIm / m.Znorm;
}
