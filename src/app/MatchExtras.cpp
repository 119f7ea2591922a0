#include "app/MatchExtras.h"

#include "design/BandSweep.h"

// No standard series is chosen yet; the bandwidth is the band window's, at
// its SWR limit.
MatchExtras CurrentMatchExtras() {
  MatchExtras extras;
  extras.bandwidthMHz = design::BandwidthMHzAtItsLimit;
  return extras;
}
