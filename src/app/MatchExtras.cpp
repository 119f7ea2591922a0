#include "app/MatchExtras.h"

// The series chosen under "Standaardwaarden"; the band window does not exist
// yet: no bandwidth is known.
MatchExtras CurrentMatchExtras(const Presenter& presenter) {
  MatchExtras extras;
  extras.standardSeries = presenter.CurrentOptions().standardValues;
  return extras;
}
