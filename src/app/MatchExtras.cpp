#include "app/MatchExtras.h"

#include "design/BandSweep.h"

// The series chosen under "Standaardwaarden"; the bandwidth is the band
// window's, at its SWR limit, with the losses while they are shown.
MatchExtras CurrentMatchExtras(const Presenter& presenter) {
  MatchExtras extras;
  extras.standardSeries = presenter.CurrentOptions().standardValues;
  const bool losses = presenter.CurrentOptions().losses;
  extras.bandwidthMHz = [losses](const Design& d) { return design::BandwidthMHzAtItsLimit(d, losses); };
  return extras;
}
