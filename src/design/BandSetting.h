#pragma once
#include <string>

#include "rf/Sweep.h"

// The band a user sets for a design in the band window: kept with the texts
// as typed, because the schema file holds the texts, as it does for every
// other value.
namespace design {

constexpr int kMinBandPoints = 11;
constexpr int kMaxBandPoints = 5001;
constexpr int kDefaultBandPoints = 201;
constexpr double kDefaultSwrLimit = 2;

// Start and stop in MHz, the number of points, the SWR limit.
struct BandTexts {
  std::string start, stop, points, limit;
  bool operator==(const BandTexts&) const = default;
};

struct BandSetting {
  BandTexts texts;
  Band band;
  double swrLimit = kDefaultSwrLimit;
  bool operator==(const BandSetting&) const = default;
};

}  // namespace design
