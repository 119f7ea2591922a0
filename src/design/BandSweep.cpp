#include "design/BandSweep.h"

#include "design/MeasurementEdit.h"
#include "design/Quality.h"
#include "rf/Evaluate.h"

namespace design {

namespace {

// Z_in as the readouts show it: the ladder lifts parts that vanish to 1e-14
// ohm on the way, which would make a match miss Gamma = 0 and a pure
// reactance miss |Gamma| = 1 by that much.
std::vector<std::optional<std::complex<double>>> SweptAsShown(const Design& d, const LoadImpedance& load,
                                                              const Band& band, bool losses) {
  auto zin = Sweep(LadderInEffect(d, losses), load, band, d.foOmega);
  for (auto& z : zin)
    if (z) z = RoundedForReadout(*z);
  return zin;
}

}  // namespace

std::vector<BandSample> SweepDesign(const Design& d, const Band& band, bool losses) {
  return SamplesOf(band, SweptAsShown(d, LoadOf(d), band, losses), d.znorm);
}

CountedSweep SweepDesignCounted(const Design& d, const LoadImpedance& load, const Band& band, bool losses) {
  const auto zin = SweptAsShown(d, load, band, losses);
  CountedSweep result{SamplesOf(band, zin, d.znorm), 0, 0};
  for (std::size_t i = 0; i < zin.size(); ++i)
    if (!zin[i] && !load(band.FrequencyMHz(static_cast<int>(i)) * 1e6)) ++result.withoutLoad;
  // The rest of what the samples leave out could not be computed.
  result.notComputable =
      static_cast<int>(zin.size()) - static_cast<int>(result.samples.size()) - result.withoutLoad;
  return result;
}

std::optional<BandSample> AnalysisSample(const Design& d, bool losses) {
  const std::vector<BandSample> at = SweepDesign(d, Band{d.freqMHz, d.freqMHz, 1}, losses);
  if (at.empty()) return std::nullopt;
  return at.front();
}

Bandwidth BandwidthOf(const Design& d, const Band& band, double swrLimit, bool losses) {
  return FindBandwidthInBand(band, d.freqMHz, SweepDesign(d, band, losses), AnalysisSample(d, losses),
                             swrLimit);
}

std::optional<double> BandwidthMHzAtItsLimit(const Design& d, bool losses) {
  return BandwidthMHzOver(d, BandOrDefault(d), d.band ? d.band->swrLimit : kDefaultSwrLimit, losses);
}

std::optional<double> BandwidthMHzOver(const Design& d, const Band& band, double swrLimit, bool losses) {
  const Bandwidth found = BandwidthOf(d, band, swrLimit, losses);
  if (found.state != Bandwidth::State::kFound) return std::nullopt;
  return found.WidthMHz();
}

std::vector<BandLoss> LossesOverBand(const Design& d, const Band& band, bool losses) {
  const auto figures = LossOverBand(LadderInEffect(d, losses), LoadOf(d), band, d.foOmega, d.znorm);
  std::vector<BandLoss> found;
  found.reserve(figures.size());
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (figures[i]) found.push_back({band.FrequencyMHz(static_cast<int>(i)), *figures[i]});
  return found;
}

std::optional<PowerLoss> AnalysisLoss(const Design& d, bool losses) {
  const std::vector<BandLoss> at = LossesOverBand(d, Band{d.freqMHz, d.freqMHz, 1}, losses);
  if (at.empty()) return std::nullopt;
  return at.front().loss;
}

Band BandOrDefault(const Design& d) {
  if (d.band) return d.band->band;
  return Band{0.5 * d.freqMHz, 1.5 * d.freqMHz, kDefaultBandPoints};
}

}  // namespace design
