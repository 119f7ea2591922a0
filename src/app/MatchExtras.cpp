#include "app/MatchExtras.h"

#include "design/BandSweep.h"

// The series chosen under "Standaardwaarden"; the bandwidth is the band
// window's, at its SWR limit.
MatchExtras CurrentMatchExtras(const Presenter& presenter) {
  MatchExtras extras;
  extras.standardSeries = presenter.CurrentOptions().standardValues;
  extras.bandwidthMHz = design::BandwidthMHzAtItsLimit;
  return extras;
}
