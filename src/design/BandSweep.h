#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "design/Design.h"
#include "rf/Bandwidth.h"
#include "rf/LossFigures.h"
#include "rf/Sweep.h"

// A design over a band: what the band window, the locus on the chart, the
// export and the headless sweep compute, all in the same way. With `losses`
// (the option "Verliezen") the ladder is swept with the Q of its capacitors
// and inductors, as the window evaluates it (LadderInEffect), else lossless.
namespace design {

// The samples of the design over the band against its Z n, with the load it
// has (design::LoadOf: a measured load only where it was measured): the
// frequencies without a load, a Z_in or a Gamma are left out.
std::vector<BandSample> SweepDesign(const Design& d, const Band& band, bool losses);

// The samples as they are computed, for the exports: without the readouts'
// rounding of parts below 0.0001 ohm; only the ladder's stand-in for a part of
// zero (rf/WorkingImpedance.h) is the zero it stands for.
std::vector<BandSample> SweepDesignComputed(const Design& d, const Band& band, bool losses);

// The same with a given load, as a schema opened without a window has it
// (files/MeasurementFile.h), handed to `take` in pieces of at most `piece`
// frequencies in the band's order (pieces without a sample are not handed
// on), so that no band needs all its samples at once; with a count of the
// frequencies left out.
struct SweepCounts {
  long long samples = 0;  // handed on
  int withoutLoad = 0;    // no load there: outside the range of a measured load
  int notComputable = 0;  // no Z_in (a stored value overflowed) or no Gamma
};
SweepCounts SweepDesignInPieces(const Design& d, const LoadImpedance& load, const Band& band, bool losses,
                                const std::function<void(const std::vector<BandSample>&)>& take,
                                int piece = 4096);

// The sample at the analysis frequency, none where there is none.
std::optional<BandSample> AnalysisSample(const Design& d, bool losses);

// The bandwidth of the design at the SWR limit over the band, around its
// analysis frequency.
Bandwidth BandwidthOf(const Design& d, const Band& band, double swrLimit, bool losses);

// The bandwidth in MHz that the matching dialog lists for a design: over the
// band the band window shows for it, at its SWR limit; a range that reaches
// the band's edge counts as far as the band goes. None where the bandwidth
// is not found.
std::optional<double> BandwidthMHzAtItsLimit(const Design& d, bool losses);
// The same over a band and limit given, such as those the band window shows.
std::optional<double> BandwidthMHzOver(const Design& d, const Band& band, double swrLimit, bool losses);

// Where the power goes over the band: at each of its frequencies where the
// figures have a meaning (rf/LossFigures.h), the loss in the parts and the
// mismatch loss of the design as it is swept (with `losses` as above).
struct BandLoss {
  double freqMHz = 0;
  PowerLoss loss;
};
std::vector<BandLoss> LossesOverBand(const Design& d, const Band& band, bool losses);

// The same at the analysis frequency; none where it has no meaning.
std::optional<PowerLoss> AnalysisLoss(const Design& d, bool losses);

// The band the design holds, or else 50 % to 150 % of its analysis
// frequency with 201 points.
Band BandOrDefault(const Design& d);

}  // namespace design
