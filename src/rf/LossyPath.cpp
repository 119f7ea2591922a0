#include "rf/LossyPath.h"

#include <cmath>
#include <vector>

namespace {

// The polyline's pieces: no chord longer than this (in units of the chart's
// radius), no point of the path farther than this from its chord. At a chart
// of 1000 pixels radius these are about 16 pixels and half a pixel.
constexpr double kMaxChord = 1.0 / 64;
constexpr double kMaxDeviation = 1.0 / 2048;
// Pieces to start from, and how often each may be halved: near z = -1 (only
// negative resistances get there) the path leaves the plane.
constexpr int kFirstPieces = 8;
constexpr int kMaxDepth = 16;

using Points = std::vector<std::optional<GammaPoint>>;

// Whether the chord from g0 to g1 stands for the path through gm closely
// enough: short, with gm between the ends and near the chord.
bool NeedsSplit(GammaPoint g0, GammaPoint gm, GammaPoint g1) {
  const double cx = g1.re - g0.re, cy = g1.im - g0.im;
  const double mx = gm.re - g0.re, my = gm.im - g0.im;
  const double chord2 = cx * cx + cy * cy;
  constexpr double kMaxChord2 = kMaxChord * kMaxChord;
  if (chord2 > kMaxChord2 || mx * mx + my * my > kMaxChord2) return true;
  const double along = mx * cx + my * cy;        // times the chord's length
  if (along < 0 || along > chord2) return true;  // the path turns back
  const double across = mx * cy - my * cx;       // times the chord's length
  return across * across > kMaxDeviation * kMaxDeviation * chord2;
}

// The points of the path over (t0, t1], halving where a chord would not do.
template <class PointAt>
void Sample(const PointAt& at, double t0, std::optional<GammaPoint> g0, double t1,
            std::optional<GammaPoint> g1, int depth, Points& out) {
  if (g0 && g1 && depth < kMaxDepth) {
    const double tm = (t0 + t1) / 2;
    const std::optional<GammaPoint> gm = at(tm);
    if (!gm) {
      // The path leaves the plane in between: the pen lifts there.
      out.push_back(std::nullopt);
    } else if (NeedsSplit(*g0, *gm, *g1)) {
      Sample(at, t0, g0, tm, gm, depth + 1, out);
      Sample(at, tm, gm, t1, g1, depth + 1, out);
      return;
    }
  }
  out.push_back(g1);
}

std::optional<GammaPoint> PointOfImpedance(std::complex<double> z, double znorm) {
  const auto g = GammaOfImpedance(z, znorm);
  if (!g || !std::isfinite(g->re) || !std::isfinite(g->im)) return std::nullopt;
  return g;
}

}  // namespace

PolylinePath LossyPath(std::complex<double> entering, GammaPoint start, const LossyBranch& branch,
                       std::optional<GammaPoint> end, double znorm) {
  const std::complex<double> added(branch.re, branch.im);
  // The admittance of the entering impedance, for a branch in parallel.
  const std::complex<double> admittance = branch.parallel ? 1.0 / entering : std::complex<double>();
  const auto at = [&](double t) -> std::optional<GammaPoint> {
    if (t == 1) return end;
    if (branch.parallel) return PointOfImpedance(1.0 / (admittance + t * added), znorm);
    return PointOfImpedance(entering + t * added, znorm);
  };
  PolylinePath path{start, {}};
  std::optional<GammaPoint> previous = start;
  for (int piece = 1; piece <= kFirstPieces; ++piece) {
    const double t0 = double(piece - 1) / kFirstPieces, t1 = double(piece) / kFirstPieces;
    const std::optional<GammaPoint> next = at(t1);
    Sample(at, t0, previous, t1, next, 0, path.points);
    previous = next;
  }
  return path;
}
