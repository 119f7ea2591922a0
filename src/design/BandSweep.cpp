#include "design/BandSweep.h"

namespace design {

LoadImpedance LoadOf(const Design& d) { return ConstantLoad({d.loadRe, d.loadIm}); }

std::vector<BandSample> SweepDesign(const Design& d, const Band& band) {
  return SamplesOf(band, Sweep(d.ladder, LoadOf(d), band, d.foOmega), d.znorm);
}

CountedSweep SweepDesignCounted(const Design& d, const Band& band) {
  const LoadImpedance load = LoadOf(d);
  const auto zin = Sweep(d.ladder, load, band, d.foOmega);
  CountedSweep result{SamplesOf(band, zin, d.znorm), 0, 0};
  for (std::size_t i = 0; i < zin.size(); ++i)
    if (!zin[i] && !load(band.FrequencyMHz(static_cast<int>(i)) * 1e6)) ++result.withoutLoad;
  // The rest of what the samples leave out could not be computed.
  result.notComputable =
      static_cast<int>(zin.size()) - static_cast<int>(result.samples.size()) - result.withoutLoad;
  return result;
}

std::optional<BandSample> AnalysisSample(const Design& d) {
  const std::vector<BandSample> at = SweepDesign(d, Band{d.freqMHz, d.freqMHz, 1});
  if (at.empty()) return std::nullopt;
  return at.front();
}

Bandwidth BandwidthOf(const Design& d, const Band& band, double swrLimit) {
  return FindBandwidth(SweepDesign(d, band), AnalysisSample(d), swrLimit);
}

Band BandOrDefault(const Design& d) {
  if (d.band) return d.band->band;
  return Band{0.5 * d.freqMHz, 1.5 * d.freqMHz, kDefaultBandPoints};
}

}  // namespace design
