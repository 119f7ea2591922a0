#pragma once
#include <optional>
#include <vector>

#include "design/Design.h"
#include "rf/Bandwidth.h"
#include "rf/Sweep.h"

// A design over a band: what the band window, the locus on the chart, the
// export and the headless sweep compute, all in the same way.
namespace design {

// The design's load as a function of frequency: the typed load at every
// frequency. A load that varies with frequency (a measurement) plugs in here,
// and every user of the band follows.
LoadImpedance LoadOf(const Design& d);

// The samples of the design over the band against its Z n: the frequencies
// without a load, a Z_in or a Gamma are left out.
std::vector<BandSample> SweepDesign(const Design& d, const Band& band);

// A sweep with a count of the frequencies it left out, for a report.
struct CountedSweep {
  std::vector<BandSample> samples;
  int withoutLoad = 0;    // no load there: outside the range of a measured load
  int notComputable = 0;  // no Z_in (a stored value overflowed) or no Gamma
};
CountedSweep SweepDesignCounted(const Design& d, const Band& band);

// The sample at the analysis frequency, none where there is none.
std::optional<BandSample> AnalysisSample(const Design& d);

// The bandwidth of the design at the SWR limit over the band, around its
// analysis frequency.
Bandwidth BandwidthOf(const Design& d, const Band& band, double swrLimit);

// The band the design holds, or else 50 % to 150 % of its analysis
// frequency with 201 points.
Band BandOrDefault(const Design& d);

}  // namespace design
